/*
 * Carries command frames to a HID reader and brings back the replies. open() stores the device in
 * HidHandle, which exchange() and beep() use without checking it, so a successful open() must come
 * before them. close() clears the handle and does nothing when there is none. A device that
 * matched but did not open leaves its path and reason for addOpenFailure().
 */
#include "reader/transport/hid_transport.h"

#include <algorithm>

#include "reader/transport/hid_report.h"

HidTransport::HidTransport(HidPort& port, QString name) : port_(port), name_(std::move(name)) {}

bool HidTransport::open() {
  // A handle held before is not closed: every open follows a close.
  HidHandle = nullptr;
  failedPath_.clear();
  failedError_.clear();
  for (const HidDeviceInfo& device : port_.enumerate()) {
    if (device.vendorId == HidReaderVendorId && device.productId == HidReaderProductId) {
      // Only the first matching device is tried, whether or not it opens.
      HidHandle = port_.openPath(device.path);
      if (!HidHandle) {
        failedPath_ = device.path;
        failedError_ = port_.openError();
      }
      break;
    }
  }
  if (!HidHandle) return false;
  port_.setNonblocking(HidHandle, 1);
  return true;
}

void HidTransport::addOpenFailure(TransportOpenFailure* failure) const {
  // The path is empty after an open that worked or found no matching device.
  if (failedPath_.empty()) return;
  failure->hidPath = failedPath_;
  failure->hidError = failedError_;
}

TransportReply HidTransport::exchange(const std::vector<std::uint8_t>& frame, int /*replyLength*/) {
  std::array<std::uint8_t, HidReportSize> report = BuildHidReport(frame);
  port_.write(HidHandle, report.data(), report.size());
  report.fill(0);
  const int r = port_.readTimeout(HidHandle, report.data(), report.size(), ReadTimeoutMs);
  TransportReply reply;
  // Two header bytes alone are no reply. With r = 64 there are 62 reply bytes: a count byte of 9
  // gives frameBytes 9, one of 200 is cut to 62.
  if (r > 2) {
    const int replyBytes = std::min(r, HidReportSize) - 2;
    reply.bytes.assign(report.begin() + 2, report.begin() + 2 + replyBytes);
    reply.frameBytes = std::min<int>(report[1], replyBytes);
  }
  return reply;
}

bool HidTransport::beep() {
  port_.write(HidHandle, BeepReport.data(), BeepReport.size());
  return true;
}

void HidTransport::close() {
  if (!HidHandle) return;
  port_.close(HidHandle);
  HidHandle = nullptr;
}
