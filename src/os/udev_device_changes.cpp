// Device changes on Linux: udev's monitor, read through a socket notifier on the caller's event loop.

#include <libudev.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "os/device_changes.h"

namespace {
// A HID reader comes as a hidraw device, an FTDI reader as a tty.
constexpr const char* WatchedSubsystems[] = {"hidraw", "tty"};
// udev's daemon runs where it has its control socket: libudev's own test. Without the daemon a monitor
// opens all the same and never hears anything.
constexpr char UdevControl[] = "/run/udev/control";

class UdevDeviceChanges : public DeviceChanges {
 public:
  UdevDeviceChanges(udev* context, udev_monitor* monitor, std::function<void()> changed)
      : udev_(context),
        monitor_(monitor),
        changed_(std::move(changed)),
        notifier_(udev_monitor_get_fd(monitor), QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { receive(); });
  }
  ~UdevDeviceChanges() override {
    udev_monitor_unref(monitor_);
    udev_unref(udev_);
  }
  UdevDeviceChanges(const UdevDeviceChanges&) = delete;
  UdevDeviceChanges& operator=(const UdevDeviceChanges&) = delete;

 private:
  // Takes every event waiting (the monitor's socket does not block) and says once that something changed.
  void receive() {
    bool any = false;
    while (udev_device* device = udev_monitor_receive_device(monitor_)) {
      udev_device_unref(device);
      any = true;
    }
    if (any) changed_();
  }

  udev* udev_;
  udev_monitor* monitor_;
  std::function<void()> changed_;
  QSocketNotifier notifier_;
};
}  // namespace

std::unique_ptr<DeviceChanges> watchDeviceChanges(std::function<void()> changed) {
  if (::access(UdevControl, F_OK) != 0) return nullptr;
  udev* context = udev_new();
  if (!context) return nullptr;
  udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
  bool listening = monitor != nullptr;
  for (const char* subsystem : WatchedSubsystems)
    listening = listening && udev_monitor_filter_add_match_subsystem_devtype(monitor, subsystem, nullptr) >= 0;
  listening = listening && udev_monitor_enable_receiving(monitor) >= 0 &&
              udev_monitor_get_fd(monitor) >= 0;
  if (!listening) {
    if (monitor) udev_monitor_unref(monitor);
    udev_unref(context);
    return nullptr;
  }
  return std::make_unique<UdevDeviceChanges>(context, monitor, std::move(changed));
}
