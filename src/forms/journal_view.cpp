#include "forms/journal_view.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>

#include "journal/journal_reader.h"
#include "platform/message_box.h"
#include "platform/save_dialog.h"
#include "platform/string_grid.h"
#include "platform/whole_file.h"
#include "setup/operation_names.h"

namespace {
enum Column { TimeColumn, OperationColumn, UnitColumn, ResultColumn, ReasonColumn };
constexpr int TextIndent = 4;
constexpr QRgb VirtualLineColor = qRgb(0x80, 0x80, 0x80);
constexpr QRgb SetColor = qRgb(0, 160, 0);
constexpr QRgb FailedColor = qRgb(200, 0, 0);

// The result in the window's language; the file keeps it in English. Any other word shows as the file
// has it.
QString resultCaption(const QString& result) {
  if (result == JournalResult::Ok) return JournalView::tr("ok");
  if (result == JournalResult::Failed) return JournalView::tr("failed");
  if (result == JournalResult::Refused) return JournalView::tr("refused");
  return result;
}

bool onVirtualReader(const JournalEntry& entry) {
  return entry.reader.startsWith(QLatin1String("virtual"));
}

// The units set on a real reader, each once in the order first set, with whether its last setting
// succeeded. A refused press set nothing.
QString unitsSetText(const std::vector<JournalEntry>& oldestFirst) {
  static const QStringList roles = {OperationKind::Control, OperationKind::Clearing, OperationKind::Start,
                                    OperationKind::Finish};
  QStringList units;
  QList<bool> succeeded;
  for (const JournalEntry& entry : oldestFirst) {
    if (onVirtualReader(entry) || !roles.contains(entry.operation) || entry.result == JournalResult::Refused)
      continue;
    const QString unit = entry.operation == OperationKind::Control ? entry.unit : operationCaption(entry.operation);
    qsizetype at = units.indexOf(unit);
    if (at < 0) {
      units << unit;
      succeeded << false;
      at = units.size() - 1;
    }
    succeeded[at] = entry.result == JournalResult::Ok;
  }
  if (units.isEmpty()) return JournalView::tr("No unit set on a real reader");
  QString text = JournalView::tr("Units set: ");
  for (qsizetype i = 0; i < units.size(); ++i)
    text += QStringLiteral("<span style=\"color:%1\">%2</span>&nbsp;&nbsp; ")
                .arg(QColor(succeeded[i] ? SetColor : FailedColor).name(), units[i].toHtmlEscaped());
  return text;
}
}  // namespace

JournalView::JournalView(JournalPageControls controls) : controls_(controls) {
  StringGrid& grid = *controls_.JournalGrid;
  const QStringList headings = {tr("Time"), tr("Operation"), tr("Unit / number"), tr("Result"), tr("Reason")};
  for (int col = 0; col < headings.size(); ++col) grid.setCell(col, 0, headings[col]);
}

// No file without a folder: a bare name would be looked for in whatever folder the program runs in.
QString JournalView::dayFile() const {
  if (folder_.isEmpty()) return {};
  return QDir(folder_).filePath(journalFileName(day_));
}

void JournalView::showDay(QDate day) {
  day_ = day;
  controls_.JournalDay->setText(day_.toString(Qt::ISODate));
  QString error;
  std::vector<JournalEntry> oldestFirst;
  if (folder_.isEmpty())
    error = tr("The journal is not kept");
  else
    oldestFirst = readJournal(dayFile(), &error);
  controls_.JournalUnits->setText(error.isEmpty() ? unitsSetText(oldestFirst) : error.toHtmlEscaped());
  shown_.assign(oldestFirst.rbegin(), oldestFirst.rend());
  StringGrid& grid = *controls_.JournalGrid;
  grid.setRowCount(1 + int(shown_.size()));
  for (int row = 1; row < grid.rowCount(); ++row) {
    const JournalEntry& entry = shown_[row - 1];
    grid.setCell(TimeColumn, row, entry.time.time().toString(QStringLiteral("HH:mm:ss")));
    grid.setCell(OperationColumn, row, operationCaption(entry.operation));
    grid.setCell(UnitColumn, row, entry.unit);
    grid.setCell(ResultColumn, row, resultCaption(entry.result));
    grid.setCell(ReasonColumn, row, entry.reason);
  }
}

void JournalView::paintCell(QPainter& canvas, int col, int row, const QRect& rect) const {
  if (row == 0) return;
  const bool grey = row - 1 < int(shown_.size()) && onVirtualReader(shown_[row - 1]);
  // No line is selected: each shows as the file holds it.
  canvas.fillRect(rect, controls_.JournalGrid->palette().color(QPalette::Base));
  canvas.setPen(grey ? QColor(VirtualLineColor) : controls_.JournalGrid->palette().color(QPalette::Text));
  const QRect inner = rect.adjusted(TextIndent, 0, -TextIndent, 0);
  const QString text = canvas.fontMetrics().elidedText(controls_.JournalGrid->cell(col, row), Qt::ElideRight,
                                                       inner.width());
  canvas.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void JournalView::SaveJournalClick() {
  QFile file(dayFile());
  if (!file.open(QIODevice::ReadOnly)) {
    showMessage(controls_.window, tr("There is no journal for %1.").arg(day_.toString(Qt::ISODate)));
    return;
  }
  const QByteArray bytes = file.readAll();
  SaveDialog& dialog = *controls_.SaveDialog3;
  if (!dialog.execute(controls_.window)) return;
  const QString path = dialog.fileName();
  QString error;
  if (!saveWholeFile(path, bytes, &error, InPlace::WhereTheFolderTakesNoNewFile))
    showMessage(controls_.window, tr("The journal could not be saved to %1: %2.")
                                      .arg(QDir::toNativeSeparators(path), error));
}
