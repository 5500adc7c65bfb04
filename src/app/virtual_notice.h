#pragma once
// Red words at the left end of the main window's title row, where the centred page title never reaches,
// so that no operator takes a virtual card for a real one; below them, in smaller words, what is wrong
// with the card image file. The labels are named VirtualReaderNotice and CardImageError.

#include <QObject>

class QLabel;
class QWidget;

class VirtualNotice : public QObject {
  Q_OBJECT
 public:
  // The notice on `window`, whose tool tip is `description` (the reader and its card).
  VirtualNotice(QWidget& window, const QString& description);

  // Shows `error` under the notice, shortened at its start (the folder); nothing when it is empty.
  void showImageError(const QString& error);

 private:
  QLabel* notice_;
  QLabel* imageError_;
};
