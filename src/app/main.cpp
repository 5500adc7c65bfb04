// zyq-rumbel: the touch-screen utility on the real USB readers.

#include "app/application.h"
#include "app/run_main_window.h"
#include "platform/computer_beep.h"
#include "platform/design_fonts.h"
#include "platform/serial_d2xx.h"
#include "reader/hidapi_port.h"
#include "reader/reader_link.h"

int main(int argc, char** argv) {
  Application app(argc, argv);
  try {
    addDesignFonts();
    HidapiPort hid;
    SerialD2xx d2xx;
    ReaderLink reader(hid, d2xx, [] { playComputerBeep([] { QApplication::beep(); }); });
    return runMainWindow(app, reader);
  } catch (...) {
    showException(std::current_exception());
  }
  return 0;
}
