#pragma once
// The service cards that switch a unit's active mode on or off: cell 04 written and read back, and the
// confirmation beep when the card holds it.

#include "operations/card_outcome.h"

class CardCells;
class ReaderLink;

// Writes cell 04 with the On or the Off value and reads it back; beeps after the reader is closed when
// it matches.
CardOutcome setActiveMode(ReaderLink& reader, CardCells& cells, bool on);
