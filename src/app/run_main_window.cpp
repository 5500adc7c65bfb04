#include "app/run_main_window.h"

#include <QApplication>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <memory>
#include <vector>

#include "app/virtual_notice.h"
#include "forms/main_window.h"
#include "widgets/full_screen.h"
#include "widgets/message_box.h"
#include "widgets/panel.h"
#include "forms/reader_status_line.h"
#include "journal/journal_writer.h"
#include "os/time_of_day.h"
#include "trainer/trainer_window.h"
#include "reader/reader_trace.h"
#include "sim/reader_ports.h"

namespace {
// On a screen wide enough for both, the main window at its design size at the top left and the trainer
// to its right; otherwise the main window covers the screen and the trainer stands over it, clear of its
// number pad and status line, where the operator drags it from.
void showBesideTrainer(TForm1& form1, TrainerWindow& trainer) {
  const QRect screen = form1.screen()->geometry();
  const QSize design(1024, 600);
  if (screen.width() >= design.width() + trainer.sizeHint().width()) {
    // At its design size, not maximised: the countdown window then covers it alone.
    form1.setWindowState(form1.windowState() & ~Qt::WindowMaximized);
    form1.setGeometry(QRect(screen.topLeft(), design));
    form1.show();
    trainer.move(screen.left() + design.width(), screen.top());
  } else {
    showCoveringScreen(&form1);
    trainer.move(trainer.placeOverMainWindow(screen));
    trainer.setKeptAbove(true);
  }
  trainer.show();
}

// A course file refused at start: told to whatever started the program (a script, the kiosk unit's log)
// and, once the window is up, to the operator.
void tellRefusedCourses(TForm1& form1, const Phrase& refusal) {
  if (refusal.isEmpty()) return;
  QTextStream(stderr) << "zyq-rumbel: " << refusal.shown << Qt::endl;
  QTimer::singleShot(0, &form1, [&form1, refusal] { showMessage(&form1, refusal.shown); });
}
}  // namespace

int runMainWindow(QApplication& app, ReaderLink& reader, ReaderPorts& ports, const MainOptions& options,
                  TraceFile* trace) {
  const QString& folder = options.journalFolder;
  // Opens nothing until the first press is recorded; records what is queued before it goes.
  JournalWriter journal(folder);
  TForm1 form1(reader);
  form1.setReaderStatusSource(ports.statusSource());
  // A reader plugged in or out shows at once, not only at the line's next look.
  ports.setStatusChangedObserver([&form1] { form1.StatusLine->refresh(); });
  form1.setJournal(
      &journal, folder, [&ports](OpenedReader opened) { return ports.recordName(opened); },
      ports.virtualReader() != nullptr);
  std::vector<VirtualCard*> cards;
  if (VirtualReader* virtualReader = ports.virtualReader())
    cards = {&virtualReader->card(), &virtualReader->competitorCard()};
  VirtualNotice* notice = nullptr;
  if (!cards.empty() || trace) notice = new VirtualNotice(form1, ports.virtualDescription());
  ReaderStatusLine* statusLine = form1.StatusLine;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // The serial reader's card is written on the reader's own thread: the notice changes on the window's.
    cards[i]->setImageErrorObserver(
        [notice, statusLine, file = QStringLiteral("card %1").arg(i)](const QString& error) {
          QMetaObject::invokeMethod(
              notice,
              [notice, statusLine, file, error] {
                notice->showFileError(file, error);
                statusLine->setImageError(error);
              },
              Qt::QueuedConnection);
        });
  }
  if (trace) {
    trace->setErrorObserver([notice](const QString& error) {
      QMetaObject::invokeMethod(
          notice, [notice, error] { notice->showFileError(QStringLiteral("trace"), error); },
          Qt::QueuedConnection);
    });
  }
  if (options.showNewEvent) form1.NewEvent->show();
  if (!options.coursesFile.isEmpty()) tellRefusedCourses(form1, form1.importCourseFile(options.coursesFile));
  std::unique_ptr<TrainerWindow> trainer;
  if (options.trainer && ports.virtualReader()) {
    trainer = std::make_unique<TrainerWindow>(
        *ports.virtualReader(), [] { return qint64(currentTimeOfDay().msecsSinceStartOfDay()); }, &form1.Timer2,
        &form1);
    showBesideTrainer(form1, *trainer);
  } else {
    showCoveringScreen(&form1);
  }
  const int exitCode = app.exec();
  for (VirtualCard* card : cards) card->setImageErrorObserver({});
  if (trace) trace->setErrorObserver({});
  return exitCode;
}
