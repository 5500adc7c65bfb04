/*
 * Builds the units board from the imported courses and a day's journal lines, fills the grid with
 * it, paints its cells and saves it as CSV. showBoard starts the read, whose callback passes the
 * lines to showLines, which replaces board_ and then the grid's text. Painting and saving both
 * work from board_, so they follow the last read shown and not the journal as it stands at that
 * moment.
 */
#include "forms/units_board_view.h"

#include <QDir>
#include <QLabel>
#include <QPainter>

#include "board/board_csv.h"
#include "forms/clock_tick.h"
#include "forms/outcome_sign.h"
#include "journal/journal_entry.h"
#include "operations/operation_names.h"
#include "os/time_of_day.h"
#include "os/whole_file.h"
#include "reader/unit_codes.h"
#include "widgets/cell_text.h"
#include "widgets/colors.h"
#include "widgets/message_box.h"
#include "widgets/row_drag.h"
#include "widgets/save_dialog.h"
#include "widgets/string_grid.h"

namespace {
// The order is that of the headings set in the constructor; a column moved here must move there
// too.
enum Column { CodeColumn, SetColumn, CheckedColumn, VerdictColumn };

// The colour a green, amber or red verdict is painted on; a grey one's words.
QColor verdictColour(BoardColour colour) {
  switch (colour) {
    case BoardColour::Green:
      return QColor(SuccessColor);
    case BoardColour::Amber:
      return QColor(UnsyncedClockColor);
    case BoardColour::Red:
      return QColor(FailureColor);
    case BoardColour::Grey:
      break;
  }
  return QColor(GreyColor);
}

// A row's code in the window's language: the number, or the caption of the Start, Finish or Clearing
// button.
QString codeCaption(int code) {
  if (code == StartCode) return operationCaption(OperationKind::Start);
  if (code == FinishCode) return operationCaption(OperationKind::Finish);
  if (code == ClearingCode) return operationCaption(OperationKind::Clearing);
  return boardCodeText(code);
}
}  // namespace

// The courses are held by reference, so the caller's vector must outlive the view.
UnitsBoardView::UnitsBoardView(UnitsPageControls controls, const std::vector<ImportedCourse>& courses)
    : QObject(controls.window), controls_(controls), courses_(courses) {
  StringGrid& grid = *controls_.UnitsGrid;
  const QStringList headings = {tr("Code"), tr("Set"), tr("Checked"), tr("Verdict")};
  for (int col = 0; col < headings.size(); ++col) grid.setCell(col, 0, headings[col]);
  // A function instead of a finished text, so that the date is not fixed when the view is built.
  controls_.SaveDialog4->setProposedName([] {
    return QStringLiteral("units-%1.csv").arg(currentDateTime().date().toString(Qt::ISODate));
  });
  scrollRowsByDragging(&grid);
}

UnitsBoardView::~UnitsBoardView() = default;

void UnitsBoardView::showBoard() {
  // Without a folder the board is built from no journal lines, and boardShown() goes out before
  // this method returns.
  if (folder_.isEmpty()) {
    reads_.drop();
    showLines({});
    emit boardShown();
    return;
  }
  controls_.UnitsCount->setText(tr("Reading the journal..."));
  reads_.start(QDir(folder_).filePath(journalFileName(currentDateTime().date())), [this](const JournalDay& lines) {
    showLines(lines);
    emit boardShown();
  });
}

void UnitsBoardView::showLines(const JournalDay& read) {
  board_ = buildUnitBoard(courses_, read.lines, onVirtualReader_ ? BoardReaders::Virtual : BoardReaders::Real);
  QStringList top = {boardCountLine(board_).shown};
  if (board_.withoutCourses) top << boardWithoutCoursesNote().shown;
  // A read error is one more line under the count; the rows are still filled from the lines that
  // came with it.
  if (!read.error.isEmpty()) top << read.error;
  controls_.UnitsCount->setText(top.join('\n'));
  StringGrid& grid = *controls_.UnitsGrid;
  // One row more than the board has, for the headings: board row 0 is grid row 1, and an empty
  // board leaves the headings alone.
  grid.setRowCount(1 + int(board_.rows.size()));
  for (int row = 1; row < grid.rowCount(); ++row) {
    const BoardRow& shown = board_.rows[row - 1];
    grid.setCell(CodeColumn, row, codeCaption(shown.code));
    grid.setCell(SetColumn, row, shown.setTime);
    grid.setCell(CheckedColumn, row, shown.punchTime);
    grid.setCell(VerdictColumn, row, boardVerdictWords(shown.verdict).shown);
  }
  // The verdict's colour comes from board_ and not from the cell's text, so the whole view is
  // painted afresh.
  grid.viewport()->update();
}

void UnitsBoardView::paintCell(QPainter& canvas, int col, int row, const QRect& rect) const {
  // Leaves the headings and rows past the board untouched. With 3 board rows, grid row 3 reads
  // rows[2], while grid row 4 gives 3 >= 3 and returns.
  if (row == 0 || row - 1 >= int(board_.rows.size())) return;
  const StringGrid& grid = *controls_.UnitsGrid;
  const BoardColour colour = boardColour(board_.rows[row - 1].verdict);
  if (col == VerdictColumn && colour != BoardColour::Grey) {
    // One pixel stays free at the top and bottom, so that coloured verdicts in neighbouring rows
    // don't run together.
    canvas.fillRect(rect.adjusted(0, 1, 0, -1), verdictColour(colour));
    // Black reads better than white on amber.
    canvas.setPen(colour == BoardColour::Amber ? Qt::black : Qt::white);
  } else {
    canvas.fillRect(rect, grid.palette().color(QPalette::Base));
    // A grey verdict in grey words: the rows that need a look stand out.
    canvas.setPen(col == VerdictColumn ? verdictColour(colour) : grid.palette().color(QPalette::Text));
  }
  drawCellText(canvas, rect, grid.cell(col, row));
}

void UnitsBoardView::SaveUnitsClick() {
  // The bytes are made before the dialog opens: a read that ends while the operator chooses a file
  // may replace board_, but doesn't change what is saved.
  const QByteArray bytes = boardCsv(board_);
  SaveDialog& dialog = *controls_.SaveDialog4;
  if (!dialog.execute(controls_.window)) return;
  const QString path = dialog.fileName();
  QString error = refusedTarget_ ? refusedTarget_(path) : QString();
  if (!error.isEmpty() || !saveWholeFile(path, bytes, &error))
    showMessage(controls_.window, tr("The units board could not be saved to %1: %2.")
                                      .arg(QDir::toNativeSeparators(path), error));
}
