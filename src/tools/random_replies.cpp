#include "tools/random_replies.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "cards/card_cells.h"
#include "reader/reader_link.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

// Frame bytes up to the last value byte (FD, 01, the cell, four value bytes), and of a whole read reply.
constexpr int ValueEnd = 7;
constexpr int WholeReply = 9;

// A reply frame as it was made, and what it carries by the way it was made: the value its maker put
// into it (empty when it made one that carries none) and whether it was sealed with the reader's own
// checksum and stop byte.
struct MadeReply {
  Bytes frame;
  QString value;
  bool checksummed = false;

  // The same reply when only its first `count` frame bytes reach the program.
  void deliver(int count) {
    if (count < ValueEnd) value.clear();
    if (count < WholeReply) checksummed = false;
  }
};

QString valueText(const Bytes& frame) {
  QString value;
  for (int i = 3; i < ValueEnd; ++i)
    value += QStringLiteral("%1").arg(frame[i], 2, 16, QLatin1Char('0')).toUpper();
  return value;
}

// Random replies to a read of a cell: spoiled, noise or whole, each made to carry what it says.
class ReplyMaker {
 public:
  explicit ReplyMaker(std::uint32_t seed) : random_(seed) {}

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool oneIn(int n) { return pick(1, n) == 1; }
  // A byte other than `b`.
  std::uint8_t other(std::uint8_t b) { return std::uint8_t(b ^ pick(1, 255)); }

  MadeReply reply(std::uint8_t cell) {
    MadeReply made;
    Bytes& frame = made.frame;
    frame = {FrameStart, CommandReadCell, cell};
    for (int i = 0; i < 4; ++i) frame.push_back(std::uint8_t(pick(0, 255)));
    frame.push_back(0);
    frame.push_back(FrameStop);
    const auto seal = [&frame] { frame[7] = FrameChecksum(frame.data() + 1, 6); };
    seal();
    made.value = valueText(frame);
    made.checksummed = true;
    switch (pick(0, 9)) {
      case 0:  // noise, which never starts as a frame does
        frame.resize(pick(0, 62));
        for (std::uint8_t& b : frame) b = std::uint8_t(pick(0, 255));
        if (!frame.empty()) frame[0] = other(FrameStart);
        made = {frame, {}, false};
        break;
      case 1:  // cut short
        frame.resize(pick(0, WholeReply - 1));
        made.deliver(int(frame.size()));
        break;
      case 2: {  // value bytes changed on the way to the reader's checksum, or after it
        for (int n = pick(1, 3); n > 0; --n) {
          const int at = pick(3, ValueEnd - 1);
          frame[at] = other(frame[at]);
        }
        made.value = valueText(frame);
        made.checksummed = oneIn(2);
        if (made.checksummed)
          seal();
        else
          frame[7] = other(FrameChecksum(frame.data() + 1, 6));
        break;
      }
      case 3:  // the start byte changed, or a code that is not the read command's (a failed read)
        if (oneIn(3))
          frame[0] = other(FrameStart);
        else
          frame[1] = std::array<std::uint8_t, 5>{0x81, 0x0A, 0x10, 0x00, 0x02}[pick(0, 4)];
        made = {frame, {}, false};
        break;
      case 4:  // the reply's ending changed: its checksum or its stop byte
      {
        const int at = pick(7, 8);
        frame[at] = other(frame[at]);
        made.checksummed = false;
      } break;
      default:  // whole
        break;
    }
    return made;
  }

 private:
  std::mt19937 random_;
};

// One HID reader (or none) whose every read returns a random report, and what that report carries.
class RandomHidPort : public HidPort {
 public:
  RandomHidPort(ReplyMaker& maker, bool present) : maker_(maker), present_(present) {}

  std::vector<HidDeviceInfo> enumerate() override {
    if (!present_) return {};
    return {{"random", HidReaderVendorId, HidReaderProductId}};
  }
  Device openPath(const std::string&) override { return this; }
  int setNonblocking(Device, int) override { return 0; }
  int write(Device, const std::uint8_t* data, std::size_t) override {
    cell_ = data[4];
    return HidReportSize;
  }
  int readTimeout(Device, std::uint8_t* data, std::size_t length, int) override {
    made = maker_.reply(cell_);
    const int size = int(made.frame.size());
    std::array<std::uint8_t, HidReportSize> report{};
    // The report id is not the program's to examine.
    report[0] = maker_.oneIn(20) ? std::uint8_t(maker_.pick(0, 255)) : HidReportId;
    std::copy_n(made.frame.begin(), std::min(size, HidReportSize - 2), report.begin() + 2);
    if (maker_.oneIn(5))  // garbage after the frame instead of zeros
      for (std::size_t i = 2 + made.frame.size(); i < report.size(); ++i)
        report[i] = std::uint8_t(maker_.pick(0, 255));
    // Mostly the frame's own count; sometimes fewer, and for a whole reply sometimes more: the bytes
    // after it are then the report's, past the reply's end.
    int count = size;
    if (maker_.oneIn(5))
      count = size >= WholeReply && maker_.oneIn(2) ? maker_.pick(size, 255) : maker_.pick(0, size);
    report[1] = std::uint8_t(count);
    // Mostly a whole report; sometimes a time-out, an error, a short report, or a count past the buffer.
    const int result = maker_.oneIn(4) ? maker_.pick(-1, HidReportSize + 6) : HidReportSize;
    std::copy_n(report.begin(), std::min<std::size_t>(length, report.size()), data);
    made.deliver(std::min(count, std::clamp(result, 2, HidReportSize) - 2));
    return result;
  }
  void close(Device) override {}

  MadeReply made;

 private:
  ReplyMaker& maker_;
  const bool present_;
  std::uint8_t cell_ = 0;
};

// One FTDI reader whose every read returns a random reply, and what that reply carries.
class RandomSerial : public D2xx {
 public:
  explicit RandomSerial(ReplyMaker& maker) : maker_(maker) {}

  FT_STATUS FT_Open(int, FT_HANDLE* handle) override {
    *handle = this;
    return FT_OK;
  }
  FT_STATUS FT_SetTimeouts(FT_HANDLE, DWORD, DWORD) override { return FT_OK; }
  FT_STATUS FT_SetDataCharacteristics(FT_HANDLE, UCHAR, UCHAR, UCHAR) override { return FT_OK; }
  FT_STATUS FT_SetBaudRate(FT_HANDLE, DWORD) override { return FT_OK; }
  FT_STATUS FT_SetLatencyTimer(FT_HANDLE, UCHAR) override { return FT_OK; }
  FT_STATUS FT_SetChars(FT_HANDLE, UCHAR, UCHAR, UCHAR, UCHAR) override { return FT_OK; }
  FT_STATUS FT_Write(FT_HANDLE, const void* buffer, DWORD length, DWORD* written) override {
    cell_ = static_cast<const std::uint8_t*>(buffer)[2];
    *written = length;
    return FT_OK;
  }
  FT_STATUS FT_Read(FT_HANDLE, void* buffer, DWORD length, DWORD* returned) override {
    made = maker_.reply(cell_);
    const DWORD copied = std::min<DWORD>(DWORD(made.frame.size()), length);
    std::copy_n(made.frame.begin(), copied, static_cast<std::uint8_t*>(buffer));
    // Mostly the bytes copied; sometimes fewer, and when all that was asked was copied sometimes a count
    // past it, which a driver must never give: no more than was asked is taken.
    *returned = copied;
    if (maker_.oneIn(50)) *returned = DWORD(maker_.pick(0, copied == length ? 1000 : int(copied)));
    const FT_STATUS status = maker_.oneIn(20) ? FT_IO_ERROR : FT_OK;
    made.deliver(status == FT_OK ? int(std::min(*returned, length)) : 0);
    return status;
  }
  FT_STATUS FT_Close(FT_HANDLE) override { return FT_OK; }

  MadeReply made;

 private:
  ReplyMaker& maker_;
  std::uint8_t cell_ = 0;
};
}  // namespace

RandomReplyRun runRandomReplies(ReplyChannel channel, long long count, std::uint32_t seed) {
  ReplyMaker maker(seed);
  const bool hid = channel == ReplyChannel::HidReports;
  RandomHidPort hidReader(maker, hid);
  RandomSerial serial(maker);
  ReaderLink link(hidReader, serial, {});
  PlainRegister cellToRead, valueRead, cellToWrite, valueToWrite;
  CardCells cells(link, {cellToRead, valueRead, cellToWrite, valueToWrite}, nullptr, nullptr);
  const QObject operation;
  ReaderSession session(link);

  RandomReplyRun run;
  for (; run.reads < count; ++run.reads) {
    const int cell = maker.pick(0, CardCellCount - 1);
    cellToRead.setText(QStringLiteral("%1").arg(cell, 2, 16, QLatin1Char('0')).toUpper());
    cells.SimpleReadClick(&operation);
    const QString value = valueRead.text();
    const bool checksummed = cells.lastReadPassedChecksum();
    const MadeReply& made = hid ? hidReader.made : serial.made;
    const bool malformed = !value.isEmpty() && !isCellValueText(value);
    if (!value.isEmpty()) ++run.valuesRead;
    if (checksummed) ++run.checksummed;
    if (malformed) ++run.malformed;
    const bool wrong = value != made.value || checksummed != made.checksummed;
    if (wrong) ++run.wrong;
    if ((malformed || wrong) && run.firstProblem.isEmpty())
      run.firstProblem =
          QStringLiteral("read %1 of cell %2 gave \"%3\"%4, expected \"%5\"%6")
              .arg(run.reads + 1)
              .arg(cellToRead.text(), value,
                   checksummed ? QStringLiteral(" passing the checksum test") : QString(), made.value,
                   made.checksummed ? QStringLiteral(" passing the checksum test") : QString());
  }
  return run;
}
