#include "widgets/row_drag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <cstdlib>
#include <optional>

#include "widgets/string_grid.h"

namespace {
class RowDrag : public QObject {
 public:
  RowDrag(StringGrid* grid, std::function<void(QPoint)> touched)
      : QObject(grid), grid_(grid), viewport_(grid->viewport()), touched_(std::move(touched)) {
    viewport_->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The viewport kept from the start: while the grid is destroyed, it is no grid any more.
    if (watched != viewport_) return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
      return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    const QPoint at = mouse.position().toPoint();
    QScrollBar& bar = *grid_->verticalScrollBar();
    switch (type) {
      case QEvent::MouseButtonPress:
        if (mouse.button() != Qt::LeftButton) return true;
        press_ = Press{at, bar.value(), false};
        return true;
      case QEvent::MouseMove: {
        if (!press_ || !(mouse.buttons() & Qt::LeftButton)) return true;
        const int moved = at.y() - press_->at.y();
        press_->dragging =
            press_->dragging || std::abs(moved) >= QGuiApplication::styleHints()->startDragDistance();
        // The scroll bar counts rows.
        if (press_->dragging) bar.setValue(press_->firstRow - qRound(double(moved) / grid_->rowHeight()));
        return true;
      }
      default:
        if (mouse.button() != Qt::LeftButton || !press_) return true;
        const bool touch = !press_->dragging;
        press_.reset();
        if (touch && touched_) touched_(at);
        return true;
    }
  }

 private:
  struct Press {
    QPoint at;      // in the viewport
    int firstRow;   // the vertical scroll bar's value then
    bool dragging;  // moved far enough to be a drag, not a touch
  };
  StringGrid* grid_;
  QObject* viewport_;
  std::function<void(QPoint)> touched_;
  std::optional<Press> press_;  // the finger on the grid, if any
};
}  // namespace

void scrollRowsByDragging(StringGrid* grid, std::function<void(QPoint at)> touched) {
  new RowDrag(grid, std::move(touched));
}
