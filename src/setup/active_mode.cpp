#include "setup/active_mode.h"

#include "cards/card_cells.h"
#include "reader/reader_link.h"

namespace {
constexpr int ActiveModeCell = 0x04;
const QString ActiveModeOn = QStringLiteral("05020000");
const QString ActiveModeOff = QStringLiteral("03030303");
}  // namespace

bool ActiveMode::SAactONClick(const QObject* Sender) {
  ReaderSession session(reader_);
  if (session.refused()) return false;
  const bool written =
      cells_.writeAndReadBack(ActiveModeCell, Sender == onButton_ ? ActiveModeOn : ActiveModeOff, Sender);
  session.close();
  if (written) reader_.ReaderBeep();
  return written;
}
