#include "forms/journal_view.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include "forms/outcome_sign.h"
#include "operations/operation_names.h"
#include "os/file_status.h"
#include "os/time_of_day.h"
#include "os/whole_file.h"
#include "widgets/colors.h"
#include "widgets/cell_text.h"
#include "widgets/message_box.h"
#include "widgets/panel.h"
#include "widgets/row_drag.h"
#include "widgets/save_dialog.h"
#include "widgets/string_grid.h"

namespace {
enum Column { TimeColumn, OperationColumn, UnitColumn, ResultColumn, ReasonColumn };
// The background of the line shown whole under the list.
constexpr QRgb TouchedLineColor = qRgb(0xCC, 0xE0, 0xF8);

// The result in the window's language; the file keeps it in English. Any other word shows as the file
// has it.
QString resultCaption(const QString& result) {
  if (result == JournalResult::Ok) return JournalView::tr("ok");
  if (result == JournalResult::Failed) return JournalView::tr("failed");
  if (result == JournalResult::Refused) return JournalView::tr("refused");
  return result;
}

}  // namespace

QStringList JournalView::resultCaptions() {
  return {resultCaption(JournalResult::Ok), resultCaption(JournalResult::Failed),
          resultCaption(JournalResult::Refused)};
}


namespace {
bool onVirtualReader(const JournalEntry& entry) {
  return entry.reader.startsWith(QLatin1String("virtual"));
}

// A press on a real reader names it ("hid", "serial /dev/ttyUSB0"); one that found no reader names none.
bool onRealReader(const JournalEntry& entry) {
  return !entry.reader.isEmpty() && !onVirtualReader(entry);
}

bool failedOrRefused(const JournalEntry& entry) {
  return entry.result == JournalResult::Failed || entry.result == JournalResult::Refused;
}

// The units whose setting succeeded on the reader kind the program runs with, each once in the order
// first set; or that the day has no press, or no unit set.
QString unitsSetText(const std::vector<JournalLine>& oldestFirst, bool virtualReader, QDate day) {
  if (oldestFirst.empty()) return JournalView::tr("No presses recorded on %1").arg(day.toString(Qt::ISODate));
  static const QStringList roles = {OperationKind::Control, OperationKind::Clearing, OperationKind::Start,
                                    OperationKind::Finish};
  QStringList units;
  for (const JournalLine& line : oldestFirst) {
    if (!line.entry) continue;
    const JournalEntry& entry = *line.entry;
    if (virtualReader ? !onVirtualReader(entry) : !onRealReader(entry)) continue;
    if (!roles.contains(entry.operation) || entry.result != JournalResult::Ok) continue;
    const QString unit = entry.operation == OperationKind::Control ? entry.unit : operationCaption(entry.operation);
    if (!units.contains(unit)) units << unit;
  }
  if (units.isEmpty())
    return virtualReader ? JournalView::tr("No unit set on the virtual reader")
                         : JournalView::tr("No unit set on a real reader");
  QString text =
      virtualReader ? JournalView::tr("Units set on the virtual reader: ") : JournalView::tr("Units set: ");
  for (const QString& unit : units)
    text += QStringLiteral("<span style=\"color:%1\">%2</span>&nbsp;&nbsp; ")
                .arg(QColor(SuccessColor).name(), unit.toHtmlEscaped());
  return text;
}

// The line under the list: the touched line, or the hint in grey.
void showWholeLine(QLabel& label, const QString& text, bool hint) {
  QPalette colors = label.palette();
  colors.setColor(QPalette::WindowText,
                  hint ? QColor(GreyColor) : label.parentWidget()->palette().color(QPalette::WindowText));
  label.setPalette(colors);
  label.setText(text);
}
}  // namespace

JournalView::JournalView(JournalPageControls controls) : QObject(controls.window), controls_(controls) {
  StringGrid& grid = *controls_.JournalGrid;
  const QStringList headings = {tr("Time"), tr("Operation"), tr("Unit / number"), tr("Result"), tr("Reason")};
  for (int col = 0; col < headings.size(); ++col) grid.setCell(col, 0, headings[col]);
  // A file's text, never markup.
  controls_.JournalLine->setTextFormat(Qt::PlainText);
  controls_.SaveDialog3->setProposedName([this] { return journalFileName(day_); });

  // The grid's own selection is not used: the page marks the line it shows whole.
  scrollRowsByDragging(&grid, [this](QPoint at) { touchRow(rowAt(at)); });
}

JournalView::~JournalView() = default;

// No file without a folder: a bare name would be looked for in whatever folder the program runs in.
QString JournalView::dayFile() const {
  if (folder_.isEmpty()) return {};
  return QDir(folder_).filePath(journalFileName(day_));
}

void JournalView::showDay(QDate day) {
  day_ = day;
  controls_.JournalDay->setText(day_.toString(Qt::ISODate));
  controls_.NextDay->setEnabled(day_ < currentDateTime().date());
  if (folder_.isEmpty()) {
    reads_.drop();
    showLines({{}, false, tr("The journal is not kept")});
    emit dayShown();
    return;
  }
  showLines({});
  controls_.JournalUnits->setText(tr("Reading the journal..."));
  reads_.start(dayFile(), [this](const JournalDay& lines) {
    showLines(lines);
    emit dayShown();
  });
}

void JournalView::NextDayClick() {
  if (day_ < currentDateTime().date()) showDay(day_.addDays(1));
}

void JournalView::showLines(const JournalDay& read) {
  QString units =
      read.error.isEmpty() ? unitsSetText(read.lines, onVirtualReader_, day_) : read.error.toHtmlEscaped();
  if (read.earlierLinesLeftOut)
    units += QStringLiteral("<br>") + tr("Only the day's last %1 lines are shown.").arg(JournalReadLines);
  controls_.JournalUnits->setText(units);
  shown_.assign(read.lines.rbegin(), read.lines.rend());
  touched_ = 0;
  showWholeLine(*controls_.JournalLine, shown_.empty() ? QString() : tr("Touch a line to read it whole."),
                true);
  StringGrid& grid = *controls_.JournalGrid;
  grid.setRowCount(1 + int(shown_.size()));
  for (int row = 1; row < grid.rowCount(); ++row) {
    const JournalLine& line = shown_[row - 1];
    if (!line.entry) {
      // Kept as the file holds it, for the operator to read.
      for (int col = TimeColumn; col < ReasonColumn; ++col) grid.setCell(col, row, {});
      grid.setCell(OperationColumn, row, tr("unreadable line"));
      grid.setCell(ReasonColumn, row, line.text);
      continue;
    }
    const JournalEntry& entry = *line.entry;
    grid.setCell(TimeColumn, row, entry.time.time().toString(QStringLiteral("HH:mm:ss")));
    grid.setCell(OperationColumn, row, operationCaption(entry.operation));
    grid.setCell(UnitColumn, row, entry.unit);
    grid.setCell(ResultColumn, row, resultCaption(entry.result));
    grid.setCell(ReasonColumn, row, entry.reason);
  }
}

void JournalView::touchRow(int row) {
  if (row < 1 || row > int(shown_.size())) return;
  touched_ = row;
  showWholeLine(*controls_.JournalLine, shown_[row - 1].text, false);
  controls_.JournalGrid->viewport()->update();
}

// The grid's row of the line at `point` in the viewport, or 0 where there is none.
int JournalView::rowAt(QPoint point) const {
  const StringGrid& grid = *controls_.JournalGrid;
  if (!grid.viewport()->rect().contains(point)) return 0;
  for (int row = 1 + grid.verticalScrollBar()->value(); row < grid.rowCount(); ++row) {
    const QRect rect = grid.cellRect(TimeColumn, row);
    if (rect.isEmpty()) break;
    if (point.y() >= rect.top() && point.y() <= rect.bottom()) return row;
  }
  return 0;
}

QString JournalView::refusedTarget(const QString& path) const {
  if (folder_.isEmpty() || !isJournalDayFile(path, folder_)) return {};
  // Worded to complete the "could not be saved" message of SaveJournalClick, hence no capital and
  // no full stop.
  return tr("it is a day's file of the preparation journal");
}

void JournalView::paintCell(QPainter& canvas, int col, int row, const QRect& rect) const {
  if (row == 0) return;
  const StringGrid& grid = *controls_.JournalGrid;
  QColor pen = grid.palette().color(QPalette::Text);
  if (row - 1 < int(shown_.size())) {
    const JournalLine& line = shown_[row - 1];
    if (!line.entry || failedOrRefused(*line.entry))
      pen = QColor(FailureColor);
    else if (onVirtualReader(*line.entry))
      pen = QColor(GreyColor);
  }
  canvas.fillRect(rect, row == touched_ ? QColor(TouchedLineColor) : grid.palette().color(QPalette::Base));
  canvas.setPen(pen);
  drawCellText(canvas, rect, grid.cell(col, row));
}

void JournalView::SaveJournalClick() {
  QFile file(dayFile());
  // Only a regular file: opening a named pipe would wait for a writer for ever.
  if (fileStatus(file.fileName()).kind != FileStatus::Kind::Regular || !file.open(QIODevice::ReadOnly)) {
    showMessage(controls_.window, tr("There is no journal for %1.").arg(day_.toString(Qt::ISODate)));
    return;
  }
  // Read before the dialog opens, so the copy holds the file as it was at the press, without lines
  // added while the operator chooses a name.
  const QByteArray bytes = file.readAll();
  SaveDialog& dialog = *controls_.SaveDialog3;
  if (!dialog.execute(controls_.window)) return;
  const QString path = dialog.fileName();
  // A refused target fills error, which skips the save and shows the refusal in the same message
  // as a failed write.
  QString error = refusedTarget(path);
  if (!error.isEmpty() || !saveWholeFile(path, bytes, &error, InPlace::WhereTheFolderTakesNoNewFile))
    showMessage(controls_.window, tr("The journal could not be saved to %1: %2.")
                                      .arg(QDir::toNativeSeparators(path), error));
}
