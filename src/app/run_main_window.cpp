#include "app/run_main_window.h"

#include <QApplication>
#include <QScreen>
#include <memory>

#include "app/virtual_notice.h"
#include "forms/main_window.h"
#include "platform/full_screen.h"
#include "platform/panel.h"
#include "forms/reader_status_line.h"
#include "journal/journal_writer.h"
#include "setup/time_of_day.h"
#include "trainer/trainer_window.h"
#include "sim/reader_ports.h"

namespace {
// On a screen wide enough for both, the main window at its design size at the top left and the trainer
// to its right; otherwise the main window covers the screen and the trainer stands over its right part.
void showBesideTrainer(TForm1& form1, TrainerWindow& trainer) {
  const QRect screen = form1.screen()->geometry();
  const QSize design(1024, 600);
  if (screen.width() >= design.width() + TrainerWindow::MaxWidth) {
    // At its design size, not maximised: the countdown window then covers it alone.
    form1.setWindowState(form1.windowState() & ~Qt::WindowMaximized);
    form1.setGeometry(QRect(screen.topLeft(), design));
    form1.show();
    trainer.setGeometry(screen.left() + design.width(), screen.top(), TrainerWindow::MaxWidth,
                        std::min(TrainerWindow::MaxHeight, screen.height()));
  } else {
    showCoveringScreen(&form1);
    trainer.setGeometry(screen.right() + 1 - TrainerWindow::MaxWidth, screen.top(), TrainerWindow::MaxWidth,
                        std::min(TrainerWindow::MaxHeight, screen.height()));
    trainer.setKeptAbove(true);
  }
  trainer.show();
}
}  // namespace

int runMainWindow(QApplication& app, ReaderLink& reader, ReaderPorts& ports, const MainOptions& options) {
  const QString folder = journalFolderOf(options);
  // Opens nothing until the first press is recorded; records what is queued before it goes.
  JournalWriter journal(folder);
  TForm1 form1(reader);
  form1.setReaderStatusSource(ports.statusSource());
  form1.setJournal(&journal, folder, [&ports](OpenedReader opened) { return ports.recordName(opened); });
  VirtualCard* card = ports.virtualReader() ? &ports.virtualReader()->card() : nullptr;
  if (card) {
    auto* notice = new VirtualNotice(form1, ports.virtualDescription());
    ReaderStatusLine* statusLine = form1.StatusLine;
    // The serial reader's card is written on the reader's own thread: the notice changes on the window's.
    card->setImageErrorObserver([notice, statusLine](const QString& error) {
      QMetaObject::invokeMethod(
          notice,
          [notice, statusLine, error] {
            notice->showImageError(error);
            statusLine->setImageError(error);
          },
          Qt::QueuedConnection);
    });
  }
  if (options.showNewEvent) form1.NewEvent->show();
  std::unique_ptr<TrainerWindow> trainer;
  if (options.trainer && ports.virtualReader()) {
    trainer = std::make_unique<TrainerWindow>(
        *ports.virtualReader(), [] { return qint64(currentTimeOfDay().msecsSinceStartOfDay()); });
    showBesideTrainer(form1, *trainer);
  } else {
    showCoveringScreen(&form1);
  }
  app.exec();
  if (card) card->setImageErrorObserver({});
  return 0;
}
