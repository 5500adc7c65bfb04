/*
 * Passes the HidPort calls on to hidapi and turns its device list and error texts into standard
 * types. The constructor starts the library and the destructor ends it; the result of the start
 * decides whether enumerate() asks hidapi at all. Calls on an open device go straight through,
 * without the lock.
 */
#include "reader/transport/hidapi_port.h"

#include <hidapi.h>

#include <QString>

namespace {
hid_device* dev(HidPort::Device device) {
  return static_cast<hid_device*>(device);
}

// hidapi's last error (wide text on every system), or `otherwise` when it gives none.
std::string lastError(const char* otherwise) {
  const wchar_t* error = hid_error(nullptr);
  const QString text = error ? QString::fromWCharArray(error).trimmed() : QString();
  // The constructor's fallback text must not be empty, because an empty initError_ means that
  // hid_init worked.
  return text.isEmpty() ? std::string(otherwise) : text.toStdString();
}
}  // namespace

// hid_enumerate would try hid_init again on every call and fail alike: an init that failed is kept.
HidapiPort::HidapiPort() : initError_(hid_init() == 0 ? std::string() : lastError("hid_init failed")) {}

HidapiPort::~HidapiPort() {
  hid_exit();
}

std::vector<HidDeviceInfo> HidapiPort::enumerate() {
  const std::lock_guard lock(mutex_);
  std::vector<HidDeviceInfo> devices;
  if (!initError_.empty()) return devices;
  hid_device_info* list = hid_enumerate(0, 0);
  // Each path is copied into a string, so the entries outlast the freed list.
  for (hid_device_info* info = list; info; info = info->next)
    devices.push_back({info->path ? info->path : "", info->vendor_id, info->product_id});
  hid_free_enumeration(list);
  return devices;
}

HidPort::Device HidapiPort::openPath(const std::string& path) {
  const std::lock_guard lock(mutex_);
  hid_device* device = hid_open_path(path.c_str());
  // The reason is read under the same lock as the open; otherwise an enumerate() on another thread
  // could replace it first.
  openError_ = device ? std::string() : lastError("");
  return device;
}

std::string HidapiPort::openError() {
  return openError_;
}

std::string HidapiPort::enumerateError() {
  return initError_;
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
