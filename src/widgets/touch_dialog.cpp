#include "widgets/touch_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "widgets/colors.h"
#include "widgets/design_fonts.h"
#include "widgets/touch_keyboard.h"

namespace {
constexpr int DialogFontHeight = 20;
constexpr int ToolIconSize = 32;
constexpr int OutlineWidth = 2;
const char* const OutlineName = "touchDialogOutline";

// `control` at least `size`, whatever sizes it was kept to.
void atLeast(QWidget* control, QSize size) {
  control->setMinimumSize(control->minimumSize().expandedTo(size));
  control->setMaximumSize(control->maximumSize().expandedTo(size));
}

// A line round the dialog in the buttons' colour: where no window manager frames it (the kiosk), nothing
// else sets it off from the window under it. It is drawn on the dialog's background, under its controls.
class Outline : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* dialog = static_cast<QWidget*>(watched);
    QPainter painter(dialog);
    QPen pen(QColor(ButtonColor), OutlineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(
        QRectF(dialog->rect())
            .adjusted(0.5 * OutlineWidth, 0.5 * OutlineWidth, -0.5 * OutlineWidth, -0.5 * OutlineWidth));
    return false;
  }
};
}  // namespace

QFont dialogFont() {
  return tahoma(DialogFontHeight);
}

void makeTouchSized(QWidget* dialog) {
  dialog->setFont(dialogFont());
  if (!dialog->findChild<QObject*>(OutlineName, Qt::FindDirectChildrenOnly)) {
    auto* outline = new Outline(dialog);
    outline->setObjectName(OutlineName);
    dialog->installEventFilter(outline);
  }
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    // An on-screen keyboard shares its width out among its keys.
    const bool key = qobject_cast<TouchKeyboard*>(button->parentWidget());
    atLeast(button, QSize(key ? 0 : 2 * TouchHeight, TouchHeight));
  }
  for (QToolButton* button : dialog->findChildren<QToolButton*>()) {
    atLeast(button, QSize(TouchHeight, TouchHeight));
    button->setIconSize(QSize(ToolIconSize, ToolIconSize));
  }
  for (QComboBox* list : dialog->findChildren<QComboBox*>()) atLeast(list, QSize(0, TouchHeight));
  // A drop-down list's own entry field is as high as the list.
  for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
    if (!qobject_cast<QComboBox*>(field->parentWidget())) atLeast(field, QSize(0, TouchHeight));
}
