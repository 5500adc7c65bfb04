#pragma once
// "Write" and "Format Card" bound to the participant card: the number, the clock and "Clearing card" read
// at the press, both buttons disabled while the card is written; a written number is listed and the
// field stepped on when "Increment" is ticked.

#include <cstdint>

#include "operations/card_outcome.h"

class CardCells;
class ListBox;
class Panel;
class QCheckBox;
class QLineEdit;
class QObject;
class ReaderLink;

struct ParticipantControls {
  QLineEdit* NumToWrite;
  Panel* NumberWrite;
  Panel* FormatCard;
  QCheckBox* IncNumToWrite;
  QCheckBox* WriteNumberClear;
  ListBox* WrNumHist;
  const Panel* Clock;
};

class ParticipantCardPress {
 public:
  // cardSize is the window's CardSize, read at each press.
  ParticipantCardPress(ReaderLink& reader, CardCells& cells, ParticipantControls controls,
                       const std::int32_t& cardSize, ProgressReport report = {})
      : reader_(reader),
        cells_(cells),
        controls_(controls),
        cardSize_(cardSize),
        report_(std::move(report)) {}

  // Writes the card for the button pressed. A refused number marks the field.
  CardOutcome NumberWriteClick(const QObject* Sender);

 private:
  ReaderLink& reader_;
  CardCells& cells_;
  ParticipantControls controls_;
  const std::int32_t& cardSize_;
  ProgressReport report_;
};
