#pragma once
// "Check": the unit log that a card carries, read cell by cell by the confirming-read rule.

#include "operations/card_outcome.h"

class CardCells;
class ReaderLink;

// Reads cell 04 (the last log cell) and the log cells from 05 on, each by the confirming-read rule
// (ConfirmedReads), into the outcome's entries, skipping empty entries. A failed read ends the check
// and keeps the entries so far; a last log cell past the card's end lists the cells up to the end and
// fails. Beeps after the reader is closed when every cell was read.
CardOutcome checkUnit(ReaderLink& reader, CardCells& cells, ProgressReport report = {});
