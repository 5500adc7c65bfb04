#pragma once
// A file save dialog that keeps its settings and the file name last chosen in it, and takes only a name
// the system takes.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

class SaveDialog {
 public:
  struct Settings {
    QString defaultExt;  // "*.txt": the extension given to a file name without any "."
    QString filter;      // pairs of "description|pattern", separated by "|"
    bool overwritePrompt;
  };

  explicit SaveDialog(Settings settings);

  const Settings& settings() const { return settings_; }
  // Asks for a file name in the touch panel's file dialog (touch_file_dialog.h), which covers the
  // screen. It opens in proposedFolder() with the proposed name in its entry, selected, so that one
  // press on Save takes it and typing replaces it; with overwritePrompt it asks before it takes a file
  // that exists. True when a file was chosen; fileName() then holds it.
  bool execute(QWidget* parent);
  QString fileName() const { return fileName_; }

  // The name the dialog proposes, made afresh each time it opens; none unless set.
  void setProposedName(std::function<QString()> name) { proposedName_ = std::move(name); }
  // The folder the dialog opens in: the folder of the file last chosen in it, until then the user's
  // documents folder (the home folder where there is none).
  QString proposedFolder() const;
  // The file the dialog would propose if it opened now.
  QString proposedFileName() const;

  // Tests answer the next execute() with this file name instead of showing the dialog, completed with
  // the default extension as the dialog completes a typed name; an empty name answers as a cancel.
  // Answers set one after the other answer the executes that follow in their order; an answer the name
  // rule refuses is told as the dialog tells it, and the next answer is the name typed next into the
  // same dialog (none left: a cancel).
  void setNextAnswer(const QString& fileName) { nextAnswers_.append(fileName); }

  // Why a file's name (the last part of its path) is refused, or an empty string when it is taken.
  using NameRule = std::function<QString(const QString& name)>;
  // The rule a chosen name is held to: the system's own unless set (fileNameRefusal: Windows's rules on
  // Windows, none on Linux). A refused name is told in a message naming it and the reason, not changed,
  // and the dialog stays open for another name.
  void setNameRule(NameRule rule) { nameRule_ = std::move(rule); }

 private:
  Settings settings_;
  std::function<QString()> proposedName_;
  QString lastFolder_;
  QString fileName_;
  QStringList nextAnswers_;
  NameRule nameRule_;
};
