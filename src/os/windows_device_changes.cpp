// Device changes on Windows: the system's device notifications, sent to a message-only window of the
// calling thread. Qt's event dispatcher delivers that window's messages as it runs the thread's event
// loop, with or without a GUI.

#include <windows.h>
// After windows.h, which it needs.
#include <dbt.h>

#include <QTimer>
#include <vector>

#include "os/device_changes.h"

namespace {
constexpr wchar_t WindowClass[] = L"ZyqRumbelDeviceChanges";

// The interface classes a reader comes and goes as: a HID device; a serial port (the COM port and the
// serial enumerator's interface); and a USB device as such, which an FTDI chip on FTDI's own driver
// with its COM port turned off is and nothing more.
constexpr GUID WatchedClasses[] = {
    {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}},
    {0x86E0D1E0, 0x8089, 0x11D0, {0x9C, 0xE4, 0x08, 0x00, 0x3E, 0x30, 0x1F, 0x73}},
    {0x4D36E978, 0xE325, 0x11CE, {0xBF, 0xC1, 0x08, 0x00, 0x2B, 0xE1, 0x03, 0x18}},
    {0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}},
};

class WindowsDeviceChanges : public DeviceChanges {
 public:
  explicit WindowsDeviceChanges(std::function<void()> changed) : changed_(std::move(changed)) {
    // One device brings a notification for each of its interfaces: they are told as one change, once
    // the messages waiting have been handled.
    settle_.setSingleShot(true);
    settle_.setInterval(0);
    QObject::connect(&settle_, &QTimer::timeout, [this] { changed_(); });
  }
  ~WindowsDeviceChanges() override {
    for (HDEVNOTIFY notification : notifications_) UnregisterDeviceNotification(notification);
    if (window_) DestroyWindow(window_);
  }
  WindowsDeviceChanges(const WindowsDeviceChanges&) = delete;
  WindowsDeviceChanges& operator=(const WindowsDeviceChanges&) = delete;

  // Makes the window and asks for every watched class's notifications; false when any is refused.
  bool listen() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &WindowsDeviceChanges::receive;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = WindowClass;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
    window_ = CreateWindowExW(0, WindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (!window_) return false;
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    for (const GUID& watched : WatchedClasses) {
      DEV_BROADCAST_DEVICEINTERFACE_W filter{};
      filter.dbcc_size = sizeof(filter);
      filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
      filter.dbcc_classguid = watched;
      const HDEVNOTIFY notification =
          RegisterDeviceNotificationW(window_, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
      if (!notification) return false;
      notifications_.push_back(notification);
    }
    return true;
  }

 private:
  static LRESULT CALLBACK receive(HWND window, UINT message, WPARAM event, LPARAM data) {
    if (message == WM_DEVICECHANGE && (event == DBT_DEVICEARRIVAL || event == DBT_DEVICEREMOVECOMPLETE)) {
      if (auto* self = reinterpret_cast<WindowsDeviceChanges*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        self->settle_.start();
      return TRUE;
    }
    return DefWindowProcW(window, message, event, data);
  }

  std::function<void()> changed_;
  QTimer settle_;
  HWND window_ = nullptr;
  std::vector<HDEVNOTIFY> notifications_;
};
}  // namespace

std::unique_ptr<DeviceChanges> watchDeviceChanges(std::function<void()> changed) {
  auto watch = std::make_unique<WindowsDeviceChanges>(std::move(changed));
  if (!watch->listen()) return nullptr;
  return watch;
}
