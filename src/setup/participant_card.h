#pragma once
// "Write" and "Format Card": a competitor's card gets the time, the competitor's number and the fixed
// cell-04 value in its first cells, and zeros in the rest while "Clearing card" is ticked; a format
// writes the same with the number 0 and always clears the whole card. Every cell is read back.

#include <QString>
#include <cstdint>

#include "setup/card_outcome.h"

class CardCells;
class ListBox;
class Panel;
class QCheckBox;
class QLineEdit;
class QObject;
class ReaderLink;

// The largest number the number cell holds: base 200, lowest digit first, the high byte up to FF.
inline constexpr std::int64_t HighestParticipantNumber = 10'239'999;

// The number cell's value text for 0 to HighestParticipantNumber: number mod 200, (number mod 40000) div
// 200, number div 40000, 0; each byte as two upper-case hexadecimal digits. 1234 gives 22060000.
QString numberCellValue(std::int32_t number);
// The time cell's value text: "00" and the hours, minutes and seconds of the clock text.
QString timeCellValue(const QString& clockText);

struct ParticipantControls {
  QLineEdit* NumToWrite;
  Panel* NumberWrite;
  Panel* FormatCard;
  QCheckBox* IncNumToWrite;
  QCheckBox* WriteNumberClear;
  ListBox* WrNumHist;
  const Panel* Clock;
};

class ParticipantCard {
 public:
  // cardSize is the window's CardSize, read at each press.
  ParticipantCard(ReaderLink& reader, CardCells& cells, ParticipantControls controls,
                  const std::int32_t& cardSize, ProgressReport report = {})
      : reader_(reader), cells_(cells), controls_(controls), cardSize_(cardSize), report_(std::move(report)) {}

  // Writes the cells from 01 on (both buttons disabled meanwhile) and stops at the first that does not
  // read back as written. On success it beeps after the reader is closed and, for a number write, lists
  // the number and steps the field on when "Increment" is ticked. "Write" with a number above
  // HighestParticipantNumber is refused before the reader is touched: the field is marked instead.
  CardOutcome NumberWriteClick(const QObject* Sender);

 private:
  QString valueFor(int cell, const QObject* Sender, std::int32_t number) const;

  ReaderLink& reader_;
  CardCells& cells_;
  ParticipantControls controls_;
  const std::int32_t& cardSize_;
  ProgressReport report_;
};
