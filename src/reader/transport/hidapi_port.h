#pragma once
// The real HID reader through hidapi (hidraw backend).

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
};
