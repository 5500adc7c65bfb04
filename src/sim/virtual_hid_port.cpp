/*
 * Simulates HID devices without a thread of its own. A write asks the device's reader for its
 * answer at once and queues the reply with the time it falls due; a read takes the front of that
 * queue and waits out what is left. Handles are the addresses of entries in open_, looked up again
 * under mutex_ by the calls that use them, while the waits run with the mutex free.
 */
#include "sim/virtual_hid_port.h"

#include <algorithm>
#include <thread>

using Clock = std::chrono::steady_clock;

namespace {
// A device whose reader has been unplugged is gone: it is not listed, does not open, and every call on
// a handle still open fails.
bool unplugged(const VirtualHidDevice& device) {
  return device.reader && device.reader->unplugged();
}
}  // namespace

VirtualHidPort::VirtualHidPort(std::vector<VirtualHidDevice> devices) : devices_(std::move(devices)) {}

VirtualHidPort::~VirtualHidPort() = default;

void VirtualHidPort::setDevices(std::vector<VirtualHidDevice> devices) {
  std::lock_guard lock(mutex_);
  devices_ = std::move(devices);
}

// The caller must hold mutex_, and the pointer returned is good only until the device is closed.
VirtualHidPort::OpenDevice* VirtualHidPort::find(Device device) const {
  const auto it = std::find_if(open_.begin(), open_.end(), [device](const std::unique_ptr<OpenDevice>& open) {
    return open.get() == device;
  });
  return it == open_.end() ? nullptr : it->get();
}

Clock::time_point VirtualHidPort::now() const {
  return Clock::now() + Clock::duration(ahead_.load());
}

void VirtualHidPort::waitUntil(Clock::time_point time) {
  const Clock::duration left = time - now();
  if (left <= Clock::duration::zero()) return;
  // The skipped time is added for the whole port, so replies pending on other open devices come
  // nearer too; slept_ does not count it.
  if (instantTime_) {
    ahead_ += left.count();
    return;
  }
  const Clock::time_point start = Clock::now();
  std::this_thread::sleep_for(left);
  slept_ += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
}

std::vector<HidDeviceInfo> VirtualHidPort::enumerate() {
  std::lock_guard lock(mutex_);
  std::vector<HidDeviceInfo> list;
  for (const VirtualHidDevice& device : devices_)
    if (!unplugged(device)) list.push_back({device.path, device.vendorId, device.productId});
  return list;
}

HidPort::Device VirtualHidPort::openPath(const std::string& path) {
  std::lock_guard lock(mutex_);
  const auto it = std::find_if(devices_.begin(), devices_.end(),
                               [&path](const VirtualHidDevice& device) { return device.path == path; });
  if (it == devices_.end() || !it->opens || unplugged(*it)) return nullptr;
  if (it->reader) it->reader->readerOpened();
  // The device is copied, so a later setDevices leaves this handle as it is; the unique_ptr keeps
  // its address fixed while open_ grows.
  open_.push_back(std::make_unique<OpenDevice>(OpenDevice{*it, {}}));
  return open_.back().get();
}

int VirtualHidPort::setNonblocking(Device device, int) {
  std::lock_guard lock(mutex_);
  const OpenDevice* open = find(device);
  return open && !unplugged(open->device) ? 0 : -1;
}

int VirtualHidPort::write(Device device, const std::uint8_t* data, std::size_t length) {
  const std::chrono::microseconds reportTime(reportTime_.load());
  waitUntil(now() + reportTime);  // the report on its way, outside the lock
  std::lock_guard lock(mutex_);
  OpenDevice* open = find(device);
  if (!open || !data || unplugged(open->device)) return -1;
  const std::optional<Bytes> frame = hidReportFrame(data, length);
  if (frame && open->device.reader) {
    if (open->device.reader->unplugsBefore(*frame)) return -1;
    const ReaderAnswer answer = open->device.reader->answer(*frame);
    if (answer.reply) {
      // With 1 ms of report time, 5 ms of latency and a delayed reply this is 306 ms: a 200 ms
      // read started now returns 0 and leaves the report, and the next one gets it after about 106
      // ms.
      const auto delay =
          reportTime + answer.latency + (answer.delayed ? DelayedReplyTime : std::chrono::milliseconds{0});
      open->pending.push_back({now() + delay, hidReplyReport(*answer.reply)});
    }
  }
  return static_cast<int>(length);
}

int VirtualHidPort::readTimeout(Device device, std::uint8_t* data, std::size_t length, int milliseconds) {
  const Clock::time_point deadline = now() + std::chrono::milliseconds(std::max(milliseconds, 0));
  std::optional<PendingReport> next;
  {
    std::lock_guard lock(mutex_);
    OpenDevice* open = find(device);
    if (!open || !data || unplugged(open->device)) return -1;
    if (!open->pending.empty() && (milliseconds < 0 || open->pending.front().due <= deadline)) {
      // Taken off the queue before the wait, so the wait needs no lock and closing the device
      // meanwhile cannot pull the report away.
      next = open->pending.front();
      open->pending.pop_front();
    } else if (milliseconds < 0) {
      return 0;
    }
  }
  if (!next) {
    waitUntil(deadline);
    return 0;
  }
  waitUntil(next->due);
  // A buffer shorter than the report gets its first bytes; the rest is lost, as the report has
  // already left the queue.
  const std::size_t copied = std::min(length, next->report.size());
  std::copy_n(next->report.begin(), copied, data);
  return static_cast<int>(copied);
}

void VirtualHidPort::close(Device device) {
  std::lock_guard lock(mutex_);
  std::erase_if(open_, [device](const std::unique_ptr<OpenDevice>& open) { return open.get() == device; });
}
