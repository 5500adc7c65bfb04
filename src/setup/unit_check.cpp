/*
 * A check runs as one reader session: the value of cell 04 sets how far to read, and each log cell
 * that is not empty goes first to the run's record and then, while rows are left, to the grid. The
 * run is planned as cell 04 alone and planned again once the end of the log is known. The painting
 * is called apart from this and takes its texts from the same grid, so it needs neither the reader
 * nor the card.
 */
#include "setup/unit_check.h"

#include <QPainter>
#include <algorithm>

#include "cards/card_cells.h"
#include "cards/confirmed_reads.h"
#include "widgets/colors.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"
#include "reader/reader_link.h"
#include "setup/card_texts.h"
#include "reader/unit_codes.h"
#include "setup/operation_names.h"

namespace {
// The cell that holds the number of the last log cell, not a log cell itself.
constexpr int LastLogCell = 0x04;
constexpr int FirstLogCell = 0x05;
constexpr int NumberColumn = 0;
constexpr int TimeColumn = 1;
constexpr int WidenedLeft = 4;
constexpr QRgb OddRowColor = qRgb(255, 255, 255);
constexpr QRgb EvenRowColor = qRgb(192, 220, 192);  // money green
}  // namespace

QString unitNumberText(int code, const QString& startCaption, const QString& finishCaption) {
  if (code == StartCode) return startCaption;
  if (code == FinishCode) return finishCaption;
  return QString::number(code);
}


CardOutcome UnitCheck::CheckUClick(const QObject* Sender) {
  const CardOutcome named = namedOutcome(operationCaption(OperationKind::Check), OperationKind::Check);
  ReaderSession session(reader_);
  // A refused session returns before the rows are emptied, so the list of an earlier check stays;
  // without a reader, further down, they are already empty.
  if (session.refused()) return readerBusyOutcome(named);
  StringGrid& grid = *controls_.CUgrid;
  for (int row = 1; row < grid.rowCount(); ++row) {
    grid.setCell(NumberColumn, row, QString());
    grid.setCell(TimeColumn, row, QString());
  }
  CellRun run(named, cells_, LastLogCell, LastLogCell, report_);
  if (!reader_.readerOpened()) return run.noReader();
  int entries = 0;
  ConfirmedReads reads(cells_, Sender);
  bool read = run.read(LastLogCell, reads);
  if (read) {
    // Hides the outcome of the same name inside this block. With 07 here the loop reads cells 05,
    // 06 and 07.
    const int named = HexByteValue(cells_.registers().ValueRead.text());
    // A log cell past the card's end can only come from a corrupt log: what the card has is read.
    const int last = std::min(named, CardCellCount - 1);
    // A log that ends before cell 05 leaves the plan at cell 04, which is already read, and the
    // loop reads nothing.
    run.replan(std::max(last, LastLogCell));
    for (int cell = FirstLogCell; cell <= last; ++cell) {
      read = run.read(cell, reads);
      if (!read) break;
      const QString value = cells_.registers().ValueRead.text();
      const int code = HexByteValue(value);
      if (code == EmptyEntryCode) continue;
      // Records name the roles in English, whatever the buttons say.
      run.addEntry(unitNumberText(code, QStringLiteral("Start"), QStringLiteral("Finish")) + QLatin1Char(' ') +
                   unitTimeText(value));
      // Entries past the grid's last row are read but not listed.
      const int row = entries + 1;
      if (row < grid.rowCount()) {
        grid.setCell(NumberColumn, row,
                     unitNumberText(code, controls_.SAstart->caption(), controls_.SAfinish->caption()));
        grid.setCell(TimeColumn, row, unitTimeText(value));
      }
      // Empty entries do not get here, so the rows have no gaps: with 05 and 07 used and 06 empty,
      // rows 1 and 2 are filled.
      ++entries;
    }
    // Tested only after the loop, so a read that failed on the way keeps its own failure.
    if (read && named > last)
      read = run.stop(LastLogCell,
                      phrase("UnitCheck", "cell %1 names log cell %2, past the card's last cell %3")
                          .arg(hexText(LastLogCell, 2), hexText(named, 2), hexText(last, 2)));
  }
  session.close();
  if (read) reader_.ReaderBeep();
  return run.outcome(entries == 1 ? phrase("UnitCheck", "1 entry listed")
                                  : phrase("UnitCheck", "%1 entries listed").arg(QString::number(entries)));
}

void UnitCheck::CUgridDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect) const {
  const QRect widened = Rect.adjusted(-WidenedLeft, 0, 0, 0);
  QColor background = canvas.brush().color();  // the grid's own colour for the header
  if (ARow == 0) {
    canvas.setPen(QColor(GreyColor));
  } else {
    background = QColor(ARow % 2 == 1 ? OddRowColor : EvenRowColor);
    canvas.setPen(Qt::black);
  }
  canvas.fillRect(widened, background);
  const QString text = controls_.CUgrid->cell(ACol, ARow);
  const QFontMetrics metrics(canvas.font());
  // A cell at 100, 60 wide, is widened to 96 and 64; a text 30 wide then starts at 96 + 17 = 113.
  const int left = widened.left() + (widened.width() - metrics.horizontalAdvance(text)) / 2;
  const int top = widened.top() + (widened.height() - metrics.height()) / 2;
  // drawText takes the baseline at a point, hence the ascent added to the top.
  canvas.drawText(QPoint(left, top + metrics.ascent()), text);
}
