#include "tools/random_replies.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "cards/card_cells.h"
#include "reader/reader_link.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

// What a read of cell `cell` should leave in ValueRead, judged on the bytes the link received and the
// frame byte count they came with.
QString expectedValue(const Bytes& received, int frameBytes) {
  if (std::min<int>(frameBytes, int(received.size())) < 7 || received[0] != FrameStart ||
      received[1] != CommandReadCell)
    return {};
  QString value;
  for (int i = 3; i < 7; ++i)
    value += QStringLiteral("%1").arg(received[i], 2, 16, QLatin1Char('0')).toUpper();
  return value;
}

// Random reply frames to a read of `cell`: spoiled, noise or whole.
class ReplyMaker {
 public:
  explicit ReplyMaker(std::uint32_t seed) : random_(seed) {}

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool oneIn(int n) { return pick(1, n) == 1; }

  Bytes frame(std::uint8_t cell) {
    Bytes frame = {FrameStart, CommandReadCell, cell};
    for (int i = 0; i < 4; ++i) frame.push_back(std::uint8_t(pick(0, 255)));
    frame.push_back(FrameChecksum(frame.data() + 1, 6));
    frame.push_back(FrameStop);
    switch (pick(0, 9)) {
      case 0:  // noise
        frame.resize(pick(0, 62));
        for (std::uint8_t& b : frame) b = std::uint8_t(pick(0, 255));
        break;
      case 1:  // cut short
        frame.resize(pick(0, 9));
        break;
      case 2:  // bytes changed
        for (int n = pick(1, 3); n > 0; --n) frame[pick(0, 8)] = std::uint8_t(pick(0, 255));
        break;
      case 3:  // a failed read, or a code that is not the read command's
        frame[1] = std::array<std::uint8_t, 5>{0x81, 0x0A, 0x10, 0x00, 0x02}[pick(0, 4)];
        break;
      case 4:  // cut short and a byte changed
        frame[pick(0, 8)] = std::uint8_t(pick(0, 255));
        frame.resize(pick(0, 9));
        break;
      default:  // whole
        break;
    }
    return frame;
  }

 private:
  std::mt19937 random_;
};

// One HID reader (or none) whose every read returns a random report, and what the link received from it.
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
    const Bytes frame = maker_.frame(cell_);
    std::array<std::uint8_t, HidReportSize> report{};
    report[0] = maker_.oneIn(20) ? std::uint8_t(maker_.pick(0, 255)) : HidReportId;
    report[1] = maker_.oneIn(5) ? std::uint8_t(maker_.pick(0, 255)) : std::uint8_t(frame.size());
    std::copy_n(frame.begin(), std::min<std::size_t>(frame.size(), HidReportSize - 2), report.begin() + 2);
    if (maker_.oneIn(5))  // garbage after the frame instead of zeros
      for (std::size_t i = 2 + frame.size(); i < report.size(); ++i)
        report[i] = std::uint8_t(maker_.pick(0, 255));
    // Mostly a whole report; sometimes a time-out, an error, a short report, or a count past the buffer.
    const int result = maker_.oneIn(4) ? maker_.pick(-1, HidReportSize + 6) : HidReportSize;
    std::copy_n(report.begin(), std::min<std::size_t>(length, report.size()), data);
    received.clear();
    frameBytes = 0;
    if (result > 2) {
      received.assign(report.begin() + 2, report.begin() + std::min(result, HidReportSize));
      frameBytes = report[1];
    }
    return result;
  }
  void close(Device) override {}

  Bytes received;
  int frameBytes = 0;

 private:
  ReplyMaker& maker_;
  const bool present_;
  std::uint8_t cell_ = 0;
};

// One FTDI reader whose every read returns a random reply, and what the link received from it.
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
  FT_STATUS FT_Write(FT_HANDLE, const void* buffer, DWORD length, DWORD* written) override {
    cell_ = static_cast<const std::uint8_t*>(buffer)[2];
    *written = length;
    return FT_OK;
  }
  FT_STATUS FT_Read(FT_HANDLE, void* buffer, DWORD length, DWORD* returned) override {
    const Bytes frame = maker_.frame(cell_);
    const DWORD copied = std::min<DWORD>(DWORD(frame.size()), length);
    std::copy_n(frame.begin(), copied, static_cast<std::uint8_t*>(buffer));
    // Mostly the bytes copied; sometimes a count past what was asked, which a driver must never give.
    *returned = maker_.oneIn(50) ? DWORD(maker_.pick(0, 1000)) : copied;
    const FT_STATUS status = maker_.oneIn(20) ? FT_IO_ERROR : FT_OK;
    received.clear();
    if (status == FT_OK) {
      const DWORD taken = std::min(*returned, length);
      received.assign(static_cast<std::uint8_t*>(buffer), static_cast<std::uint8_t*>(buffer) + taken);
    }
    return status;
  }
  FT_STATUS FT_Close(FT_HANDLE) override { return FT_OK; }

  Bytes received;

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
    const QString expected = hid ? expectedValue(hidReader.received, hidReader.frameBytes)
                                 : expectedValue(serial.received, int(serial.received.size()));
    const bool malformed = !value.isEmpty() && !isCellValueText(value);
    if (!value.isEmpty()) ++run.valuesRead;
    if (malformed) ++run.malformed;
    if (value != expected) ++run.wrong;
    if ((malformed || value != expected) && run.firstProblem.isEmpty())
      run.firstProblem = QStringLiteral("read %1 of cell %2 gave \"%3\", expected \"%4\"")
                             .arg(run.reads + 1)
                             .arg(cellToRead.text(), value, expected);
  }
  return run;
}
