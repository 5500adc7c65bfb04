#include "tools/check_timing.h"

#include <QElapsedTimer>

#include "forms/main_window.h"
#include "forms/reader_status_line.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"
#include "reader/reader_link.h"
#include "sim/reader_ports.h"
#include "tools/format_timing.h"

namespace {
// Cells 05 to 7D: one entry for every result row.
constexpr int LogEntries = 121;
constexpr int FirstLogCell = 0x05;
}  // namespace

std::optional<std::vector<CheckTiming>> timeChecks(VirtualReader::Kind kind, bool otherChecksum, int runs,
                                                   QString* error, const std::vector<ReaderFault>& faults) {
  ReaderPortOptions options;
  options.reader = virtualReaderKind(kind);
  options.faults = faults;
  const std::unique_ptr<ReaderPorts> ports = ReaderPorts::create(options, error);
  if (!ports) return std::nullopt;
  VirtualReader& reader = *ports->virtualReader();
  VirtualCard& card = reader.card();
  const int lastLogCell = FirstLogCell + LogEntries - 1;
  card.write(0x04, {std::uint8_t(lastLogCell), 0, 0, 0});
  for (int cell = FirstLogCell; cell <= lastLogCell; ++cell)
    card.write(cell, {std::uint8_t(cell), 0x10, 0x20, std::uint8_t(cell % 60)});
  if (otherChecksum) reader.responder().useOtherChecksum();

  int computerBeeps = 0;
  ReaderLink link(ports->hid(), ports->d2xx(), [&computerBeeps] { ++computerBeeps; });
  // The HID reader's beep waits its 200 ms with the connection open: no part of reading the log.
  link.WaitTimer.setInterval(0);
  TForm1 form(link);
  if (!showHardwareSetup(form, error)) return std::nullopt;

  // One Check: nothing when it listed the whole log and gave the confirmation beep, otherwise how far it
  // got.
  const auto check = [&](CheckTiming* timing) -> QString {
    const int exchanges = reader.responder().exchangeCount();
    const int beeps = reader.beepCount() + computerBeeps;
    const std::chrono::nanoseconds waited = reader.lineWaitTime();
    QElapsedTimer timer;
    timer.start();
    pressButton(form.CheckU);
    timing->pressMs = double(timer.nsecsElapsed()) / 1e6;
    timing->floorMs = double((reader.lineWaitTime() - waited).count()) / 1e6;
    timing->exchanges = reader.responder().exchangeCount() - exchanges;
    timing->entries = 0;
    while (timing->entries < LogEntries && !form.CUgrid->cell(0, timing->entries + 1).isEmpty())
      ++timing->entries;
    if (timing->entries == LogEntries && reader.beepCount() + computerBeeps == beeps + 1) return {};
    return QStringLiteral("the Check listed %1 entries in %2 exchanges: %3")
        .arg(timing->entries)
        .arg(timing->exchanges)
        .arg(form.StatusLine->toolTip());
  };
  // The untimed press only warms up: whether it succeeds does not matter.
  CheckTiming untimed;
  check(&untimed);
  reader.setLineTiming(HidReportTime, SerialBaudRate);
  std::vector<CheckTiming> timings(static_cast<std::size_t>(runs));
  for (CheckTiming& timing : timings) timing.failure = check(&timing);
  return timings;
}
