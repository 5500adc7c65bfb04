/*
 * Sets the row height through a delegate that keeps the styled width and replaces the height.
 */
#include "platform/list_box.h"

#include <QStyledItemDelegate>

namespace {
class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  FixedHeightDelegate(QObject* parent, int height) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};
}  // namespace

ListBox::ListBox(QWidget* parent, int itemHeight) : QListWidget(parent) {
  setItemDelegate(new FixedHeightDelegate(this, itemHeight));
  // Lets the view reuse one item's size, which needs the delegate's equal heights.
  setUniformItemSizes(true);
}
