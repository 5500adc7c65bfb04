#include "reader/transport/hidapi_port.h"

#include <hidapi.h>

#include <QString>

namespace {
hid_device* dev(HidPort::Device device) {
  return static_cast<hid_device*>(device);
}
}  // namespace

HidapiPort::HidapiPort() {
  hid_init();
}

HidapiPort::~HidapiPort() {
  hid_exit();
}

std::vector<HidDeviceInfo> HidapiPort::enumerate() {
  const std::lock_guard lock(mutex_);
  std::vector<HidDeviceInfo> devices;
  hid_device_info* list = hid_enumerate(0, 0);
  for (hid_device_info* info = list; info; info = info->next)
    devices.push_back({info->path ? info->path : "", info->vendor_id, info->product_id});
  hid_free_enumeration(list);
  return devices;
}

HidPort::Device HidapiPort::openPath(const std::string& path) {
  const std::lock_guard lock(mutex_);
  hid_device* device = hid_open_path(path.c_str());
  openError_ = device ? std::string() : QString::fromWCharArray(hid_error(nullptr)).toStdString();
  return device;
}

std::string HidapiPort::openError() {
  return openError_;
}

int HidapiPort::setNonblocking(Device device, int nonblock) {
  return hid_set_nonblocking(dev(device), nonblock);
}

int HidapiPort::write(Device device, const std::uint8_t* data, std::size_t length) {
  return hid_write(dev(device), data, length);
}

int HidapiPort::readTimeout(Device device, std::uint8_t* data, std::size_t length, int milliseconds) {
  return hid_read_timeout(dev(device), data, length, milliseconds);
}

void HidapiPort::close(Device device) {
  hid_close(dev(device));
}
