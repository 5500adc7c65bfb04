#pragma once
// The real HID reader through hidapi (the hidraw backend on Linux, the Windows one on Windows).
// enumerate() may run on another thread (the reader status's watch) than the rest: the calls that touch
// hidapi's own state take turns. When hidapi cannot start (hid_init fails), no device is listed, and
// enumerateError() says why; the program goes on without the HID reader.

#include <mutex>

#include "reader/transport/hid_port.h"

class HidapiPort : public HidPort {
 public:
  HidapiPort();
  ~HidapiPort() override;
  HidapiPort(const HidapiPort&) = delete;
  HidapiPort& operator=(const HidapiPort&) = delete;

  std::vector<HidDeviceInfo> enumerate() override;
  Device openPath(const std::string& path) override;
  std::string openError() override;
  std::string enumerateError() override;
  int setNonblocking(Device device, int nonblock) override;
  int write(Device device, const std::uint8_t* data, std::size_t length) override;
  int readTimeout(Device device, std::uint8_t* data, std::size_t length, int milliseconds) override;
  void close(Device device) override;

 private:
  const std::string initError_;  // hid_error(NULL) after a hid_init that failed; empty when it did not
  std::mutex mutex_;             // hid_enumerate and hid_open_path both set hidapi's one global error
  std::string openError_;        // hid_error(NULL) as the last openPath left it
};
