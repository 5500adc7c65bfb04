#include "app/virtual_notice.h"

#include <QLabel>

#include "platform/design_fonts.h"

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
      imageError_(redLabel(window, QStringLiteral("CardImageError"), arial(12, Weight::Bold))) {
  notice_->setText(tr("VIRTUAL READER"));
  notice_->setToolTip(description);
  notice_->adjustSize();
  showImageError({});
}

void VirtualNotice::showImageError(const QString& error) {
  imageError_->setText(imageError_->fontMetrics().elidedText(error, Qt::ElideLeft, ImageErrorWidth));
  imageError_->setToolTip(error);
  imageError_->adjustSize();
  imageError_->setVisible(!error.isEmpty());
  const int height = notice_->height() + (error.isEmpty() ? 0 : imageError_->height());
  const int top = TitleTop + (TitleHeight - height) / 2 + 2;
  notice_->move(NoticeLeft, top);
  imageError_->move(NoticeLeft, top + notice_->height());
  notice_->raise();
  imageError_->raise();
}
