#include "widgets/digits_edit.h"

#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QStyleOptionFrame>

#include "widgets/design_fonts.h"

namespace {
// The line edit keeps this many pixels free right of its text, and one more for the cursor.
constexpr int LineEditTextMargin = 2;
constexpr int CursorWidth = 1;
// A number that takes the field's whole width still keeps this much blank left of its first digit.
constexpr int LeftClearance = 4;
}  // namespace

DigitsEdit::DigitsEdit(QWidget* parent) : QLineEdit(parent) {
  setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
  connect(this, &QLineEdit::textChanged, this, &DigitsEdit::fitText);
}

void DigitsEdit::setTextFont(const QFont& font) {
  textFont_ = font;
  fitText();
}

void DigitsEdit::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  selectAll();
  event->accept();
}

// A finger moving on the field leaves the whole number selected.
void DigitsEdit::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}

void DigitsEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  fitText();
}

// The number is right-aligned: it is shown whole while the ink of its first digit is inside the field,
// although the field scrolls it by the blank before that ink.
void DigitsEdit::fitText() {
  if (textFont_.pixelSize() <= 0) return;
  const QString number = text();
  const int room = inkRoom();
  const QFont fitting = largestFittingFont(textFont_, [&](const QFontMetrics& metrics) {
    const int blank = number.isEmpty() ? 0 : qMax(0, metrics.leftBearing(number.front()));
    return metrics.horizontalAdvance(number) - blank <= room;
  });
  if (fitting != font()) setFont(fitting);
}

int DigitsEdit::inkRoom() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const QMargins margins = textMargins();
  return contents.width() - margins.left() - margins.right() - LineEditTextMargin - CursorWidth - LeftClearance;
}
