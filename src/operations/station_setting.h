#pragma once
// Station setting by service card: a control (with its unit number), a clearing, start or finish unit
// gets cells 04, 05 and 06 with the unit's code and a time of day four seconds ahead; the countdown then
// counts the seconds down to that time on the monotonic clock from the moment cell 05 was written.

#include <QString>
#include <cstdint>

#include "operations/card_outcome.h"
#include "operations/countdown.h"

class CardCells;
class ReaderLink;

enum class StationRole { Control, Clearing, Start, Finish };

// What a station card is asked for: the role, the unit number as typed (a control's only), and the
// clock's time text HH:MM:SS, which cell 05's time counts from.
struct StationRequest {
  StationRole role = StationRole::Control;
  QString unitNumber;
  QString clockText;
};

struct StationOutcome {
  CardOutcome card;  // its cardTime is the countdown's target, once cell 05 read back
  // Running from the moment cell 05 read back as written; of use once every cell did.
  Countdown countdown;
  // What "Increment" steps the field on to: the control number after the one written; for the other
  // roles the number as it was.
  QString nextUnitNumber;
};

// The largest unit number a station card carries (one byte).
inline constexpr std::int64_t HighestUnitNumber = 255;

// The role's operation kind as records name it.
QString stationKind(StationRole role);

// Writes the card and reads each cell back. A control's number that is not a control's (0, above 255,
// or the code of a finish, start or clearing unit) is refused before the reader is touched; an empty
// number is unit 31.
StationOutcome setStation(ReaderLink& reader, CardCells& cells, const StationRequest& request);

// The setting that was counting down, failed: the computer's clock was stepped meanwhile, so the unit
// carries a time the computer no longer keeps.
CardOutcome clockSteppedDuring(CardOutcome counting);
