#include "app/run_main_window.h"

#include <QApplication>
#include <QLabel>

#include "forms/main_window.h"
#include "platform/design_fonts.h"
#include "platform/full_screen.h"
#include "platform/panel.h"
#include "sim/virtual_card.h"

namespace {
const QString VirtualReaderText = QStringLiteral("VIRTUAL READER");
// The card image's trouble is shown beside the notice, shortened to stay clear of the page title.
constexpr int ImageErrorWidth = 330;

// Red words at the left end of the title row, where the centred page title never reaches, so that no
// operator takes a virtual card for a real one; after them, what is wrong with the card image file.
class VirtualNotice : public QLabel {
 public:
  VirtualNotice(QWidget& window, const QString& notice) : QLabel(&window), notice_(notice) {
    setObjectName(QStringLiteral("VirtualReaderNotice"));
    setFont(arial(16, Weight::Bold));
    setStyleSheet(QStringLiteral("color: #FF0000; background: transparent;"));
    showImageError({});
    raise();
  }

  void showImageError(const QString& error) {
    const QString shortened = fontMetrics().elidedText(error, Qt::ElideMiddle, ImageErrorWidth);
    setText(error.isEmpty() ? VirtualReaderText : VirtualReaderText + QStringLiteral("  ") + shortened);
    setToolTip(error.isEmpty() ? notice_ : notice_ + QLatin1Char('\n') + error);
    adjustSize();
    move(20, 5 + (50 - height()) / 2 + 2);
  }

 private:
  const QString notice_;
};
}  // namespace

int runMainWindow(QApplication& app, ReaderLink& reader, const QString& virtualNotice, bool showNewEvent,
                  VirtualCard* card) {
  TForm1 form1(reader);
  if (!virtualNotice.isEmpty()) {
    auto* notice = new VirtualNotice(form1, virtualNotice);
    // The serial reader's card is written on the reader's own thread: the notice changes on the window's.
    if (card)
      card->setImageErrorObserver([notice](const QString& error) {
        QMetaObject::invokeMethod(
            notice, [notice, error] { notice->showImageError(error); }, Qt::QueuedConnection);
      });
  }
  if (showNewEvent) form1.NewEvent->show();
  showCoveringScreen(&form1);
  app.exec();
  if (card) card->setImageErrorObserver({});
  return 0;
}
