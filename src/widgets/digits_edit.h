#pragma once
// An edit field that takes digits only: typed or pasted text with any other character is refused. A
// touch selects the whole number, so that the next digit replaces it, and a number too long for the
// field is shown smaller instead of cut.

#include <QFont>
#include <QLineEdit>

class DigitsEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit DigitsEdit(QWidget* parent);

  // Shows the text in `font` whenever it fits the field, otherwise at the largest size at which it fits.
  void setTextFont(const QFont& font);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitText();
  // The width a right-aligned number may take, from the ink of its first digit to its end.
  int inkRoom() const;

  QFont textFont_;
};
