#include "forms/clock_tick.h"

#include <QTimer>

#include "widgets/colors.h"
#include "widgets/panel.h"
#include "os/time_of_day.h"
#include "operations/time_texts.h"

namespace {
// The tick falls this long after the next whole second begins.
constexpr int TicksAfterSecondMs = 1020;
}  // namespace

void ClockTick::tick() {
  const QTime now = currentTimeOfDay();
  const QString text = clockText(now);
  clock_.setCaption(text);
  const int interval = TicksAfterSecondMs - now.msec();
  if (timer2_.interval() != interval) timer2_.setInterval(interval);
  const QString minute = text.left(5);
  if (minute != minuteChecked_) {
    minuteChecked_ = minute;
    // Orange only for a clock known to be off its time source: a system that cannot tell keeps it grey.
    clock_.setFontColor(QColor(clockSync() == ClockSync::Unsynchronised ? UnsyncedClockColor : GreyColor));
  }
}
