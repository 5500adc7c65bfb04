/*
 * Stacks pages of one shared size and draws a row of button-like tabs above them. addPage enters
 * each page both in PagesLayout, which sizes it, and in pages_, whose index also numbers the tabs.
 * Tab places are not stored: paintEvent asks tabRect for them, so a change to the tabs needs only
 * an update().
 */
#include "widgets/page_control.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "widgets/dock_layout.h"

namespace {
constexpr int CaptionPadding = 12;

// Gives every page, shown or not, the page area: they all share one size.
class PagesLayout : public QLayout {
 public:
  explicit PagesLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(PageControl::PageEdge, PageControl::PageTop, PageControl::PageEdge,
                       PageControl::PageEdge);
    setSizeConstraint(QLayout::SetNoConstraint);
  }
  ~PagesLayout() override { qDeleteAll(items_); }
  void addItem(QLayoutItem* item) override { items_.append(item); }
  // An index out of range gives a null pointer, which is how Qt's walks over a layout find the
  // end.
  QLayoutItem* itemAt(int index) const override { return items_.value(index); }
  QLayoutItem* takeAt(int index) override {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
  }
  int count() const override { return int(items_.size()); }
  QSize sizeHint() const override { return {}; }
  QSize minimumSize() const override { return {0, 0}; }
  void setGeometry(const QRect& rect) override {
    QLayout::setGeometry(rect);
    // In a 300 by 200 control the margins of 4, 56, 4 and 4 leave 292 by 140 at (4, 56).
    const QRect area = rect.marginsRemoved(contentsMargins());
    for (QLayoutItem* item : items_) {
      item->widget()->setGeometry(area);
      layOutNow(item->widget());
    }
  }

 private:
  QList<QLayoutItem*> items_;
};
}  // namespace

PageControl::PageControl(QWidget* parent) : QWidget(parent) {
  new PagesLayout(this);
  setFocusPolicy(Qt::NoFocus);
}

QWidget* PageControl::addPage(const QString& name, const QString& caption) {
  auto* widget = new QWidget(this);
  widget->setObjectName(name);
  // Runs before the append, so only the first page starts shown, in step with active_ being 0.
  widget->setVisible(pages_.isEmpty());
  layout()->addWidget(widget);
  pages_.append({widget, caption, true});
  update();
  return widget;
}

int PageControl::indexOf(const QWidget* page) const {
  for (int i = 0; i < pages_.size(); ++i) {
    if (pages_[i].widget == page) return i;
  }
  return -1;
}

void PageControl::setActivePage(QWidget* page) {
  const int index = indexOf(page);
  // Also protects the access below: without pages none is found, and active_ is not used.
  if (index < 0 || index == active_) return;
  pages_[active_].widget->hide();
  active_ = index;
  page->show();
  update();
}

void PageControl::setTabVisible(int index, bool visible) {
  // Hiding the active page's tab leaves the page itself showing.
  pages_[index].tabVisible = visible;
  update();
}

QRect PageControl::tabRect(int index) const {
  if (!pages_[index].tabVisible) return {};
  int x = TabLeft;
  // Needs no end condition, as the tab at index is known to be visible and the loop returns there.
  for (int i = 0;; ++i) {
    if (!pages_[i].tabVisible) continue;
    const int width =
        tabWidth_ > 0 ? tabWidth_ : fontMetrics().horizontalAdvance(pages_[i].caption) + 2 * CaptionPadding;
    if (i == index) return {x, TabTop, width, TabHeight};
    x += width;
  }
}

void PageControl::setTabWidth(qint16 width) {
  tabWidth_ = width;
  update();
}

void PageControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int i = 0; i < pages_.size(); ++i) {
    if (!pages_[i].tabVisible) continue;
    // The active page's tab is drawn pressed, the others raised, as the platform draws button tabs.
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = tabRect(i);
    option.text = pages_[i].caption;
    if (i == active_) option.state |= QStyle::State_Sunken | QStyle::State_On;
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
  }
}
