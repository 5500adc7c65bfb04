#pragma once
// An edit field that takes digits only: typed or pasted text with any other character is refused.

#include <QLineEdit>

class DigitsEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit DigitsEdit(QWidget* parent);
};
