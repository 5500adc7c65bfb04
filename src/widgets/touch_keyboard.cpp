#include "widgets/touch_keyboard.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "widgets/colors.h"

namespace {
constexpr int KeySpacing = 2;

// A button shows "&" only when it is doubled; single, it marks a shortcut letter.
QString buttonText(const QString& caption) {
  return QString(caption).replace('&', "&&");
}

QPushButton* keyButton(QWidget* parent, const QString& caption) {
  auto* button = new QPushButton(buttonText(caption), parent);
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  return button;
}

// Posts the key's press and release to `target`, or without one to the focused control, as a real
// keyboard delivers them.
void sendKey(const QWidget* keyboard, QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers,
             const QString& text) {
  // Without a window manager the window may never become active, and then no widget of the
  // application has the focus: the window's own focus widget is the one the operator chose.
  if (!target) target = QApplication::focusWidget();
  if (!target) target = keyboard->window()->focusWidget();
  if (!target) return;
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
    QCoreApplication::postEvent(target, new QKeyEvent(type, key, modifiers, text));
}

// Qt's key code of a character: its upper-case form, as for the keys of a real keyboard.
Qt::Key keyOfCharacter(const QString& character) {
  return Qt::Key(character.toUpper().at(0).unicode());
}

// Character keys of one row: one character per key in each of the four strings (Latin, Latin shifted,
// Cyrillic, Cyrillic shifted), every key two columns wide, the first at `firstColumn`.
void addCharacterRow(std::vector<TouchKey>& keys, int row, int firstColumn, const QStringList& layouts) {
  for (qsizetype i = 0; i < layouts[0].size(); ++i) {
    QStringList characters;
    for (const QString& layout : layouts) characters << layout.mid(i, 1);
    keys.push_back(TouchKey{characters[0], keyOfCharacter(characters[0]), characters[0], row,
                            firstColumn + int(i) * 2, 1, 2, Qt::NoModifier, KeyRole::Send, characters});
  }
}
}  // namespace

std::vector<TouchKey> numberPadKeys() {
  const auto pad = [](const QString& caption, Qt::Key key, const char* text, int row, int column,
                      int rowSpan = 1, int columnSpan = 1) {
    return TouchKey{caption, key, text, row, column, rowSpan, columnSpan, Qt::KeypadModifier};
  };
  return {
      // The pad's keys are narrow: a language may need a shorter word here than on the full keyboard.
      TouchKey{TouchKeyboard::tr("Back", "number pad"), Qt::Key_Backspace, QString(QChar(0x08)), 0, 0},
      pad("/", Qt::Key_Slash, "/", 0, 1),
      pad("*", Qt::Key_Asterisk, "*", 0, 2),
      pad("-", Qt::Key_Minus, "-", 0, 3),
      pad("7", Qt::Key_7, "7", 1, 0),
      pad("8", Qt::Key_8, "8", 1, 1),
      pad("9", Qt::Key_9, "9", 1, 2),
      pad("+", Qt::Key_Plus, "+", 1, 3, 2, 1),
      pad("4", Qt::Key_4, "4", 2, 0),
      pad("5", Qt::Key_5, "5", 2, 1),
      pad("6", Qt::Key_6, "6", 2, 2),
      pad("1", Qt::Key_1, "1", 3, 0),
      pad("2", Qt::Key_2, "2", 3, 1),
      pad("3", Qt::Key_3, "3", 3, 2),
      pad(TouchKeyboard::tr("Enter"), Qt::Key_Enter, "\r", 3, 3, 2, 1),
      pad("0", Qt::Key_0, "0", 4, 0, 1, 2),
      pad(".", Qt::Key_Period, ".", 4, 2),
  };
}

// 30 half-key columns; the letter rows are set off to the right as on a real keyboard. The ` ~ / ё Ё
// key leads the digit row, the \ | key ends the home row next to Enter, as on an ISO keyboard.
std::vector<TouchKey> standardKeys() {
  std::vector<TouchKey> keys;
  addCharacterRow(keys, 0, 0, {"`1234567890-=", "~!@#$%^&*()_+", "ё1234567890-=", "Ё!\"№;%:?*()_+"});
  keys.push_back(TouchKey{TouchKeyboard::tr("Back"), Qt::Key_Backspace, QString(QChar(0x08)), 0, 26, 1, 4});
  addCharacterRow(keys, 1, 1, {"qwertyuiop[]", "QWERTYUIOP{}", "йцукенгшщзхъ", "ЙЦУКЕНГШЩЗХЪ"});
  addCharacterRow(keys, 2, 2, {"asdfghjkl;'\\", "ASDFGHJKL:\"|", "фывапролджэ\\", "ФЫВАПРОЛДЖЭ/"});
  keys.push_back(TouchKey{TouchKeyboard::tr("Enter"), Qt::Key_Return, "\r", 1, 26, 2, 4});
  keys.push_back(
      TouchKey{TouchKeyboard::tr("Shift"), Qt::Key_Shift, {}, 3, 0, 1, 4, Qt::NoModifier, KeyRole::Shift});
  addCharacterRow(keys, 3, 4, {"zxcvbnm,./", "ZXCVBNM<>?", "ячсмитьбю.", "ЯЧСМИТЬБЮ,"});
  keys.push_back(
      TouchKey{TouchKeyboard::tr("Shift"), Qt::Key_Shift, {}, 3, 24, 1, 6, Qt::NoModifier, KeyRole::Shift});
  keys.push_back(
      TouchKey{"EN", Qt::Key_unknown, {}, 4, 0, 1, 4, Qt::NoModifier, KeyRole::SwitchLayout, {"EN", "RU"}});
  keys.push_back(TouchKey{"", Qt::Key_Space, " ", 4, 5, 1, 20});
  return keys;
}

TouchKeyboard::TouchKeyboard(QWidget* parent, const std::vector<TouchKey>& keys, QColor background)
    : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  fillBackground(this, background);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(KeySpacing, KeySpacing, KeySpacing, KeySpacing);
  grid->setSpacing(KeySpacing);
  grid->setSizeConstraint(QLayout::SetNoConstraint);
  for (const TouchKey& key : keys) {
    QPushButton* button = keyButton(this, key.caption);
    keys_.push_back({button, key});
    connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
    grid->addWidget(button, key.row, key.column, key.rowSpan, key.columnSpan);
    if (key.role == KeyRole::SwitchLayout) layoutCount_ = int(key.characters.size());
    if (key.role == KeyRole::Shift) button->setCheckable(true);
  }
  for (int row = 0; row < grid->rowCount(); ++row) grid->setRowStretch(row, 1);
  for (int column = 0; column < grid->columnCount(); ++column) grid->setColumnStretch(column, 1);
}

void TouchKeyboard::press(const TouchKey& key) {
  switch (key.role) {
    case KeyRole::Shift:
      shifted_ = !shifted_;
      break;
    case KeyRole::SwitchLayout:
      layout_ = (layout_ + 1) % layoutCount_;
      break;
    case KeyRole::Send:
      if (key.characters.isEmpty()) {
        sendKey(this, target_, key.key, key.modifiers, key.text);
        return;
      }
      sendKey(this, target_, keyOfCharacter(characterOf(key)), shifted_ ? Qt::ShiftModifier : Qt::NoModifier,
              characterOf(key));
      shifted_ = false;
      break;
  }
  showCharacters();
}

// Captions follow the layout and the Shift state; the Shift keys stay down while shifted.
void TouchKeyboard::showCharacters() {
  for (const auto& [button, key] : keys_) {
    if (key.role == KeyRole::Shift) button->setChecked(shifted_);
    if (key.role == KeyRole::SwitchLayout) button->setText(key.characters.value(layout_));
    if (key.role == KeyRole::Send && !key.characters.isEmpty()) button->setText(buttonText(characterOf(key)));
  }
}

QString TouchKeyboard::characterOf(const TouchKey& key) const {
  return key.characters.value(layout_ * 2 + (shifted_ ? 1 : 0));
}
