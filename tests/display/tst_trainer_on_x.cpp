// The trainer as an operator rehearses with it, on a real X display 1600 x 700 without a window manager:
// both windows side by side, keys typed through the X server (xdotool) reaching the trainer from the
// window under the pointer, the countdown included; a unit set at zero punches the competitor card, and
// Check lists it. Exit ends the program with the trainer still open.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "display/display_test.h"
#include "forms/countdown_window.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"
#include "os/time_of_day.h"
#include "trainer/trainer_window.h"

namespace {
QTime now(10, 0, 0);

TrainerWindow* trainerWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* trainer = qobject_cast<TrainerWindow*>(window)) return trainer;
  qFatal("no trainer");
}

// Types `key` through the X server with the pointer at (x, y), and waits until `done` holds.
void typeAt(int x, int y, const char* key, const std::function<bool()>& done, const char* what) {
  QProcess::execute(QStringLiteral("xdotool"),
                    {"mousemove", QString::number(x), QString::number(y), "key", QString::fromLatin1(key)});
  const QDeadlineTimer deadline(5000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  check(done(), what);
}

void rehearse() {
  TForm1* main = mainWindow();
  TrainerWindow* trainer = trainerWindow();
  check(QTest::qWaitForWindowExposed(main) && QTest::qWaitForWindowExposed(trainer), "both windows are shown");
  check(main->geometry() == QRect(0, 0, 1024, 600), "the main window has its design size at the top left");
  check(trainer->geometry().left() == 1024 && trainer->geometry().top() == 0, "the trainer stands to its right");
  main->Timer2.stop();
  setTimeOfDaySource([] { return now; });
  setMonotonicSource([] { return qint64(now.msecsSinceStartOfDay()); });
  main->Timer2Timer();
  QTest::mouseClick(control<Panel>(main, "HardwareSetup"), Qt::LeftButton);
  auto* unitCode = control<QLabel>(trainer, "UnitCode1");

  typeAt(500, 300, "F6", [trainer] { return trainer->findChild<QLabel*>("CardOnReader")->text().contains("service"); },
         "F6 over the main window lays the service card on the reader");
  QTest::mouseClick(main->SAcont, Qt::LeftButton);
  check(main->Form2->isVisible() && main->Form2->geometry() == main->geometry(),
        "the countdown covers the main window, not the trainer");
  now = QTime(10, 0, 4);
  main->Timer2Timer();
  typeAt(500, 300, "F1", [unitCode] { return unitCode->text() == QLatin1String("Control 31"); },
         "F1 over the countdown at zero sets unit 1");
  now = QTime(10, 0, 6);
  main->Timer2Timer();

  typeAt(1200, 300, "F7", [trainer] { return trainer->findChild<QLabel*>("CardOnReader")->text().contains("competitor"); },
         "F7 over the trainer lays the competitor card on the reader");
  QTest::mouseClick(main->FormatCard, Qt::LeftButton);
  now = QTime(10, 20, 30);
  typeAt(300, 300, "F1", [trainer] { return trainer->unit(0).punches() == 1; }, "F1 punches the card at unit 1");
  QTest::mouseClick(main->CheckU, Qt::LeftButton);
  check(main->CUgrid->cell(0, 1) == QLatin1String("31") && main->CUgrid->cell(1, 1) == QLatin1String("10:20:30"),
        "Check lists unit 31 with its time");
  setTimeOfDaySource({});
  setMonotonicSource({});
  QTest::mouseClick(main->HWreturn, Qt::LeftButton);
  QTest::mouseClick(control<Panel>(main, "Exit"), Qt::LeftButton);
}
}  // namespace

int main(int argc, char** argv) {
  return runDriven(argc, argv, &rehearse, false, true);
}
