#pragma once
// A virtual timing unit for the trainer: a card touched to it sets its code and clock, switches its active
// mode, or is punched or cleared. The model is ours: it answers the cards this program writes and leaves
// each card as the unit check reads it, and does nothing more.

#include <QString>
#include <QTime>
#include <functional>
#include <optional>

#include "sim/virtual_card.h"

class VirtualUnit {
 public:
  // Milliseconds since midnight of this computer's local time of day.
  using Clock = std::function<qint64()>;
  explicit VirtualUnit(Clock computerClock);

  enum class Touched {
    Nothing,        // an unset unit, or a station setting card with no code or no time of day on it
    StationSet,     // the unit took the card's code and time
    ActiveModeSet,  // the unit switched its active mode
    Punched,        // one log entry written
    Cleared,        // the log emptied
    CardFull,       // the log already ends in the card's last cell
    NotFormatted,   // cell 04 names no log cell (its first byte is below 05)
    NoCard,         // the card is not there, or could not be read
    WriteRefused,   // the card did not keep a write (or was taken away meanwhile): nothing is counted
  };
  // Touches `card` to the unit: what it did. The card is read and written through VirtualCard's own
  // read()/write() (thread-safe; the FTDI reader answers on its own thread).
  Touched touch(VirtualCard& card);

  std::optional<int> code() const;  // nothing while unset
  // How far the unit's clock is from this computer's: the card's time against the computer's clock at the
  // touch that set the unit (negative for a touch after the countdown's zero), plus the clock shift.
  qint64 offsetMs() const;
  // Puts the unit's clock off by `ms` from the time its setting gave it, as a unit whose clock drifted or
  // was set by hand; 0 puts it back. A new setting takes the card's time again, unshifted.
  void setClockShift(qint64 ms) { shiftMs_ = ms; }
  qint64 clockShiftMs() const { return shiftMs_; }
  // The unit's time of day now. The unit counts this computer's seconds, as many whole seconds off as
  // offsetMs() rounds to: a unit touched a fraction of a second after the zero ticks with the main
  // window's clock and shows its second, and its punches carry that second too.
  QTime clock() const;
  bool activeMode() const;
  int punches() const;
  // "Control 31", "Start", "Finish", "Clearing", "unset"
  QString codeText() const;

 private:
  Touched setStation(const VirtualCard& card);
  Touched punch(VirtualCard& card, const VirtualCard::Cell& mode);
  Touched clear(VirtualCard& card, int lastLogCell);

  Clock computerClock_;
  std::optional<int> code_;
  qint64 offsetMs_ = 0;
  qint64 shiftMs_ = 0;
  bool activeMode_ = false;
  int punches_ = 0;
};
