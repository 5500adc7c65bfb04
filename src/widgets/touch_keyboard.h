#pragma once
// On-screen touch keyboards. A key pressed on one reaches the control that has the keyboard focus (or
// the keyboard's own target) as the same key of a real keyboard would; the keyboard itself never takes
// the focus.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <utility>
#include <vector>

class QPushButton;

enum class KeyRole {
  Send,          // sends its key to the focused control
  Shift,         // the next character key types its shifted character; pressed again, it does not
  SwitchLayout,  // changes to the next character layout
};

struct TouchKey {
  QString caption;
  Qt::Key key;
  QString text;  // the text the key types; empty for keys that type none
  int row;
  int column;
  int rowSpan = 1;
  int columnSpan = 1;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  KeyRole role = KeyRole::Send;
  // A character key's character in each layout, plain then shifted: {layout 0, layout 0 shifted,
  // layout 1, layout 1 shifted, ...}. Empty for keys whose caption and text never change. A
  // SwitchLayout key shows the name of the current layout, taken from here (one entry per layout).
  QStringList characters = {};
};

// The keys named by a word (Backspace, Enter, Shift) show it in the window's language; the layout key
// shows EN or RU in every language, as a keyboard's layout indicator does.

// The number pad: digits, decimal point, / * - +, Backspace and Enter, arranged as a numeric keypad.
std::vector<TouchKey> numberPadKeys();

// The standard full layout: digits, letters and punctuation in rows as on a real keyboard, Backspace,
// Enter, two Shift keys, a long space bar and a key that switches between the Latin (QWERTY) and the
// Cyrillic (ЙЦУКЕН) characters.
std::vector<TouchKey> standardKeys();

class TouchKeyboard : public QWidget {
  Q_OBJECT
 public:
  // Keys take equal shares of the keyboard's rows and columns; the background is flat `background`.
  TouchKeyboard(QWidget* parent, const std::vector<TouchKey>& keys, QColor background);

  // From now on every key goes to `target` whatever control has the focus; none (the default, or once
  // the target is gone): to the focused control.
  void setTarget(QWidget* target) { target_ = target; }

  int layout() const { return layout_; }
  bool shifted() const { return shifted_; }

 private:
  void press(const TouchKey& key);
  void showCharacters();
  // What a character key types in the current layout and Shift state.
  QString characterOf(const TouchKey& key) const;

  std::vector<std::pair<QPushButton*, TouchKey>> keys_;
  QPointer<QWidget> target_;
  int layout_ = 0;
  int layoutCount_ = 1;
  bool shifted_ = false;
};
