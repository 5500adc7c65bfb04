/*
 * Stacks two red labels in the window's title row and keeps them centred in its height.
 * showFileError records one text per file and calls place(), which works out the file line's text
 * and both positions afresh from those records. The window is the parent of the labels and of the
 * notice, so it deletes them.
 */
#include "app/virtual_notice.h"

#include <QLabel>
#include <QStringList>
#include <algorithm>

#include "widgets/design_fonts.h"

namespace {
// The title row: 50 px high, 5 px from the window's top.
constexpr int TitleTop = 5;
constexpr int TitleHeight = 50;
constexpr int NoticeLeft = 20;
// The card image's trouble is shortened at its start (the folder) to stay clear of the longest page title.
constexpr int ImageErrorWidth = 360;

QLabel* redLabel(QWidget& window, const QString& name, const QFont& font) {
  auto* label = new QLabel(&window);
  label->setObjectName(name);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: #FF0000; background: transparent;"));
  return label;
}
}  // namespace

VirtualNotice::VirtualNotice(QWidget& window, const QString& description)
    : QObject(&window),
      notice_(redLabel(window, QStringLiteral("VirtualReaderNotice"), arial(16, Weight::Bold))),
      fileError_(redLabel(window, QStringLiteral("CardImageError"), arial(12, Weight::Bold))) {
  notice_->setText(tr("VIRTUAL READER"));
  notice_->setToolTip(description);
  notice_->adjustSize();
  notice_->setVisible(!description.isEmpty());
  place();
}

void VirtualNotice::showFileError(const QString& file, const QString& error) {
  const auto known =
      std::find_if(errors_.begin(), errors_.end(), [&file](const auto& e) { return e.first == file; });
  // A cleared error keeps its entry with an empty text, so a file that fails again returns to its
  // old place in the order.
  if (known == errors_.end())
    errors_.emplace_back(file, error);
  else
    known->second = error;
  place();
}

void VirtualNotice::place() {
  QStringList shown;
  for (const auto& [file, error] : errors_)
    if (!error.isEmpty()) shown << error;
  // Gives an empty text when no file is in trouble, which hides the line below.
  const QString first = shown.value(0);
  fileError_->setText(fileError_->fontMetrics().elidedText(first, Qt::ElideLeft, ImageErrorWidth));
  fileError_->setToolTip(shown.join(QLatin1Char('\n')));
  fileError_->adjustSize();
  fileError_->setVisible(!first.isEmpty());
  // isHidden() and not isVisible(): the constructor calls this before the window need be shown,
  // when no child is visible yet.
  const int noticeHeight = notice_->isHidden() ? 0 : notice_->height();
  const int height = noticeHeight + (first.isEmpty() ? 0 : fileError_->height());
  // With label heights of 24 and 18 the top is 5 + (50 - 42) / 2 + 2 = 11, and the file line
  // starts at 35.
  const int top = TitleTop + (TitleHeight - height) / 2 + 2;
  notice_->move(NoticeLeft, top);
  fileError_->move(NoticeLeft, top + noticeHeight);
  notice_->raise();
  fileError_->raise();
}
