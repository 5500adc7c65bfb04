// Windows has one zone for the whole system, and the C run-time reads TZ only in a form of its own
// without the European rules: the zone is the system's, which Wine takes from the TZ it was started
// with (CTest gives it Europe/Berlin); TZ itself is taken away so that the run-time asks the system.
// On a machine whose zone is not Berlin's the program stops and says so.

#include <QDateTime>
#include <time.h>

#include "fakes/berlin_time.h"

void useBerlinTime() {
  qunsetenv("TZ");
  _tzset();
  const int winter = QDateTime(QDate(2026, 1, 15), QTime(12, 0)).offsetFromUtc();
  const int summer = QDateTime(QDate(2026, 7, 15), QTime(12, 0)).offsetFromUtc();
  if (winter != 3600 || summer != 7200)
    qFatal("local time is not Berlin's (offsets %d s and %d s): run the test under Wine with "
           "TZ=Europe/Berlin, or on a system in Central European time",
           winter, summer);
}
