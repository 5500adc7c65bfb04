/*
 * Stands in for the HID and D2XX layers so that reader code runs without hardware. A test fills
 * the public fields first: which opens succeed, and what successive reads return. The code under
 * test then calls through the port interfaces, and each fake appends text lines to `calls`, in
 * call order, for the test to compare. `openDevices` rises on a successful open and falls on a
 * close with a non-null handle, so zero at the end means they balance. The helpers at the end
 * build device entries and reports to feed in.
 */
#pragma once
// Scripted stand-ins for the two reader ports: they log every call and answer reads from a queue.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "reader/transport/d2xx.h"
#include "reader/transport/hid_port.h"

// Upper-case pairs parted by spaces: the bytes 3F and 0A give "3F 0A".
inline QString hexBytes(const void* data, std::size_t count) {
  return QByteArray(static_cast<const char*>(data), qsizetype(count)).toHex(' ').toUpper();
}

class FakeHidPort : public HidPort {
 public:
  struct Read {
    int result;
    QByteArray report;  // copied to the buffer when result > 0
  };
  std::vector<HidDeviceInfo> devices;
  QStringList failingPaths;
  std::string openErrorText;  // the reason openError() gives
  std::deque<Read> reads;     // empty queue: time-out (0)
  QStringList calls;
  std::function<void()> onWrite;      // runs inside write, for checks made mid-exchange
  std::function<void()> onEnumerate;  // runs inside enumerate (a test may throw from it)
  int openDevices = 0;

  std::vector<HidDeviceInfo> enumerate() override {
    calls << "enumerate";
    // Runs after the call is logged, so an enumeration that throws still shows in `calls`.
    if (onEnumerate) onEnumerate();
    return devices;
  }
  Device openPath(const std::string& path) override {
    calls << "open " + QString::fromStdString(path);
    // A refused path is logged but not counted as open.
    if (failingPaths.contains(QString::fromStdString(path))) return nullptr;
    ++openDevices;
    // The fake itself serves as the non-null device; the other methods ignore which device they
    // are given, except close, which tests it for null.
    return this;
  }
  std::string openError() override { return openErrorText; }
  int setNonblocking(Device, int nonblock) override {
    calls << QString("nonblocking %1").arg(nonblock);
    return 0;
  }
  int write(Device, const std::uint8_t* data, std::size_t length) override {
    calls << "write " + hexBytes(data, length);
    if (onWrite) onWrite();
    return int(length);
  }
  int readTimeout(Device, std::uint8_t* data, std::size_t length, int milliseconds) override {
    calls << QString("read %1 %2").arg(length).arg(milliseconds);
    if (reads.empty()) return 0;
    const Read read = reads.front();
    reads.pop_front();
    if (read.result > 0)
      std::copy_n(read.report.constData(), std::min<qsizetype>(read.report.size(), length), data);
    // The scripted result is returned as it stands, whatever the report's size; a zero or negative
    // one leaves the buffer untouched.
    return read.result;
  }
  void close(Device device) override {
    calls << (device ? "close" : "close null");
    if (device) --openDevices;
  }

  QStringList writes() const { return calls.filter(QRegularExpression("^write ")); }
};

class FakeD2xx : public D2xx {
 public:
  struct Read {
    FT_STATUS status;
    QByteArray bytes;
  };
  bool present = false;
  std::string openErrorText;        // the reason openError() gives
  std::deque<Read> reads;           // empty queue: time-out with nothing
  FT_STATUS latencyStatus = FT_OK;  // what FT_SetLatencyTimer answers
  QStringList calls;
  int openDevices = 0;
  // Only handed out and tested for null here, never dereferenced.
  FT_HANDLE handle = reinterpret_cast<FT_HANDLE>(0x1234);

  FT_STATUS FT_Open(int deviceNumber, FT_HANDLE* h) override {
    calls << QString("open %1").arg(deviceNumber);
    if (!present) return FT_DEVICE_NOT_FOUND;
    ++openDevices;
    *h = handle;
    return FT_OK;
  }
  std::string openError() override { return openErrorText; }
  FT_STATUS FT_SetTimeouts(FT_HANDLE, DWORD readMs, DWORD writeMs) override {
    calls << QString("timeouts %1 %2").arg(readMs).arg(writeMs);
    return FT_OK;
  }
  FT_STATUS FT_SetDataCharacteristics(FT_HANDLE, UCHAR bits, UCHAR stop, UCHAR parity) override {
    calls << QString("data %1 %2 %3").arg(bits).arg(stop).arg(parity);
    return FT_OK;
  }
  FT_STATUS FT_SetBaudRate(FT_HANDLE, DWORD baud) override {
    calls << QString("baud %1").arg(baud);
    return FT_OK;
  }
  FT_STATUS FT_SetLatencyTimer(FT_HANDLE, UCHAR timerMs) override {
    calls << QString("latency %1").arg(timerMs);
    return latencyStatus;
  }
  FT_STATUS FT_Write(FT_HANDLE, const void* buffer, DWORD length, DWORD* written) override {
    calls << "write " + hexBytes(buffer, length);
    *written = length;
    return FT_OK;
  }
  FT_STATUS FT_Read(FT_HANDLE, void* buffer, DWORD length, DWORD* returned) override {
    calls << QString("read %1").arg(length);
    *returned = 0;
    if (reads.empty()) return FT_OK;
    const Read read = reads.front();
    reads.pop_front();
    *returned = DWORD(std::min<qsizetype>(read.bytes.size(), length));
    std::copy_n(read.bytes.constData(), *returned, static_cast<char*>(buffer));
    return read.status;
  }
  FT_STATUS FT_Close(FT_HANDLE h) override {
    calls << (h ? "close" : "close 0");
    if (h) --openDevices;
    return h ? FT_OK : FT_INVALID_HANDLE;
  }

  // The lines keep their "write " prefix, so expected values need it too.
  QStringList writes() const { return calls.filter(QRegularExpression("^write ")); }
};

inline HidDeviceInfo hidReader(const char* path) {
  return {path, 0x2047, 0x0301};
}

// A 64-byte HID report: 3F, count, then `frame` (hex text), zeros to the end.
inline QByteArray hidReport(const char* frameHex) {
  // fromHex skips the spaces, so "FD 01" gives two bytes, a count of 2 and 60 zeros after them.
  // The report stays at 64 bytes only while the frame has at most 62.
  QByteArray frame = QByteArray::fromHex(frameHex);
  QByteArray report(64, '\0');
  report[0] = 0x3F;
  report[1] = char(frame.size());
  report.replace(2, frame.size(), frame);
  return report;
}
