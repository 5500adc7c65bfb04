/*
 * Turns button clicks into posted key events. Each button keeps its own copy of a TouchKey and
 * sends a press and a release to the widget that has the focus. Neither the buttons nor the
 * keyboard accept focus, so the field being edited stays the target from tap to tap. The key list
 * gives grid cells, and the keyboard makes one button for each entry.
 */
#include "platform/touch_keyboard.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/colors.h"

namespace {
constexpr int KeySpacing = 2;

class KeyButton : public QPushButton {
 public:
  KeyButton(QWidget* parent, const TouchKey& key) : QPushButton(key.caption, parent), key_(key) {
    setFocusPolicy(Qt::NoFocus);
    // Ignored discards the caption's size hint, so "Enter" asks for no more width than "7" and the
    // grid's stretch decides.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(this, &QPushButton::clicked, this, &KeyButton::sendKey);
  }

 private:
  void sendKey() {
    // Without a window manager the window may never become active, and then no widget of the
    // application has the focus: the window's own focus widget is the one the operator chose.
    QWidget* target = QApplication::focusWidget();
    if (!target) target = window()->focusWidget();
    if (!target) return;
    // The event queue takes ownership of both events and delivers the press before the release.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      QCoreApplication::postEvent(target, new QKeyEvent(type, key_.key, key_.modifiers, key_.text));
  }
  TouchKey key_;
};
}  // namespace

std::vector<TouchKey> numberPadKeys() {
  const auto pad = [](const char* caption, Qt::Key key, const char* text, int row, int column,
                      int rowSpan = 1, int columnSpan = 1) {
    return TouchKey{caption, key, text, row, column, rowSpan, columnSpan, Qt::KeypadModifier};
  };
  // The numbers are row, column and spans: "+" fills rows 1 and 2 of column 3, "0" fills columns 0
  // and 1 of row 4.
  return {
      TouchKey{"Back", Qt::Key_Backspace, QString(QChar(0x08)), 0, 0},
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
      pad("Enter", Qt::Key_Enter, "\r", 3, 3, 2, 1),
      pad("0", Qt::Key_0, "0", 4, 0, 1, 2),
      pad(".", Qt::Key_Period, ".", 4, 2),
  };
}

TouchKeyboard::TouchKeyboard(QWidget* parent, const std::vector<TouchKey>& keys, QColor background)
    : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  fillBackground(this, background);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(KeySpacing, KeySpacing, KeySpacing, KeySpacing);
  grid->setSpacing(KeySpacing);
  grid->setSizeConstraint(QLayout::SetNoConstraint);
  for (const TouchKey& key : keys)
    grid->addWidget(new KeyButton(this, key), key.row, key.column, key.rowSpan, key.columnSpan);
  // Must follow the adding of buttons, which is what makes the counts grow: the number pad gives 5
  // rows and 4 columns.
  for (int row = 0; row < grid->rowCount(); ++row) grid->setRowStretch(row, 1);
  for (int column = 0; column < grid->columnCount(); ++column) grid->setColumnStretch(column, 1);
}
