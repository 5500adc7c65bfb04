/*
 * Runs the unit check, lists its entries in the grid and paints the grid's cells. The grid's cell
 * texts are the only link between the two: CheckUClick writes them and CUgridDrawCell reads them
 * back.
 */
#include "forms/unit_check_press.h"

#include <QPainter>

#include "operations/unit_check.h"
#include "operations/unit_log.h"
#include "widgets/colors.h"
#include "widgets/string_grid.h"

namespace {
constexpr int NumberColumn = 0;
constexpr int TimeColumn = 1;
constexpr int WidenedLeft = 4;
constexpr QRgb OddRowColor = qRgb(255, 255, 255);
constexpr QRgb EvenRowColor = qRgb(192, 220, 192);  // money green
}  // namespace

CardOutcome UnitCheckPress::CheckUClick(const QObject*) {
  const CardOutcome outcome = checkUnit(reader_, cells_, report_);
  // A refused press leaves the list of the check before it.
  if (outcome.result == CardOutcome::Result::Refused) return outcome;
  // Row 0 is the header, so entry 0 goes to row 1. With 3 entries and 6 rows, rows 1 to 3 are
  // filled and 4 and 5 emptied, which removes what a longer check left.
  for (int row = 1; row < grid_.rowCount(); ++row) {
    const int entry = row - 1;
    const bool listed = entry < outcome.entries.size();
    grid_.setCell(NumberColumn, row, listed ? unitLogNumber(outcome.entries[entry].code) : QString());
    grid_.setCell(TimeColumn, row, listed ? outcome.entries[entry].time : QString());
  }
  return outcome;
}

void UnitCheckPress::CUgridDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect) const {
  const QRect widened = Rect.adjusted(-WidenedLeft, 0, 0, 0);
  QColor background = canvas.brush().color();  // the grid's own colour for the header
  if (ARow == 0) {
    canvas.setPen(QColor(GreyColor));
  } else {
    background = QColor(ARow % 2 == 1 ? OddRowColor : EvenRowColor);
    canvas.setPen(Qt::black);
  }
  canvas.fillRect(widened, background);
  const QString text = grid_.cell(ACol, ARow);
  const QFontMetrics metrics(canvas.font());
  const int left = widened.left() + (widened.width() - metrics.horizontalAdvance(text)) / 2;
  const int top = widened.top() + (widened.height() - metrics.height()) / 2;
  // drawText takes the baseline, not the top: in a cell 24 high, a font of height 16 and ascent 13
  // starts 4 down and is drawn at 17.
  canvas.drawText(QPoint(left, top + metrics.ascent()), text);
}
