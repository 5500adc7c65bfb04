#pragma once
// Form2, the countdown window: the role being set and the seconds left, in large type. It has no
// behaviour of its own; the station setting shows it, counts down in it and hides it.

#include <QWidget>

class Panel;
class QLabel;

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);

  Panel* Panel1;
  Panel* Panel2;
  QLabel* Label1;
};
