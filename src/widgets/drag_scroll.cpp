/*
 * Takes the left button's events from the viewport before the area sees them and decides at the
 * release what they were. A press only records its place; moves beyond the drag distance shift the
 * scroll bars; a release without a drag sends the area a press and release built from that record.
 * The flags carry this state from one event to the next.
 */
#include "widgets/drag_scroll.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

namespace {
class DragScroll : public QObject {
 public:
  explicit DragScroll(QAbstractScrollArea* area) : QObject(area), area_(area) {
    area->viewport()->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    // The replayed events pass through this filter too; taken as a new tap, they would be replayed
    // again without end.
    if (replaying_) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        return press(static_cast<QMouseEvent*>(event));
      case QEvent::MouseButtonDblClick:
        // Qt sends this in place of the second press, so pressed_ stays false: move() swallows
        // what follows and release() replays nothing.
        ignoring_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return ignoring_;
      case QEvent::MouseMove:
        return move(static_cast<QMouseEvent*>(event));
      case QEvent::MouseButtonRelease:
        return release(static_cast<QMouseEvent*>(event));
      default:
        return false;
    }
  }

 private:
  bool press(const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return false;
    pressed_ = true;
    dragging_ = false;
    ignoring_ = false;
    pressAt_ = lastAt_ = event->position();
    pressGlobal_ = event->globalPosition();
    modifiers_ = event->modifiers();
    return true;
  }

  bool move(const QMouseEvent* event) {
    if (!pressed_) return ignoring_;
    const QPointF at = event->position();
    // Once set, this holds until the next press, so a finger that returns to its start does not
    // count as a tap.
    if (!dragging_ && (at - pressAt_).manhattanLength() >= QApplication::startDragDistance())
      dragging_ = true;
    if (dragging_) {
      // A finger going from y 200 to 180 adds 20 to the vertical bar. The first step counts from
      // the press, so the drag distance is not lost.
      const QPointF by = lastAt_ - at;
      area_->horizontalScrollBar()->setValue(area_->horizontalScrollBar()->value() + qRound(by.x()));
      area_->verticalScrollBar()->setValue(area_->verticalScrollBar()->value() + qRound(by.y()));
      lastAt_ = at;
    }
    return true;
  }

  // A tap reaches the area now, pressed and released where it was pressed.
  bool release(const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return false;
    const bool tap = pressed_ && !dragging_ && !ignoring_;
    pressed_ = false;
    if (!tap) {
      ignoring_ = false;
      return true;
    }
    QMouseEvent pressed(QEvent::MouseButtonPress, pressAt_, pressGlobal_, Qt::LeftButton, Qt::LeftButton,
                        modifiers_, event->pointingDevice());
    QMouseEvent released(QEvent::MouseButtonRelease, pressAt_, pressGlobal_, Qt::LeftButton, Qt::NoButton,
                         modifiers_, event->pointingDevice());
    // sendEvent returns only after delivery, so the flag covers both events.
    replaying_ = true;
    QCoreApplication::sendEvent(area_->viewport(), &pressed);
    QCoreApplication::sendEvent(area_->viewport(), &released);
    replaying_ = false;
    return true;
  }

  QAbstractScrollArea* area_;
  bool pressed_ = false;
  bool dragging_ = false;
  bool ignoring_ = false;  // the second tap of a double tap, until it is lifted
  bool replaying_ = false;
  QPointF pressAt_;
  QPointF lastAt_;
  QPointF pressGlobal_;
  Qt::KeyboardModifiers modifiers_;
};
}  // namespace

void scrollByDragging(QAbstractScrollArea* area) {
  new DragScroll(area);
}
