#include "setup/active_mode.h"

#include "cards/card_cells.h"
#include "reader/reader_link.h"

namespace {
const QString ActiveModeCell = QStringLiteral("04");
const QString ActiveModeOn = QStringLiteral("05020000");
const QString ActiveModeOff = QStringLiteral("03030303");
}  // namespace

bool ActiveMode::SAactONClick(const QObject* Sender) {
  ReaderSession session(reader_);
  if (session.refused()) return false;
  CellRegisters& registers = cells_.registers();
  registers.CellToWrite.setText(ActiveModeCell);
  registers.CellToRead.setText(ActiveModeCell);
  registers.ValueToWrite.setText(Sender == onButton_ ? ActiveModeOn : ActiveModeOff);
  cells_.SimpleWriteClick(Sender);
  cells_.SimpleReadClick(Sender);
  session.close();
  const bool written = registers.ValueRead.text() == registers.ValueToWrite.text();
  if (written) reader_.ReaderBeep();
  return written;
}
