/*
 * Carves a parent's rectangle into strips, one docked control after another, and gives what is
 * left to the fill controls. The dock() template reaches addDocked through dockLayoutOf; entries_
 * keeps the docking order, and setGeometry walks it once per side while shrinking one shared
 * rectangle. layOutNow starts the same pass by hand and is called again for each placed control,
 * so nested layouts settle within one call.
 */
#include "widgets/dock_layout.h"

#include <QWidget>
#include <array>

DockLayout::DockLayout(QWidget* parent) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
  // Leaves the parent's own size limits alone, where the default constraint could set its minimum
  // from the layout.
  setSizeConstraint(QLayout::SetNoConstraint);
}

DockLayout::~DockLayout() {
  // The layout owns its items, but the widgets in them belong to their parent widget and outlive
  // this.
  for (const Entry& entry : entries_) delete entry.item;
}

void DockLayout::addDocked(QWidget* control, Dock side, int extent, QMargins margins) {
  addChildWidget(control);
  entries_.append({new QWidgetItem(control), side, extent, margins});
  invalidate();
}

void DockLayout::setExtent(QWidget* control, int extent) {
  for (Entry& entry : entries_) {
    if (entry.item->widget() == control) entry.extent = extent;
  }
  layOutNow(parentWidget());
}

void DockLayout::addItem(QLayoutItem* item) {
  entries_.append({item, Dock::Fill, 0, NoMargins});
}

QLayoutItem* DockLayout::itemAt(int index) const {
  return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem* DockLayout::takeAt(int index) {
  if (index < 0 || index >= entries_.size()) return nullptr;
  // Ownership passes to the caller, since the destructor no longer finds the item.
  return entries_.takeAt(index).item;
}

int DockLayout::count() const {
  return int(entries_.size());
}

// The window definitions fix every size; the layout neither asks for nor enforces one.
QSize DockLayout::sizeHint() const {
  return {};
}
QSize DockLayout::minimumSize() const {
  return {0, 0};
}

void DockLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  QRect rest = rect;
  for (const Dock side : {Dock::Top, Dock::Bottom, Dock::Left, Dock::Right, Dock::Fill}) {
    for (const Entry& entry : entries_) {
      QWidget* control = entry.item->widget();
      // isHidden asks about the control itself, so one that merely sits on an unshown page is
      // still placed.
      if (entry.side != side || (control && control->isHidden())) continue;
      const QMargins& m = entry.margins;
      const int across = qMax(0, rest.width() - m.left() - m.right());
      const int down = qMax(0, rest.height() - m.top() - m.bottom());
      // The strip taken from the rest is the extent plus the margins across it: a top control of
      // 30 with margins of 3 takes 36.
      const int room = entry.extent + (side == Dock::Top || side == Dock::Bottom ? m.top() + m.bottom()
                                                                                 : m.left() + m.right());
      QRect place;
      switch (side) {
        case Dock::Top:
          place = QRect(rest.left() + m.left(), rest.top() + m.top(), across, entry.extent);
          rest.setTop(rest.top() + room);
          break;
        case Dock::Bottom:
          // QRect::bottom() is the last row inside, hence the + 1. In a rest 200 high from 0, an
          // extent of 20 with margins of 3 starts at 199 + 1 - 3 - 20 = 177, and the rest then
          // ends at row 173.
          place = QRect(rest.left() + m.left(), rest.bottom() + 1 - m.bottom() - entry.extent, across,
                        entry.extent);
          rest.setBottom(rest.bottom() - room);
          break;
        case Dock::Left:
          place = QRect(rest.left() + m.left(), rest.top() + m.top(), entry.extent, down);
          rest.setLeft(rest.left() + room);
          break;
        case Dock::Right:
          place =
              QRect(rest.right() + 1 - m.right() - entry.extent, rest.top() + m.top(), entry.extent, down);
          rest.setRight(rest.right() - room);
          break;
        case Dock::Fill:
          place = QRect(rest.left() + m.left(), rest.top() + m.top(), across, down);
          break;
      }
      // Straight to the widget: a QWidgetItem would bound the size by the widget's size policy.
      if (control) {
        control->setGeometry(place);
        layOutNow(control);
      } else {
        entry.item->setGeometry(place);
      }
    }
  }
}

void layOutNow(QWidget* container) {
  // contentsRect leaves out the container's own frame, so docked controls never cover a panel's
  // border.
  if (QLayout* layout = container->layout()) layout->setGeometry(container->contentsRect());
}

DockLayout* dockLayoutOf(QWidget* container) {
  if (auto* layout = qobject_cast<DockLayout*>(container->layout())) return layout;
  // Qt keeps one layout per widget, so the container must have either none yet or a DockLayout.
  return new DockLayout(container);
}

void setDockExtent(QWidget* control, int extent) {
  dockLayoutOf(control->parentWidget())->setExtent(control, extent);
}
