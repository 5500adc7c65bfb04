/*
 * Colours a button by an outcome and lets a single-shot timer, kept as the button's child, restore
 * the colour saved in a property of that button.
 */
#include "forms/outcome_sign.h"

#include <QTimer>

#include "widgets/panel.h"

namespace {
constexpr char OwnColorProperty[] = "ownColor";
constexpr char OutcomeTimerName[] = "OutcomeTimer";

QTimer* outcomeTimer(Panel* button) {
  if (auto* timer = button->findChild<QTimer*>(OutcomeTimerName, Qt::FindDirectChildrenOnly)) return timer;
  auto* timer = new QTimer(button);
  timer->setObjectName(OutcomeTimerName);
  timer->setSingleShot(true);
  timer->setInterval(OutcomeShownMs);
  QObject::connect(timer, &QTimer::timeout, button,
                   [button] { button->setColor(button->property(OwnColorProperty).value<QColor>()); });
  return timer;
}
}  // namespace

void showOutcome(Panel* button, bool succeeded) {
  QTimer* timer = outcomeTimer(button);
  // Saved only while no outcome is showing. During a second press within the interval the palette
  // holds green or red, which would otherwise become the button's own colour.
  if (!timer->isActive()) button->setProperty(OwnColorProperty, button->palette().color(QPalette::Window));
  button->setColor(QColor(succeeded ? SuccessColor : FailureColor));
  timer->start();
}

void showFailure(Panel* button, bool succeeded) {
  if (!succeeded) showOutcome(button, false);
}
