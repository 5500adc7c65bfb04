#include "widgets/save_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "os/file_status.h"
#include "widgets/message_box.h"
#include "widgets/touch_file_dialog.h"

namespace {
// "*.txt" becomes "txt".
QString qtSuffix(const QString& defaultExt) {
  QString suffix = defaultExt;
  if (suffix.startsWith('*')) suffix.remove(0, 1);
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  return suffix;
}

// The default extension goes only to a file name with no "." at all ("dot." stays "dot."), as Qt's
// file dialog gives it to the name typed in it: the dialog's overwrite question is about that name.
QString withDefaultSuffix(const QString& fileName, const QString& suffix) {
  if (suffix.isEmpty() || QFileInfo(fileName).fileName().contains('.')) return fileName;
  return fileName + '.' + suffix;
}

// True when `rule` refuses the name of `fileName`, which is then told over `parent`.
bool refused(const SaveDialog::NameRule& rule, QWidget* parent, const QString& fileName) {
  const QString name = QFileInfo(fileName).fileName();
  const QString reason = rule(name);
  if (reason.isEmpty()) return false;
  showMessage(parent, QCoreApplication::translate("SaveDialog",
                                                  "\"%1\" cannot be a file name: %2. Choose another name.")
                          .arg(name, reason));
  return true;
}

// The touch panel's file dialog, which holds the chosen name to the rule before it takes it: a refused
// name is told, and the dialog stays open with the name in its entry. A folder typed into it is still
// opened. Before it replaces a file it asks, in the program's own question box, about the file it
// returns, its default extension included.
class RuledFileDialog : public TouchFileDialog {
 public:
  RuledFileDialog(QWidget* parent, SaveDialog::NameRule rule, bool overwritePrompt)
      : TouchFileDialog(parent), rule_(std::move(rule)), overwritePrompt_(overwritePrompt) {
    setOption(QFileDialog::DontConfirmOverwrite);
  }

  // The file chosen: Qt's, with the default extension where Qt leaves it off (it does when the name typed
  // is also a folder's in the program's working folder).
  QString chosenFile() const {
    const QStringList files = selectedFiles();
    if (files.isEmpty() || QFileInfo(files.first()).isDir()) return files.value(0);
    return withDefaultSuffix(files.first(), defaultSuffix());
  }

  void accept() override {
    const QString chosen = chosenFile();
    const QFileInfo file(chosen);
    if (!chosen.isEmpty() && !file.isDir()) {
      if (refused(rule_, this, chosen)) return;
      if (overwritePrompt_ && file.exists() &&
          !askYesNo(this, QCoreApplication::translate("SaveDialog", "%1 already exists. Replace it?")
                              .arg(file.fileName())))
        return;
    }
    QFileDialog::accept();
  }

 private:
  const SaveDialog::NameRule rule_;
  const bool overwritePrompt_;
};
}  // namespace

SaveDialog::SaveDialog(Settings settings) : settings_(std::move(settings)), nameRule_(fileNameRefusal) {}

QString SaveDialog::proposedFolder() const {
  return TouchFileDialog::openingFolder(lastFolder_);
}

QString SaveDialog::proposedFileName() const {
  return QDir(proposedFolder()).filePath(proposedName_ ? proposedName_() : QString());
}

bool SaveDialog::execute(QWidget* parent) {
  const QString suffix = qtSuffix(settings_.defaultExt);
  QString chosen;
  if (!nextAnswers_.isEmpty()) {
    while (!nextAnswers_.isEmpty()) {
      chosen = nextAnswers_.takeFirst();
      if (chosen.isEmpty()) break;
      chosen = withDefaultSuffix(chosen, suffix);
      if (!refused(nameRule_, parent, chosen)) break;
      chosen.clear();
    }
  } else {
    RuledFileDialog dialog(parent, nameRule_, settings_.overwritePrompt);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(TouchFileDialog::qtNameFilters(settings_.filter));
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(proposedFolder());
    if (proposedName_) dialog.selectFile(proposedName_());
    if (dialog.exec() == QDialog::Accepted) chosen = dialog.chosenFile();
  }
  if (chosen.isEmpty()) return false;
  fileName_ = chosen;
  lastFolder_ = QFileInfo(chosen).absolutePath();
  return true;
}
