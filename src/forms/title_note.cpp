/*
 * Places a red note in the free part of a page's tab, and hides it when the page is not active,
 * the tab is empty or there are no words. Nothing here listens for page or size changes, so place
 * must be called after them.
 */
#include "forms/title_note.h"

#include "widgets/design_fonts.h"
#include "widgets/page_control.h"
#include "forms/outcome_sign.h"

namespace {
// Clear of the page's centred name on the left and of the tab's edge on the right.
constexpr int NameClearance = 24;
constexpr int EdgeClearance = 10;
constexpr int TextHeight = 16;
}  // namespace

// For a tab from x 0 to 999 and a caption 200 wide, left is 499 + 100 + 24 = 623 and the width 999
// - 10 - 623 = 366.
QRect rightOfTitle(const PageControl& pages, int index) {
  const QRect tab = pages.tabRect(index);
  const int nameHalf = pages.fontMetrics().horizontalAdvance(pages.tabCaption(index)) / 2;
  const int left = tab.center().x() + nameHalf + NameClearance;
  return QRect(left, tab.top() + 2, tab.right() - EdgeClearance - left, tab.height() - 4);
}

TitleNote::TitleNote(PageControl& pages, QWidget& page, const QString& name)
    : QLabel(&pages), pages_(pages), page_(page) {
  setObjectName(name);
  setWordWrap(true);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setFont(arial(TextHeight, Weight::Bold));
  setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QColor(FailureColor).name()));
  place();
}

void TitleNote::say(const QString& text) {
  setText(text);
  place();
}

void TitleNote::place() {
  const int index = pages_.indexOf(&page_);
  const bool shown = pages_.activePage() == &page_ && !pages_.tabRect(index).isEmpty() && !text().isEmpty();
  if (shown) {
    setGeometry(rightOfTitle(pages_, index));
    raise();
  }
  setVisible(shown);
}
