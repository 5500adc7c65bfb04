#pragma once
// The clock step of Timer2Timer: the Clock panel's caption, Timer2 re-aimed just after the next whole
// second, and the clock digits' colour telling whether the computer's clock can be trusted.

#include <QColor>
#include <QString>

class Panel;
class QTimer;

// Clock digits while the computer's clock is not synchronised to a time source.
inline constexpr QRgb UnsyncedClockColor = qRgb(0xFF, 0x8C, 0x00);

class ClockTick {
 public:
  ClockTick(Panel& clock, QTimer& timer2) : clock_(clock), timer2_(timer2) {}

  // Sets the caption to the time of day as HH:MM:SS and Timer2's interval to 1020 ms less the
  // milliseconds of the second (only when that changes it, since setting it restarts the count). The
  // synchronisation status is asked on the first tick and then once a minute of the clock.
  void tick();

 private:
  Panel& clock_;
  QTimer& timer2_;
  QString minuteChecked_;  // HH:MM of the last status check
};
