#pragma once
// "Check" bound to the unit check: the result grid emptied at the press and filled with the entries
// read, one a row; and the grid's cell painting.

#include "operations/card_outcome.h"

class CardCells;
class QObject;
class QPainter;
class QRect;
class ReaderLink;
class StringGrid;

class UnitCheckPress {
 public:
  UnitCheckPress(ReaderLink& reader, CardCells& cells, StringGrid& grid, ProgressReport report = {})
      : reader_(reader), cells_(cells), grid_(grid), report_(std::move(report)) {}

  // Checks the card on the reader. Unless the press is refused, every result row is emptied and the
  // entries read, even of a check that failed on the way, fill the rows from the first; entries past
  // the grid's last row are not listed.
  CardOutcome CheckUClick(const QObject* Sender);

  // Paints a cell of the grid over the grid's own drawing: the header's text grey on the fixed-row
  // colour, result rows white and money green by turns, each text centred in the cell widened by 4
  // pixels to the left.
  void CUgridDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect) const;

 private:
  ReaderLink& reader_;
  CardCells& cells_;
  StringGrid& grid_;
  ProgressReport report_;
};
