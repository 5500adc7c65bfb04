/*
 * Lists a card's unit log in one reader session. Cell 04 is read first because it names the last
 * log cell, which sets how far the loop from cell 05 goes. Each non-empty cell becomes an entry in
 * the run, and the run's outcome is built after the session is closed, whether or not the reads
 * succeeded.
 */
#include "operations/unit_check.h"

#include <algorithm>

#include "cards/card_cells.h"
#include "cards/confirmed_reads.h"
#include "operations/card_texts.h"
#include "operations/operation_names.h"
#include "reader/reader_link.h"
#include "reader/unit_codes.h"

namespace {
constexpr int LastLogCell = 0x04;
constexpr int FirstLogCell = 0x05;
}  // namespace

CardOutcome checkUnit(ReaderLink& reader, CardCells& cells, ProgressReport report) {
  const CardOutcome named = namedOutcome(operationCaption(OperationKind::Check), OperationKind::Check);
  ReaderSession session(reader);
  if (session.refused()) return readerBusyOutcome(named);
  // The run starts with cell 04 alone, since the log's length is not known until that cell has
  // been read.
  CellRun run(named, cells, LastLogCell, LastLogCell, std::move(report));
  if (!reader.readerOpened()) return run.noReader();
  int entries = 0;
  ConfirmedReads reads(cells, nullptr);
  bool read = run.read(LastLogCell, reads);
  if (read) {
    const int named = HexByteValue(cells.registers().ValueRead.text());
    // A log cell past the card's end can only come from a corrupt log: what the card has is read.
    const int last = std::min(named, CardCellCount - 1);
    // If cell 04 names 07, cells 05 to 07 follow. If it names 04 or less, the loop reads nothing
    // and the plan still covers cell 04.
    run.replan(std::max(last, LastLogCell));
    for (int cell = FirstLogCell; cell <= last; ++cell) {
      read = run.read(cell, reads);
      if (!read) break;
      const QString value = cells.registers().ValueRead.text();
      const int code = HexByteValue(value);
      if (code == EmptyEntryCode) continue;
      run.addEntry({code, unitTimeText(value)});
      ++entries;
    }
    // Reported only after the cells that exist were read, so their entries are kept; a read
    // failure keeps its own report.
    if (read && named > last)
      read =
          run.stop(LastLogCell, phrase("UnitCheck", "cell %1 names log cell %2, past the card's last cell %3")
                                    .arg(hexText(LastLogCell, 2), hexText(named, 2), hexText(last, 2)));
  }
  session.close();
  if (read) reader.ReaderBeep();
  return run.outcome(entries == 1 ? phrase("UnitCheck", "1 entry listed")
                                  : phrase("UnitCheck", "%1 entries listed").arg(QString::number(entries)));
}
