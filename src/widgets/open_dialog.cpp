/*
 * Picks an existing file through the file dialog, or from the queued answers, which come first,
 * and remembers its folder for the next opening.
 */
#include "widgets/open_dialog.h"

#include <QFileInfo>

#include "widgets/touch_file_dialog.h"

QString OpenDialog::proposedFolder() const {
  return TouchFileDialog::openingFolder(lastFolder_);
}

bool OpenDialog::execute(QWidget* parent) {
  QString chosen;
  if (!nextAnswers_.isEmpty()) {
    chosen = nextAnswers_.takeFirst();
  } else {
    TouchFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(TouchFileDialog::qtNameFilters(filter_));
    dialog.setDirectory(proposedFolder());
    if (dialog.exec() == QDialog::Accepted) chosen = dialog.selectedFiles().value(0);
  }
  // A cancel leaves the earlier file name and folder as they were.
  if (chosen.isEmpty()) return false;
  fileName_ = chosen;
  lastFolder_ = QFileInfo(chosen).absolutePath();
  return true;
}
