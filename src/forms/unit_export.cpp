/*
 * Turns the filled rows of the result grid into tab-separated lines and hands them to the
 * clipboard or to a file, depending on which control sent the click. The text is made before the
 * sender is looked at, so both targets get the same lines. On the file path a cancelled dialog, a
 * refused path or a failed write ends the press before an editor is started.
 */
#include "forms/unit_export.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include "operations/unit_log.h"
#include "widgets/message_box.h"
#include "widgets/save_dialog.h"
#include "widgets/string_grid.h"
#include "os/text_editor.h"
#include "os/whole_file.h"
#include "os/time_of_day.h"

namespace {
constexpr int NumberColumn = 0;
constexpr int TimeColumn = 1;
}  // namespace

UnitExport::UnitExport(UnitExportControls controls) : controls_(controls) {
  controls_.SaveDialog2->setProposedName(
      [] { return proposedUnitLogFileName(QDate::currentDate(), currentTimeOfDay()); });
}

QStringList UnitExport::usedRows() const {
  const StringGrid& grid = *controls_.CUgrid;
  QStringList lines;
  // Row 0 holds the headings. An empty number skips its row without ending the list: with rows 1
  // and 3 filled, two lines result.
  for (int row = 1; row < grid.rowCount(); ++row) {
    if (grid.cell(NumberColumn, row).isEmpty()) continue;
    lines << grid.cell(NumberColumn, row) + QLatin1Char('\t') + grid.cell(TimeColumn, row);
  }
  return lines;
}

void UnitExport::CopyCUgridClick(const QObject* Sender) {
  const QStringList lines = usedRows();
  QPlainTextEdit& buffer = *controls_.Memo2;
  buffer.clear();
  for (const QString& line : lines) buffer.appendPlainText(line);
  buffer.selectAll();
  const QByteArray text = exportText(lines);
  if (Sender == controls_.CopyCUgrid) {
    QGuiApplication::clipboard()->setText(QString::fromLocal8Bit(text));
    if (controls_.tell)
      controls_.tell(lines.size() == 1 ? tr("1 line copied") : tr("%1 lines copied").arg(lines.size()));
    return;
  }
  saveToFile(text);
}

void UnitExport::saveToFile(const QByteArray& text) {
  SaveDialog& dialog = *controls_.SaveDialog2;
  if (!dialog.execute(controls_.window)) return;
  const QString path = dialog.fileName();
  // A refusal fills the same error text as a failed write, so it keeps saveWholeFile from being
  // called and supplies the message's reason.
  QString error = refusedTarget_ ? refusedTarget_(path) : QString();
  // A folder where no new file may be made, but whose file may be replaced, is written in place.
  if (!error.isEmpty() || !saveWholeFile(path, text, &error, InPlace::WhereTheFolderTakesNoNewFile)) {
    showMessage(controls_.window,
                tr("The list could not be saved to %1: %2.").arg(QDir::toNativeSeparators(path), error));
    return;
  }
  QWidget* window = controls_.window;
  // Holds copies of window and path, since it may run after this method has returned.
  const auto noEditor = [window, path] {
    showMessage(window, tr("The list was saved to %1, but no text editor could be started (%2).")
                            .arg(QDir::toNativeSeparators(path), textEditorProgram()));
  };
  // An editor that fails soon after its start is told like one that cannot be started; the window goes
  // on meanwhile.
  if (!openInTextEditor(path, window, noEditor)) noEditor();
}
