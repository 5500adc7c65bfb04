#pragma once
// A file open dialog that keeps its filter and the folder of the file last chosen in it: the open
// counterpart of SaveDialog, in the same touch panel's file dialog.

#include <QString>
#include <QStringList>

class QWidget;

class OpenDialog {
 public:
  // `filter`: pairs of "description|pattern", separated by "|" ("Course files|*.xml").
  explicit OpenDialog(QString filter) : filter_(std::move(filter)) {}

  // Asks for an existing file in the touch panel's file dialog (touch_file_dialog.h), which covers the
  // screen and opens in proposedFolder(). True when a file was chosen; fileName() then holds it.
  bool execute(QWidget* parent);
  QString fileName() const { return fileName_; }
  // The folder of the file last chosen in it, until then the user's documents folder.
  QString proposedFolder() const;

  // Tests answer the next execute() with this file name instead of showing the dialog; an empty name
  // answers as a cancel. Answers set one after the other answer the executes that follow in their order.
  void setNextAnswer(const QString& fileName) { nextAnswers_.append(fileName); }

 private:
  QString filter_;
  QString lastFolder_;
  QString fileName_;
  QStringList nextAnswers_;
};
