/*
 * Draws list rows of one fixed height and shrinks the font of a row whose text is too wide. The
 * delegate's paint and ListBox::itemFont both go through fittingFont, so the reported font follows
 * the same rule as the drawn one.
 */
#include "widgets/list_box.h"

#include <QApplication>
#include <QStyledItemDelegate>

#include "widgets/design_fonts.h"

namespace {
class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  FixedHeightDelegate(QObject* parent, int height) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem fitted = option;
    fitted.font = fittingFont(option, index);
    // The style measures text with these metrics, so they must match the new font.
    fitted.fontMetrics = QFontMetrics(fitted.font);
    QStyledItemDelegate::paint(painter, fitted, index);
  }

  // The option's font, or smaller where the item's text is wider than the room the style gives it within
  // the list's visible width.
  QFont fittingFont(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    // Fills in the row's text, font and decorations, which decide how much width the text gets.
    initStyleOption(&item, index);
    const QWidget* view = option.widget;
    // A row may reach beyond the viewport; only its visible part counts as room.
    if (const auto* list = qobject_cast<const QAbstractItemView*>(view))
      item.rect.setRight(qMin(item.rect.right(), list->viewport()->rect().right()));
    QStyle* style = view ? view->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    // The margin applies on both sides: a text rectangle of 100 with a margin of 3 leaves 94.
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view).width() - 2 * margin;
    return fontForTextWidth(item.font, item.text, room);
  }

 private:
  int height_;
};
}  // namespace

ListBox::ListBox(QWidget* parent, int itemHeight) : QListWidget(parent) {
  setItemDelegate(new FixedHeightDelegate(this, itemHeight));
  setUniformItemSizes(true);
}

QFont ListBox::itemFont(int row) const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QModelIndex index = model()->index(row, 0);
  option.rect = visualRect(index);
  // The cast relies on the delegate installed in the constructor still being in place.
  return static_cast<const FixedHeightDelegate*>(itemDelegate())->fittingFont(option, index);
}
