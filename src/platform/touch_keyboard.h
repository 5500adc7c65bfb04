#pragma once
// On-screen touch keyboards. A key pressed on one reaches the control that has the keyboard focus as
// the same key of a real keyboard would; the keyboard itself never takes the focus.

#include <QString>
#include <QWidget>
#include <vector>

struct TouchKey {
  QString caption;
  Qt::Key key;
  QString text;  // the text the key types; empty for keys that type none
  int row;
  int column;
  int rowSpan = 1;
  int columnSpan = 1;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The number pad: digits, decimal point, / * - +, Backspace and Enter, arranged as a numeric keypad.
std::vector<TouchKey> numberPadKeys();

class TouchKeyboard : public QWidget {
  Q_OBJECT
 public:
  // Keys take equal shares of the keyboard's rows and columns; the background is flat `background`.
  TouchKeyboard(QWidget* parent, const std::vector<TouchKey>& keys, QColor background);
};
