#pragma once
// Red words at the left end of the main window's title row, where the centred page title never reaches,
// so that no operator takes a virtual card for a real one; below them, in smaller words, what is wrong
// with a file the program keeps (a card image, the trace). On the real readers only that line shows. The
// labels are named VirtualReaderNotice and CardImageError.

#include <QObject>
#include <QString>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

class VirtualNotice : public QObject {
  Q_OBJECT
 public:
  // The notice on `window`, whose tool tip is `description` (the reader and its card); with no
  // description (the real readers) only the file line shows.
  VirtualNotice(QWidget& window, const QString& description);

  // What is wrong with the file `file` stands for, or nothing (empty). The first file in trouble is
  // shown, shortened at its start (the folder); the tool tip holds every one.
  void showFileError(const QString& file, const QString& error);

 private:
  void place();

  QLabel* notice_;
  QLabel* fileError_;
  std::vector<std::pair<QString, QString>> errors_;  // file and its trouble, in the order first seen
};
