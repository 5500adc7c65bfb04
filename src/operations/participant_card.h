#pragma once
// "Write" and "Format Card": a competitor's card gets the time, the competitor's number and the fixed
// cell-04 value in its first cells, and zeros in the rest when clearing; a format writes the same with
// the number 0 and always clears the whole card. Every cell is read back.

#include <QString>
#include <cstdint>

#include "operations/card_outcome.h"

class CardCells;
class ReaderLink;

// The largest number the number cell holds: base 200, lowest digit first, the high byte up to FF.
inline constexpr std::int64_t HighestParticipantNumber = 10'239'999;

// The number cell's value text for 0 to HighestParticipantNumber: number mod 200, (number mod 40000) div
// 200, number div 40000, 0; each byte as two upper-case hexadecimal digits. 1234 gives 22060000.
QString numberCellValue(std::int32_t number);
// The time cell's value text: "00" and the hours, minutes and seconds of the clock text.
QString timeCellValue(const QString& clockText);

// What a participant card is asked for.
struct ParticipantRequest {
  bool format = false;        // "Format Card"; otherwise "Write"
  QString numberText;         // the number as typed, for a write; empty is 15
  QString clockText;          // the clock's HH:MM:SS, which the time cell carries
  bool clearing = true;       // a write clears the rest of the card ("Clearing card"); a format always does
  std::int32_t cardSize = 0;  // the cells on the card
};

struct ParticipantOutcome {
  CardOutcome card;
  // A write that succeeded: the number written, as the history lists it, and the one after it, which
  // "Increment" steps the field on to. Empty otherwise.
  QString numberWritten;
  QString nextNumber;
};

// Writes the cells from 01 on and stops at the first that does not read back as written; beeps after
// the reader is closed on success. A write's number above HighestParticipantNumber is refused before the
// reader is touched.
ParticipantOutcome writeParticipantCard(ReaderLink& reader, CardCells& cells,
                                        const ParticipantRequest& request, ProgressReport report = {});
