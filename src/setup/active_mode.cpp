#include "setup/active_mode.h"

#include "cards/card_cells.h"
#include "reader/reader_link.h"

namespace {
constexpr int ActiveModeCell = 0x04;
const QString ActiveModeOn = QStringLiteral("05020000");
const QString ActiveModeOff = QStringLiteral("03030303");
}  // namespace

CardOutcome ActiveMode::SAactONClick(const QObject* Sender) {
  const bool on = Sender == onButton_;
  const CardOutcome named = on ? namedOutcome(QStringLiteral("Active Mode On"), QStringLiteral("active-on"))
                               : namedOutcome(QStringLiteral("Active Mode Off"), QStringLiteral("active-off"));
  ReaderSession session(reader_);
  if (session.refused()) return readerBusyOutcome(named);
  CellRun run(named, cells_, ActiveModeCell, ActiveModeCell, {});
  if (!reader_.readerOpened()) return run.noReader();
  const bool written = run.write(ActiveModeCell, on ? ActiveModeOn : ActiveModeOff, Sender);
  session.close();
  if (written) reader_.ReaderBeep();
  return run.outcome(written ? QString() : run.rewritten());
}
