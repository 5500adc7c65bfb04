/*
 * Sets TZ, then has the C library reread it.
 */
#include <QByteArray>
#include <ctime>

#include "fakes/berlin_time.h"

void useBerlinTime() {
  qputenv("TZ", "Europe/Berlin");
  tzset();
}
