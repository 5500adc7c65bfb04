#pragma once
// The bar along the top of the trainer that shows it can be dragged: the program's button colour darkened, a grip
// of dots at its left, and the labels given to it in white. It takes no press itself: a press on it goes
// on to the window, which moves with the finger.

#include <QWidget>

class QLabel;

class DragHandle : public QWidget {
 public:
  explicit DragHandle(QWidget* parent);

  // A label in the bar, after the ones added before; `stretch` as QBoxLayout's.
  QLabel* addLabel(const QString& name, int stretch = 0);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
