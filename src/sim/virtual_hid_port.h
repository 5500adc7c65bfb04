#pragma once
// Virtual HID devices behind the hidapi port, each answered by a virtual reader (or by nothing).
// Replies come as 64-byte input reports, after the reader's latency; a delayed reply comes past the
// reader's read time-out, so the next read returns it. A device whose reader is unplugged is gone: not
// listed, not opened, and every call on it fails.

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>

#include "reader/transport/hid_port.h"
#include "sim/reader_responder.h"

struct VirtualHidDevice {
  std::string path;
  std::uint16_t vendorId = HidReaderVendorId;
  std::uint16_t productId = HidReaderProductId;
  bool opens = true;                  // false: openPath fails for this device
  ReaderResponder* reader = nullptr;  // answers the reports written; nullptr: nothing answers
};

class VirtualHidPort : public HidPort {
 public:
  // Past the HID reader's 200 ms read time-out, and within the next exchange's.
  static constexpr std::chrono::milliseconds DelayedReplyTime{300};

  explicit VirtualHidPort(std::vector<VirtualHidDevice> devices = {});
  ~VirtualHidPort() override;
  VirtualHidPort(const VirtualHidPort&) = delete;
  VirtualHidPort& operator=(const VirtualHidPort&) = delete;

  // The devices listed from now on; devices already open stay as they were opened.
  void setDevices(std::vector<VirtualHidDevice> devices);

  // With instant time a wait (a read time-out, the reader's latency, a delayed reply) returns at once,
  // as if the time had passed: the port keeps its own clock ahead of the real one. For tests that run
  // thousands of exchanges.
  void setInstantTime(bool instant) { instantTime_ = instant; }

  // Every report takes this long each way on the bus (0, the default, for none): a write waits this long
  // before the reader takes the report, and the reply is due this long after the reader answers, its
  // latency added. For the benchmark.
  void setReportTime(std::chrono::microseconds time) { reportTime_ = time.count(); }
  // The real time the port has spent sleeping in its waits so far, measured around each sleep (a sleep
  // overshoots the time asked).
  std::chrono::nanoseconds sleptTime() const { return std::chrono::nanoseconds(slept_.load()); }

  // The devices in the order given.
  std::vector<HidDeviceInfo> enumerate() override;
  // nullptr for an unknown path or a device that fails to open.
  Device openPath(const std::string& path) override;
  // 0 for an open device, -1 otherwise. Reads always take an explicit time-out, so nothing changes.
  int setNonblocking(Device device, int nonblock) override;
  // length (the report goes to the device's reader; a frame in it may bring a reply report), -1 for a
  // device not open.
  int write(Device device, const std::uint8_t* data, std::size_t length) override;
  // The next reply report (up to `length` bytes of its 64) once it is due, waiting up to `milliseconds`;
  // 0 when none is due by then (it stays pending); -1 for a device not open. A negative time-out waits
  // for the next pending report, and returns 0 at once when none is pending (nothing else could send one).
  int readTimeout(Device device, std::uint8_t* data, std::size_t length, int milliseconds) override;
  // Drops the device's pending reports; accepts nullptr and devices not open.
  void close(Device device) override;

 private:
  struct PendingReport {
    std::chrono::steady_clock::time_point due;
    std::array<std::uint8_t, HidReportSize> report;
  };
  struct OpenDevice {
    VirtualHidDevice device;
    std::deque<PendingReport> pending;
  };
  OpenDevice* find(Device device) const;  // never dereferences an unknown handle
  std::chrono::steady_clock::time_point now() const;
  void waitUntil(std::chrono::steady_clock::time_point time);

  mutable std::mutex mutex_;
  std::vector<VirtualHidDevice> devices_;
  std::vector<std::unique_ptr<OpenDevice>> open_;
  std::atomic<bool> instantTime_{false};
  std::atomic<std::chrono::steady_clock::duration::rep> ahead_{0};  // of the real clock
  std::atomic<std::chrono::microseconds::rep> reportTime_{0};
  std::atomic<std::chrono::nanoseconds::rep> slept_{0};
};
