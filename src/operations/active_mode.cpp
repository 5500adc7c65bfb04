/*
 * Runs a one-cell operation: it takes the reader session, writes one of two fixed values through a
 * CellRun and turns the run into an outcome. A busy reader ends it before a run exists, an
 * unopened one before the write.
 */
#include "operations/active_mode.h"

#include "cards/card_cells.h"
#include "operations/operation_names.h"
#include "reader/reader_link.h"

namespace {
constexpr int ActiveModeCell = 0x04;
const QString ActiveModeOn = QStringLiteral("05020000");
const QString ActiveModeOff = QStringLiteral("03030303");
}  // namespace

CardOutcome setActiveMode(ReaderLink& reader, CardCells& cells, bool on) {
  const QString kind = on ? OperationKind::ActiveOn : OperationKind::ActiveOff;
  const CardOutcome named = namedOutcome(operationCaption(kind), kind);
  ReaderSession session(reader);
  if (session.refused()) return readerBusyOutcome(named);
  CellRun run(named, cells, ActiveModeCell, ActiveModeCell, {});
  if (!reader.readerOpened()) return run.noReader();
  const bool written = run.write(ActiveModeCell, on ? ActiveModeOn : ActiveModeOff);
  session.close();
  if (written) reader.ReaderBeep();
  // On success the phrase is empty; after a failed write it is "No cell rewritten", since this was
  // the only cell.
  return run.outcome(written ? Phrase() : run.rewritten());
}
