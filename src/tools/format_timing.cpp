#include "tools/format_timing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>
#include <functional>

#include "forms/main_window.h"
#include "widgets/panel.h"
#include "reader/reader_link.h"
#include "reader/transport/forwarding_ports.h"
#include "sim/reader_ports.h"

namespace {
constexpr int ShowTimeoutMs = 10000;

// The HID port the window is given, telling when a report has been written and when a device is closed.
class TimedHidPort : public ForwardingHidPort {
 public:
  TimedHidPort(HidPort& port, std::function<void()> wrote, std::function<void()> closed)
      : ForwardingHidPort(port), wrote_(std::move(wrote)), closed_(std::move(closed)) {}
  int write(Device device, const std::uint8_t* data, std::size_t length) override {
    const int written = ForwardingHidPort::write(device, data, length);
    wrote_();
    return written;
  }
  void close(Device device) override {
    ForwardingHidPort::close(device);
    closed_();
  }

 private:
  std::function<void()> wrote_;
  std::function<void()> closed_;
};

double ms(std::chrono::nanoseconds time) {
  return double(time.count()) / 1e6;
}
}  // namespace

void pressButton(QWidget* button) {
  const QPointF at = QRectF(button->rect()).center();
  const QPointF global = button->mapToGlobal(at);
  QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(button, &down);
  QCoreApplication::sendEvent(button, &up);
}

bool showHardwareSetup(TForm1& form, QString* error) {
  form.show();
  form.ShowPage(form.HardwareSetupPage);
  // The columns get their widths from the re-layout that follows the first showing.
  const QDeadlineTimer shown(ShowTimeoutMs);
  while (!(form.windowHandle() && form.windowHandle()->isExposed() && form.FormatCard->width() > 0 &&
           form.CheckU->width() > 0)) {
    if (shown.hasExpired()) {
      *error = QStringLiteral("the window did not show");
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

std::optional<FormatTimings> timeFormats(VirtualReader::Kind kind, int runs, QString* error,
                                         const std::vector<ReaderFault>& faults, bool inProcessFtdi) {
  ReaderPortOptions options;
  options.reader = virtualReaderKind(kind);
  options.faults = faults;
  options.card.inProcessFtdi = inProcessFtdi;
  const std::unique_ptr<ReaderPorts> ports = ReaderPorts::create(options, error);
  if (!ports) return std::nullopt;
  VirtualReader& reader = *ports->virtualReader();

  QElapsedTimer clock;
  clock.start();
  // Over HID a Format closes the reader after its cells, then opens it again for the beep report and
  // closes it once the beep's wait is over.
  std::optional<std::pair<std::int64_t, std::chrono::nanoseconds>> firstClose;  // elapsed ns, line waits
  std::int64_t lastWrite = 0;
  std::optional<std::int64_t> beepWait;  // from the beep report written to the close
  TimedHidPort hid(
      ports->hid(), [&] { lastWrite = clock.nsecsElapsed(); },
      [&] {
        if (!firstClose)
          firstClose.emplace(clock.nsecsElapsed(), reader.lineWaitTime());
        else if (!beepWait)
          beepWait = clock.nsecsElapsed() - lastWrite;
      });
  int computerBeeps = 0;
  ReaderLink link(hid, ports->d2xx(), [&computerBeeps] { ++computerBeeps; });
  TForm1 form(link);
  if (!showHardwareSetup(form, error)) return std::nullopt;

  // One Format: nothing when every cell was exchanged both ways and the confirmation beep was given,
  // otherwise how far it got.
  const auto format = [&]() -> QString {
    const int exchanges = reader.responder().exchangeCount();
    const int beeps = reader.beepCount() + computerBeeps;
    pressButton(form.FormatCard);
    const int exchanged = reader.responder().exchangeCount() - exchanges;
    const int beeped = reader.beepCount() + computerBeeps - beeps;
    if (exchanged == 2 * (form.CardSize - 1) && beeped == 1) return {};
    return QStringLiteral(
               "the Format failed after %1 exchanges, with %2 beeps: cell %3 read back \"%4\" for %5")
        .arg(exchanged)
        .arg(beeped)
        .arg(form.CellToWrite->text(), form.ValueRead->text(), form.ValueToWrite->text());
  };
  // The untimed press only warms up: whether it succeeds does not matter.
  format();
  FormatTimings timings;
  firstClose.reset();
  beepWait.reset();
  clock.start();
  timings.withoutLineTimeFailure = format();
  // Over HID to the reader's close: the beep's wait that follows is no line time.
  timings.withoutLineTimeMs = double(firstClose ? firstClose->first : clock.nsecsElapsed()) / 1e6;

  reader.setLineTiming(HidReportTime, SerialBaudRate);
  const auto timeRuns = [&](std::vector<FormatTiming>& timed) {
    for (int run = 0; run < runs; ++run) {
      firstClose.reset();
      beepWait.reset();
      const std::chrono::nanoseconds waitedBefore = reader.lineWaitTime();
      clock.start();
      FormatTiming timing;
      timing.failure = format();
      const std::int64_t pressNs = clock.nsecsElapsed();
      timing.cells = form.CardSize - 1;
      timing.pressMs = double(pressNs) / 1e6;
      timing.pressFloorMs =
          ms(reader.lineWaitTime() - waitedBefore + std::chrono::nanoseconds(beepWait.value_or(0)));
      if (kind == VirtualReader::Kind::Hid && firstClose) {
        timing.cellsMs = double(firstClose->first) / 1e6;
        timing.cellsFloorMs = ms(firstClose->second - waitedBefore);
      }
      timed.push_back(timing);
    }
  };
  timeRuns(timings.runs);
  if (kind == VirtualReader::Kind::Ftdi && inProcessFtdi) {
    reader.setFtdiEventCharIgnored(true);
    timeRuns(timings.timerOnlyRuns);
  } else if (kind == VirtualReader::Kind::Ftdi) {
    reader.setFtdiLatencySettingIgnored(true);
    reader.setFtdiEventCharIgnored(true);
    timeRuns(timings.chipDefaultRuns);
  }
  return timings;
}
