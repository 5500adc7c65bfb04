// The program as users see it: the main window on a real X display (Xvfb, the xcb platform), pressed
// through to a card operation and ended with Exit. What only a display brings (a leak at exit, a dialog
// that blocks, a key without a target) shows up here and not in the offscreen tests.

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/run_main_window.h"
#include "forms/main_window.h"
#include "platform/design_fonts.h"
#include "platform/page_control.h"
#include "platform/panel.h"
#include "reader/reader_link.h"
#include "sim/reader_ports.h"

namespace {
int failures = 0;

void check(bool condition, const char* what) {
  if (condition) return;
  ++failures;
  qWarning("FAIL: %s", what);
}

template <class T>
T* control(QWidget* window, const char* name) {
  T* found = window->findChild<T*>(name);
  if (!found) qFatal("no control %s", name);
  return found;
}

void pressThroughAndExit() {
  QWidget* form = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QLatin1String("Form1")) form = window;
  if (!form) qFatal("no main window");
  auto* main = static_cast<TForm1*>(form);
  check(QTest::qWaitForWindowExposed(form), "the main window is shown");
  check(form->geometry() == form->screen()->geometry(), "the main window covers the screen");
  QTest::mouseClick(control<Panel>(form, "HardwareSetup"), Qt::LeftButton);
  check(main->PageControl1->activePage() == main->HardwareSetupPage, "Hardware setup shows its page");
  QTest::mouseClick(control<Panel>(form, "SAactON"), Qt::LeftButton);
  check(main->ValueRead->text() == QLatin1String("05020000"), "Active Mode On writes the card");
  QTest::mouseClick(control<Panel>(form, "HWreturn"), Qt::LeftButton);
  QTest::mouseClick(control<Panel>(form, "Exit"), Qt::LeftButton);
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  Application app(argc, argv);
  addDesignFonts();
  ReaderPortOptions options;
  options.virtualReader = VirtualReader::Kind::Hid;
  QString error;
  const std::unique_ptr<ReaderPorts> ports = ReaderPorts::create(options, &error);
  if (!ports) qFatal("virtual reader: %s", qPrintable(error));
  ReaderLink reader(ports->hid(), ports->d2xx(), [] {});
  QTimer::singleShot(0, &pressThroughAndExit);
  const int exitCode = runMainWindow(app, reader, ports->virtualDescription());
  check(exitCode == 0, "Exit ends the program with code 0");
  std::printf("%d passed, %d failed\n", failures ? 0 : 1, failures ? 1 : 0);
  return failures ? 1 : 0;
}
