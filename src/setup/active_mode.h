#pragma once
// The service cards that switch a unit's active mode on or off: cell 04 written and read back, and the
// confirmation beep when the card holds it.

#include "setup/card_outcome.h"

class CardCells;
class QObject;
class ReaderLink;

class ActiveMode {
 public:
  // onButton is "Active Mode On"; any other sender writes the Off value.
  ActiveMode(ReaderLink& reader, CardCells& cells, const QObject* onButton)
      : reader_(reader), cells_(cells), onButton_(onButton) {}

  // Writes cell 04 and reads it back; beeps after the reader is closed when it matches.
  CardOutcome SAactONClick(const QObject* Sender);

 private:
  ReaderLink& reader_;
  CardCells& cells_;
  const QObject* onButton_;
};
