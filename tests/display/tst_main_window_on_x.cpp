// The program as users see it: the main window on a real X display, pressed through to a card operation
// and ended with Exit.

#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "display/display_test.h"
#include "widgets/page_control.h"
#include "widgets/panel.h"

namespace {
void pressThroughAndExit() {
  TForm1* main = mainWindow();
  check(QTest::qWaitForWindowExposed(main), "the main window is shown");
  check(main->geometry() == main->screen()->geometry(), "the main window covers the screen");
  QTest::mouseClick(control<Panel>(main, "HardwareSetup"), Qt::LeftButton);
  check(main->PageControl1->activePage() == main->HardwareSetupPage, "Hardware setup shows its page");
  QTest::mouseClick(control<Panel>(main, "SAactON"), Qt::LeftButton);
  check(main->ValueRead->text() == QLatin1String("05020000"), "Active Mode On writes the card");
  QTest::mouseClick(control<Panel>(main, "HWreturn"), Qt::LeftButton);
  QTest::mouseClick(control<Panel>(main, "Exit"), Qt::LeftButton);
}
}  // namespace

int main(int argc, char** argv) {
  return runDriven(argc, argv, &pressThroughAndExit);
}
