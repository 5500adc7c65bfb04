#pragma once
// "Check": the unit log that a card carries, listed in the result grid one entry a row with the unit's
// number (or "Start" / "Finish") and the time recorded with it; and the grid's cell painting.

#include <QString>

#include "setup/card_outcome.h"
#include "setup/card_texts.h"

class CardCells;
class Panel;
class QPainter;
class QObject;
class QRect;
class ReaderLink;
class StringGrid;

// The Number column of a log entry: the code in decimal, or the caption of the Start or Finish button
// (leading blanks included) for their codes.
QString unitNumberText(int code, const QString& startCaption, const QString& finishCaption);

struct UnitCheckControls {
  StringGrid* CUgrid;
  const Panel* SAstart;
  const Panel* SAfinish;
};

class UnitCheck {
 public:
  UnitCheck(ReaderLink& reader, CardCells& cells, UnitCheckControls controls, ProgressReport report = {})
      : reader_(reader), cells_(cells), controls_(controls), report_(std::move(report)) {}

  // Empties every result row, then reads cell 04 (the last log cell) and the log cells from 05 on into
  // the rows, skipping empty entries, each cell by the confirming-read rule (ConfirmedReads). A failed
  // read ends the check and keeps the rows so far; a last log cell past the card's end lists the cells
  // up to the end and fails. Beeps after the reader is closed when every cell was read.
  CardOutcome CheckUClick(const QObject* Sender);

  // Paints a cell of the grid over the grid's own drawing: the header's text grey on the fixed-row
  // colour, result rows white and money green by turns, each text centred in the cell widened by 4
  // pixels to the left.
  void CUgridDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect) const;

 private:
  ReaderLink& reader_;
  CardCells& cells_;
  UnitCheckControls controls_;
  ProgressReport report_;
};
