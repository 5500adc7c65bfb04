#pragma once
// The frame of the display tests: the program's main window on a real X display (Xvfb, the xcb
// platform) on the virtual HID reader, run as zyq-rumbel runs it, with a driver that presses through it
// from inside the message loop and checks what it sees. What only a display brings (a leak at exit, a
// dialog that blocks, a key without a target) shows up here and not in the offscreen tests.

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/application.h"
#include "app/run_main_window.h"
#include "forms/main_window.h"
#include "widgets/design_fonts.h"
#include "os/program_options.h"
#include "reader/reader_link.h"
#include "sim/reader_ports.h"

inline int displayFailures = 0;

inline void check(bool condition, const char* what) {
  if (condition) return;
  ++displayFailures;
  qWarning("FAIL: %s", what);
}

template <class T>
T* control(QWidget* window, const char* name) {
  T* found = window->findChild<T*>(name);
  if (!found) qFatal("no control %s", name);
  return found;
}

inline TForm1* mainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QLatin1String("Form1")) return static_cast<TForm1*>(window);
  qFatal("no main window");
}

// Runs the main window (with "Start new event" or the trainer shown when asked) and `drive` once the loop
// runs; the driver ends with a press on Exit. A main window still open after it ends the loop with
// ExitFailure, as a failure in the window's run would. Returns 0 when every check held and the program
// ended with 0.
inline int runDriven(int argc, char** argv, const std::function<void()>& drive, bool showNewEvent = false,
                     bool trainer = false) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  Application app(argc, argv);
  addDesignFonts();
  ReaderPortOptions portOptions;
  portOptions.reader = virtualReaderKind(VirtualReader::Kind::Hid);
  QString error;
  const std::unique_ptr<ReaderPorts> ports = ReaderPorts::create(portOptions, &error);
  if (!ports) qFatal("virtual reader: %s", qPrintable(error));
  ReaderLink reader(ports->transports(), [] {});
  QTimer::singleShot(0, [&drive] {
    drive();
    if (mainWindow()->isVisible()) QCoreApplication::exit(ExitFailure);
  });
  // The journal goes to a folder of the test's own.
  const QTemporaryDir journal;
  MainOptions options;
  options.showNewEvent = showNewEvent;
  options.trainer = trainer;
  options.journalFolder = journal.path();
  const int exitCode = runMainWindow(app, reader, *ports, options);
  check(exitCode == ExitOk, "Exit ends the program with code 0");
  std::printf("%d passed, %d failed\n", displayFailures ? 0 : 1, displayFailures ? 1 : 0);
  return displayFailures ? 1 : 0;
}
