#pragma once
// The hidapi calls the reader uses, as a table the reader is given, so that the virtual reader and a
// trace can stand in for the real library.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct HidDeviceInfo {
  std::string path;
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
};

class HidPort {
 public:
  using Device = void*;
  virtual ~HidPort() = default;
  // Every present HID device, in enumeration order (hid_enumerate(0, 0) walked and freed); empty when none,
  // and when the devices cannot be listed (enumerateError() then says why).
  virtual std::vector<HidDeviceInfo> enumerate() = 0;
  // Why enumerate() cannot list the HID devices, as hidapi says it (hid_init failed: under Wine, which
  // lacks a call hidapi needs); empty when it can, whether or not it finds any.
  virtual std::string enumerateError() { return {}; }
  // An open device, or nullptr on failure.
  virtual Device openPath(const std::string& path) = 0;
  // Why the last openPath failed, as hidapi says it (hid_error(NULL)); empty when nothing says why.
  virtual std::string openError() { return {}; }
  // 0 on success, -1 on error.
  virtual int setNonblocking(Device device, int nonblock) = 0;
  // Bytes written (byte 0 is the report id), -1 on error.
  virtual int write(Device device, const std::uint8_t* data, std::size_t length) = 0;
  // Bytes of one input report (report id kept at byte 0); 0 when the time-out passed (the report
  // still comes, and the next read returns it); -1 on error.
  virtual int readTimeout(Device device, std::uint8_t* data, std::size_t length, int milliseconds) = 0;
  // Closes the device and drops any pending read; accepts nullptr.
  virtual void close(Device device) = 0;
};
