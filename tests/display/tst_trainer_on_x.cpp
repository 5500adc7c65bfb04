// The trainer as an operator rehearses with it, on a real X display without a window manager: on a
// screen wide enough, beside the main window; on the 1024 x 600 panel, over the main window, clear of its
// number pad, its status line and its Set Unit column. Through the X server (xdotool): keys typed reach
// the trainer from the window under the pointer, the countdown included; its Touch button is clicked over
// the countdown; it is dragged by its bar out of the way of Format Card, which is then clicked; a unit
// set at zero punches the competitor card, and Check lists it. The units' clocks step with Timer2. Exit
// ends the program with the trainer still open.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "display/display_test.h"
#include "forms/countdown_window.h"
#include "forms/reader_status_line.h"
#include "os/time_of_day.h"
#include "trainer/trainer_window.h"
#include "widgets/page_control.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"

namespace {
QTime now(10, 0, 0);

TrainerWindow* trainerWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* trainer = qobject_cast<TrainerWindow*>(window)) return trainer;
  qFatal("no trainer");
}

QRect globalRect(const QWidget* widget) {
  return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// Runs xdotool with `arguments`, then lets the program take the X events until `done` holds.
void xdotool(const QStringList& arguments, const std::function<bool()>& done, const char* what) {
  QProcess::execute(QStringLiteral("xdotool"), arguments);
  const QDeadlineTimer deadline(5000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  check(done(), what);
}

// Types `key` with the pointer at `at`.
void typeAt(QPoint at, const char* key, const std::function<bool()>& done, const char* what) {
  xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "key", QString::fromLatin1(key)}, done,
          what);
}

// Clicks the middle of `widget`.
void clickOn(const QWidget* widget, const std::function<bool()>& done, const char* what) {
  const QPoint at = globalRect(widget).center();
  xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}, done, what);
}

// Timer2 times out: the main window's clock and the units' clocks step.
void tick() {
  QMetaObject::invokeMethod(&mainWindow()->Timer2, "timeout");
}

void rehearse() {
  TForm1* main = mainWindow();
  TrainerWindow* trainer = trainerWindow();
  check(QTest::qWaitForWindowExposed(main) && QTest::qWaitForWindowExposed(trainer), "both windows are shown");
  main->Timer2.stop();
  setTimeOfDaySource([] { return now; });
  setMonotonicSource([] { return qint64(now.msecsSinceStartOfDay()); });
  tick();
  QTest::mouseClick(control<Panel>(main, "HardwareSetup"), Qt::LeftButton);
  const QRect screen = main->screen()->geometry();
  if (screen.width() >= 1024 + trainer->width()) {
    check(main->geometry() == QRect(0, 0, 1024, 600), "the main window has its design size at the top left");
    check(trainer->geometry().left() == 1024 && trainer->geometry().top() == 0, "the trainer stands to its right");
  } else {
    check(main->geometry() == screen, "the main window covers the screen");
    check(QTest::qWaitFor([main, screen] { return main->PageControl1->tabWidth() == screen.width() - 15; }),
          "the main window is laid out to the screen");
    check(screen.contains(trainer->geometry()), "the trainer is on the screen");
    for (const QWidget* clear : std::initializer_list<const QWidget*>{main->HWkeys, main->StatusLine, main->SUpanel})
      check(!trainer->geometry().intersects(globalRect(clear)),
            "the trainer leaves the number pad, the status line and the Set Unit column in sight");
  }
  auto* unitCode = control<QLabel>(trainer, "UnitCode1");
  const QPoint overMain(120, 150);

  typeAt(overMain, "F6", [trainer] { return trainer->findChild<QLabel*>("CardOnReader")->text().contains("service"); },
         "F6 over the main window lays the service card on the reader");
  QTest::mouseClick(main->SAcont, Qt::LeftButton);
  check(main->Form2->isVisible() && main->Form2->geometry() == main->geometry(),
        "the countdown covers the main window, not the trainer");
  now = QTime(10, 0, 4);
  tick();
  clickOn(control<QPushButton>(trainer, "Touch1"), [unitCode] { return unitCode->text() == QLatin1String("Control 31"); },
          "Touch clicked over the countdown at zero sets unit 1");
  now = QTime(10, 0, 6);
  tick();

  typeAt(trainer->geometry().center(), "F7",
         [trainer] { return trainer->findChild<QLabel*>("CardOnReader")->text().contains("competitor"); },
         "F7 over the trainer lays the competitor card on the reader");
  const QPoint from = globalRect(control<QWidget>(trainer, "TrainerHandle")).center();
  const QPoint to = from + QPoint(-250, 100);
  const QPoint dragged = trainer->pos() + (to - from);
  xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1", "mousemove",
           QString::number(from.x() - 100), QString::number(from.y() + 40), "mousemove", QString::number(to.x()),
           QString::number(to.y()), "mouseup", "1"},
          [trainer, dragged] { return trainer->pos() == dragged; }, "the trainer follows its bar dragged");
  check(!trainer->geometry().intersects(globalRect(main->FormatCard)), "dragged out of the way of Format Card");
  clickOn(main->FormatCard, [main] { return main->FormatCard->palette().color(QPalette::Window) == QColor(0, 160, 0); },
          "Format Card clicked beside the trainer formats the competitor card");
  now = QTime(10, 20, 30);
  typeAt(overMain, "F1", [trainer] { return trainer->unit(0).punches() == 1; }, "F1 punches the card at unit 1");
  QTest::mouseClick(main->CheckU, Qt::LeftButton);
  check(main->CUgrid->cell(0, 1) == QLatin1String("31") && main->CUgrid->cell(1, 1) == QLatin1String("10:20:30"),
        "Check lists unit 31 with its time");
  now = QTime(10, 21, 0, 400);
  tick();
  check(control<QLabel>(trainer, "UnitClock1")->text() == main->Clock->caption() &&
            main->Clock->caption() == QLatin1String("10:21:00"),
        "unit 1's clock steps with the main window's");
  setTimeOfDaySource({});
  setMonotonicSource({});
  QTest::mouseClick(main->HWreturn, Qt::LeftButton);
  QTest::mouseClick(control<Panel>(main, "Exit"), Qt::LeftButton);
}
}  // namespace

int main(int argc, char** argv) {
  return runDriven(argc, argv, &rehearse, false, true);
}
