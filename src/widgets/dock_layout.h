#pragma once
// Docking: a control sticks to one side of its parent (top, bottom, left, right) or fills what the
// others leave, keeping free margins around it. Controls docked to the same side stack in the order
// they were docked: top ones downwards, bottom ones upwards, left ones rightwards, right ones
// leftwards. Sides are served in the order top, bottom, left, right, fill; every fill control gets the
// whole rest. Hidden controls take no room. A control that does not dock stands at a fixed position.

#include <QLayout>
#include <QList>
#include <QMargins>

enum class Dock { Top, Bottom, Left, Right, Fill };

inline constexpr QMargins margins(int all) {
  return {all, all, all, all};
}
inline constexpr QMargins DefaultDockMargins = margins(3);
inline constexpr QMargins NoMargins = margins(0);

class DockLayout : public QLayout {
  Q_OBJECT
 public:
  explicit DockLayout(QWidget* parent);
  ~DockLayout() override;

  // `extent` is the fixed dimension: the height of a top or bottom control, the width of a left or
  // right one; a fill control has none.
  void addDocked(QWidget* control, Dock side, int extent, QMargins margins);
  // Changes a docked control's fixed dimension and lays the parent out again at once.
  void setExtent(QWidget* control, int extent);

  void addItem(QLayoutItem* item) override;  // such items fill, with no margins
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  struct Entry {
    QLayoutItem* item;
    Dock side;
    int extent;
    QMargins margins;
  };
  QList<Entry> entries_;
};

// Lays out `container`'s children now, and theirs in turn, also while they are hidden: Qt would
// otherwise wait until they are shown, but sizes set by a re-layout must hold at once on every page.
void layOutNow(QWidget* container);

// Docks `control` in its parent (which gets a DockLayout the first time) and returns it.
template <class Control>
Control* dock(Control* control, Dock side, int extent, QMargins margins = DefaultDockMargins);
// Docks `control` to fill the rest of its parent.
template <class Control>
Control* fill(Control* control, QMargins margins = DefaultDockMargins) {
  return dock(control, Dock::Fill, 0, margins);
}
// Sets the fixed dimension of a docked control (see DockLayout::setExtent).
void setDockExtent(QWidget* control, int extent);

// Gives a control that does not dock its position inside the parent's client area and its size.
template <class Control>
Control* placeAt(Control* control, int x, int y, int width, int height) {
  const QPoint origin = control->parentWidget()->contentsRect().topLeft();
  control->setGeometry(origin.x() + x, origin.y() + y, width, height);
  return control;
}

DockLayout* dockLayoutOf(QWidget* container);

template <class Control>
Control* dock(Control* control, Dock side, int extent, QMargins margins) {
  dockLayoutOf(control->parentWidget())->addDocked(control, side, extent, margins);
  return control;
}
