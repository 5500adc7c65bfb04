#pragma once
// The real HID reader through hidapi (hidraw backend). enumerate() may run on another thread (the
// reader status's watch) than the rest: the calls that touch hidapi's own state take turns.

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
  int setNonblocking(Device device, int nonblock) override;
  int write(Device device, const std::uint8_t* data, std::size_t length) override;
  int readTimeout(Device device, std::uint8_t* data, std::size_t length, int milliseconds) override;
  void close(Device device) override;

 private:
  std::mutex mutex_;        // hid_enumerate and hid_open_path both set hidapi's one global error
  std::string openError_;   // hid_error(NULL) as the last openPath left it
};
