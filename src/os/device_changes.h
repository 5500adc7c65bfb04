#pragma once
// Word from the system that a device came or went, so that whoever lists devices need not look again
// and again. On Linux udev's monitor says it, on Windows the system's device notifications.

#include <functional>
#include <memory>

// Holds the system's watch while it lives.
class DeviceChanges {
 public:
  virtual ~DeviceChanges() = default;
};

// Calls `changed` on the calling thread, from its event loop, whenever a HID device or a serial port comes
// or goes (Windows: a USB device as well). nullptr when the system cannot say (no udev daemon, as in
// containers; notifications refused): the caller then looks for itself now and then.
std::unique_ptr<DeviceChanges> watchDeviceChanges(std::function<void()> changed);
