#include <QByteArray>

#include "app/display_scale.h"

void useScreenPixels() {
  // Qt stays aware of the display's DPI, so Windows does not stretch the window's bitmap either.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}
