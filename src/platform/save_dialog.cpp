#include "platform/save_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {
// "Text files|*.txt|All|*.*" becomes "Text files (*.txt);;All (*.*)".
QString qtNameFilters(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << parts[i] + " (" + parts[i + 1] + ")";
  return filters.join(";;");
}

// "*.txt" becomes "txt".
QString qtSuffix(const QString& defaultExt) {
  QString suffix = defaultExt;
  if (suffix.startsWith('*')) suffix.remove(0, 1);
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  return suffix;
}

// A name without an extension gets the default one, whether typed in the dialog or given by a test.
QString withDefaultSuffix(const QString& fileName, const QString& suffix) {
  if (suffix.isEmpty() || !QFileInfo(fileName).suffix().isEmpty()) return fileName;
  return fileName + '.' + suffix;
}
}  // namespace

bool SaveDialog::execute(QWidget* parent) {
  QString chosen;
  if (!nextAnswers_.isEmpty()) {
    chosen = nextAnswers_.takeFirst();
  } else {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(qtNameFilters(settings_.filter));
    dialog.setDefaultSuffix(qtSuffix(settings_.defaultExt));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings_.overwritePrompt);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      chosen = dialog.selectedFiles().first();
  }
  if (chosen.isEmpty()) return false;
  fileName_ = withDefaultSuffix(chosen, qtSuffix(settings_.defaultExt));
  return true;
}
