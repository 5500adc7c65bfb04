/*
 * Shows one day of the journal and copies that day's file elsewhere. showDay starts a thread that
 * reads the file, and the result comes back as a queued call to the view's own thread, where
 * showLines fills the label, shown_ and the grid. The counter reads_ ties each result to its
 * request, so a late one is dropped. paintCell later looks up shown_ by row to choose the colour,
 * which is why the grid rows and shown_ must keep the same order.
 */
#include "forms/journal_view.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QThread>

#include "os/file_status.h"
#include "widgets/message_box.h"
#include "widgets/save_dialog.h"
#include "widgets/string_grid.h"
#include "os/whole_file.h"
#include "operations/operation_names.h"

namespace {
// The order matches the headings set in the constructor. ReasonColumn has to stay last: showLines
// blanks the columns before it for an unreadable line.
enum Column { TimeColumn, OperationColumn, UnitColumn, ResultColumn, ReasonColumn };
constexpr int TextIndent = 4;
constexpr QRgb VirtualLineColor = qRgb(0x80, 0x80, 0x80);
constexpr QRgb SetColor = qRgb(0, 160, 0);
constexpr QRgb FailedColor = qRgb(200, 0, 0);
constexpr QRgb UnreadableLineColor = FailedColor;

// The result in the window's language; the file keeps it in English. Any other word shows as the file
// has it.
QString resultCaption(const QString& result) {
  if (result == JournalResult::Ok) return JournalView::tr("ok");
  if (result == JournalResult::Failed) return JournalView::tr("failed");
  if (result == JournalResult::Refused) return JournalView::tr("refused");
  return result;
}

// False for an unreadable line too, so callers that need an entry test for it themselves.
bool onVirtualReader(const JournalLine& line) {
  return line.entry && line.entry->reader.startsWith(QLatin1String("virtual"));
}

// The units set on a real reader, each once in the order first set, with whether its last setting
// succeeded. A refused press set nothing.
QString unitsSetText(const std::vector<JournalLine>& oldestFirst) {
  static const QStringList roles = {OperationKind::Control, OperationKind::Clearing, OperationKind::Start,
                                    OperationKind::Finish};
  QStringList units;
  QList<bool> succeeded;
  for (const JournalLine& line : oldestFirst) {
    if (!line.entry || onVirtualReader(line)) continue;
    const JournalEntry& entry = *line.entry;
    if (!roles.contains(entry.operation) || entry.result == JournalResult::Refused) continue;
    // Control units are told apart by their own unit text; the other roles count as one unit each,
    // named by the operation.
    const QString unit = entry.operation == OperationKind::Control ? entry.unit : operationCaption(entry.operation);
    qsizetype at = units.indexOf(unit);
    if (at < 0) {
      units << unit;
      // Keeps the two lists the same length; the value is replaced just below. A unit set ok and
      // later failed keeps its first place but ends up red.
      succeeded << false;
      at = units.size() - 1;
    }
    succeeded[at] = entry.result == JournalResult::Ok;
  }
  if (units.isEmpty()) return JournalView::tr("No unit set on a real reader");
  QString text = JournalView::tr("Units set: ");
  // Both values go into one arg() call, so a "%1" inside a unit's text is not taken for a
  // placeholder.
  for (qsizetype i = 0; i < units.size(); ++i)
    text += QStringLiteral("<span style=\"color:%1\">%2</span>&nbsp;&nbsp; ")
                .arg(QColor(succeeded[i] ? SetColor : FailedColor).name(), units[i].toHtmlEscaped());
  return text;
}
}  // namespace

JournalView::JournalView(JournalPageControls controls) : QObject(controls.window), controls_(controls) {
  StringGrid& grid = *controls_.JournalGrid;
  const QStringList headings = {tr("Time"), tr("Operation"), tr("Unit / number"), tr("Result"), tr("Reason")};
  for (int col = 0; col < headings.size(); ++col) grid.setCell(col, 0, headings[col]);
}

// The reading threads use this object and are its children. Waiting keeps it alive until they have
// posted their results, and keeps QThread from being destroyed while still running.
JournalView::~JournalView() {
  for (QThread* read : findChildren<QThread*>()) read->wait();
}

// No file without a folder: a bare name would be looked for in whatever folder the program runs in.
QString JournalView::dayFile() const {
  if (folder_.isEmpty()) return {};
  return QDir(folder_).filePath(journalFileName(day_));
}

void JournalView::showDay(QDate day) {
  day_ = day;
  controls_.JournalDay->setText(day_.toString(Qt::ISODate));
  // Counted before the folder is checked, so that a read still under way cannot overwrite the "not
  // kept" message either.
  const quint64 read = ++reads_;
  if (folder_.isEmpty()) {
    showLines({{}, false, tr("The journal is not kept")});
    emit dayShown();
    return;
  }
  showLines({});
  // Has to follow showLines({}), which empties the grid but also writes its own text to this
  // label.
  controls_.JournalUnits->setText(tr("Reading the journal..."));
  // The path is worked out here, on the caller's thread, so the reading thread never touches
  // folder_ or day_.
  QThread* reading = QThread::create([this, read, path = dayFile()] {
    JournalDay lines = readJournal(path);
    QMetaObject::invokeMethod(
        this,
        [this, read, lines = std::move(lines)] {
          // Runs on the view's thread, so reads_ needs no lock. With reads 5 and 6 under way, the
          // result of 5 is dropped whether it comes before or after that of 6.
          if (read == reads_) {
            showLines(lines);
            emit dayShown();
          }
        },
        Qt::QueuedConnection);
  });
  reading->setParent(this);
  connect(reading, &QThread::finished, reading, &QObject::deleteLater);
  reading->start();
}

void JournalView::showLines(const JournalDay& read) {
  // The label's text carries markup, so an error message is escaped before it goes in.
  QString units = read.error.isEmpty() ? unitsSetText(read.lines) : read.error.toHtmlEscaped();
  if (read.earlierLinesLeftOut)
    units += QStringLiteral("<br>") + tr("Only the day's last %1 lines are shown.").arg(JournalReadLines);
  controls_.JournalUnits->setText(units);
  // Reversed to put the newest line first; from here on grid row r stands for shown_[r - 1].
  // Filled before the grid is resized, so that a repaint finds the new lines.
  shown_.assign(read.lines.rbegin(), read.lines.rend());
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

QString JournalView::refusedTarget(const QString& path) const {
  if (folder_.isEmpty() || !isJournalDayFile(path, folder_)) return {};
  // Worded to complete the "could not be saved" message of SaveJournalClick, hence no capital and
  // no full stop.
  return tr("it is a day's file of the preparation journal");
}

void JournalView::paintCell(QPainter& canvas, int col, int row, const QRect& rect) const {
  if (row == 0) return;
  QColor pen = controls_.JournalGrid->palette().color(QPalette::Text);
  // A row with no line behind it keeps the normal text colour.
  if (row - 1 < int(shown_.size())) {
    const JournalLine& line = shown_[row - 1];
    if (!line.entry)
      pen = QColor(UnreadableLineColor);
    else if (onVirtualReader(line))
      pen = QColor(VirtualLineColor);
  }
  // No line is selected: each shows as the file holds it.
  canvas.fillRect(rect, controls_.JournalGrid->palette().color(QPalette::Base));
  canvas.setPen(pen);
  // Indented on both sides: a cell 100 pixels wide leaves 92 for the text, and a longer one is cut
  // with an ellipsis.
  const QRect inner = rect.adjusted(TextIndent, 0, -TextIndent, 0);
  const QString text = canvas.fontMetrics().elidedText(controls_.JournalGrid->cell(col, row), Qt::ElideRight,
                                                       inner.width());
  canvas.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text);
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
