#pragma once
// Qt's own file dialog arranged for the touch panel: it covers its window's screen without a frame, in
// the dialogs' look; a tap opens a folder (or takes a file's name), the file list scrolls by dragging,
// the name keeps the focus, and an on-screen keyboard under it, shown by the "Keyboard" button or a tap
// on the name, types into the name. Making, renaming and deleting files and folders are left out: they
// would need a name typed into the list, or ask in Qt's own small boxes.

#include <QFileDialog>

class QToolButton;
class TouchKeyboard;

class TouchFileDialog : public QFileDialog {
  Q_OBJECT
 public:
  explicit TouchFileDialog(QWidget* parent);

  // The program's filter, pairs of "description|pattern" separated by "|" ("Text files|*.txt|All|*.*"),
  // in Qt's words ("Text files (*.txt);;All (*.*)").
  static QString qtNameFilters(const QString& filter);
  // The folder a dialog opens in: `lastFolder` (the folder of the file last chosen in it) once there is
  // one, until then the user's documents folder (the home folder where there is none).
  static QString openingFolder(const QString& lastFolder);

  TouchKeyboard* keyboard() const { return keyboard_; }
  QToolButton* keyboardButton() const { return keyboardButton_; }
  // Shows or hides the keyboard; the file list takes the room it leaves.
  void showKeyboard(bool shown);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fitSidebar();
  void takeTapped(const QModelIndex& index);

  TouchKeyboard* keyboard_;
  QToolButton* keyboardButton_;
};
