/*
 * Writes a single cell inside a reader session and turns the result into a CardOutcome. A busy
 * reader or one that does not open ends the operation before the write.
 */
#include "setup/active_mode.h"

#include "cards/card_cells.h"
#include "reader/reader_link.h"
#include "setup/operation_names.h"

namespace {
constexpr int ActiveModeCell = 0x04;
const QString ActiveModeOn = QStringLiteral("05020000");
const QString ActiveModeOff = QStringLiteral("03030303");
}  // namespace

CardOutcome ActiveMode::SAactONClick(const QObject* Sender) {
  const bool on = Sender == onButton_;
  const QString kind = on ? OperationKind::ActiveOn : OperationKind::ActiveOff;
  const CardOutcome named = namedOutcome(operationCaption(kind), kind);
  ReaderSession session(reader_);
  if (session.refused()) return readerBusyOutcome(named);
  // First and last cell are the same, so one cell is planned and no progress is reported.
  CellRun run(named, cells_, ActiveModeCell, ActiveModeCell, {});
  if (!reader_.readerOpened()) return run.noReader();
  const bool written = run.write(ActiveModeCell, on ? ActiveModeOn : ActiveModeOff, Sender);
  session.close();
  if (written) reader_.ReaderBeep();
  // With only one cell in the run, a failed write makes rewritten() say "No cell rewritten".
  return run.outcome(written ? Phrase() : run.rewritten());
}
