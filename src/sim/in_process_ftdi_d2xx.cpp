/*
 * The timing is worked out when a frame is written: FT_Write puts each reply byte in toComputer_
 * with the time it reaches the computer, and FT_Read waits for those times and takes bytes from
 * the front. lineFree_ and readerFree_ carry the end of one transfer over to the next, so writes
 * in quick succession queue up as on a real line. Latency timer and event character act on replies
 * to later writes; bytes already queued keep their times.
 */
#include "sim/in_process_ftdi_d2xx.h"

#include <algorithm>
#include <thread>

namespace {
constexpr UCHAR LongestLatencyTimerMs = 255;

// A port starts with a time-out of 0, so this also bounds a read made before FT_SetTimeouts.
std::chrono::milliseconds waitMs(DWORD timeoutMs) {
  return std::chrono::milliseconds(timeoutMs == 0 ? DWORD(D2xxLongestWaitMs) : timeoutMs);
}
}  // namespace

InProcessFtdiD2xx::ReaderClock InProcessFtdiD2xx::realClock() {
  return {[] { return Clock::now(); }, [](Clock::time_point time) { std::this_thread::sleep_until(time); }};
}

// The clock is declared first among the members because the chip's and the line's start times are
// taken from it.
InProcessFtdiD2xx::InProcessFtdiD2xx(ReaderResponder& responder, ReaderClock clock)
    : clock_(std::move(clock)),
      firmware_(responder),
      chip_(clock_.now()),
      lineFree_(clock_.now()),
      readerFree_(lineFree_) {}

// Applies from the next FT_Write on; a rate of 0 or below means no pacing.
void InProcessFtdiD2xx::setPacing(int baudRate) {
  const std::lock_guard lock(mutex_);
  baudRate_ = baudRate;
}

// Counted in full as a frame is written, so it can run ahead of the clock.
std::chrono::nanoseconds InProcessFtdiD2xx::pacedTime() const {
  const std::lock_guard lock(mutex_);
  return paced_;
}

std::chrono::milliseconds InProcessFtdiD2xx::latencyTimer() const {
  const std::lock_guard lock(mutex_);
  return chip_.latencyTimer();
}

void InProcessFtdiD2xx::setLatencySettingIgnored(bool ignored) {
  const std::lock_guard lock(mutex_);
  chip_.setLatencySettingIgnored(ignored);
}

void InProcessFtdiD2xx::setEventCharIgnored(bool ignored) {
  const std::lock_guard lock(mutex_);
  chip_.setEventCharIgnored(ignored);
}

FT_STATUS InProcessFtdiD2xx::FT_Open(int deviceNumber, FT_HANDLE* handle) {
  if (!handle) return FT_INVALID_PARAMETER;
  *handle = nullptr;
  const std::lock_guard lock(mutex_);
  // Checked before the port is: index 1 is not found even while the reader is open.
  if (deviceNumber != 0) return FT_DEVICE_NOT_FOUND;
  if (!ports_.empty()) return FT_DEVICE_NOT_OPENED;
  *handle = ports_.add(std::make_unique<Port>());
  return FT_OK;
}

FT_STATUS InProcessFtdiD2xx::FT_SetTimeouts(FT_HANDLE handle, DWORD readTimeoutMs, DWORD) {
  const std::lock_guard lock(mutex_);
  Port* port = ports_.find(handle);
  if (!port) return FT_INVALID_HANDLE;
  // Kept with the port, so it goes when the handle is closed. A read already waiting keeps the
  // deadline it began with.
  port->readTimeoutMs = readTimeoutMs;
  return FT_OK;
}

FT_STATUS InProcessFtdiD2xx::FT_SetDataCharacteristics(FT_HANDLE handle, UCHAR wordLength, UCHAR stopBits,
                                                       UCHAR parity) {
  const std::lock_guard lock(mutex_);
  if (!ports_.find(handle)) return FT_INVALID_HANDLE;
  // Checked but not kept: the line is timed as 8N1 even when 7 data bits are set.
  const bool valid = (wordLength == FT_BITS_7 || wordLength == FT_BITS_8) &&
                     (stopBits == FT_STOP_BITS_1 || stopBits == FT_STOP_BITS_2) && parity <= FT_PARITY_SPACE;
  return valid ? FT_OK : FT_INVALID_PARAMETER;
}

FT_STATUS InProcessFtdiD2xx::FT_SetBaudRate(FT_HANDLE handle, DWORD baudRate) {
  const std::lock_guard lock(mutex_);
  if (!ports_.find(handle)) return FT_INVALID_HANDLE;
  return baudRate == 0 ? FT_INVALID_BAUD_RATE : FT_OK;
}

FT_STATUS InProcessFtdiD2xx::FT_SetLatencyTimer(FT_HANDLE handle, UCHAR timerMs) {
  const std::lock_guard lock(mutex_);
  if (!ports_.find(handle)) return FT_INVALID_HANDLE;
  if (timerMs == 0 || timerMs > LongestLatencyTimerMs) return FT_INVALID_PARAMETER;
  chip_.setLatencyTimer(std::chrono::milliseconds(timerMs));
  return FT_OK;
}

FT_STATUS InProcessFtdiD2xx::FT_SetChars(FT_HANDLE handle, UCHAR eventChar, UCHAR eventEnabled, UCHAR,
                                         UCHAR) {
  const std::lock_guard lock(mutex_);
  if (!ports_.find(handle)) return FT_INVALID_HANDLE;
  chip_.setEventChar(eventEnabled ? std::optional<std::uint8_t>(eventChar) : std::nullopt);
  return FT_OK;
}

FT_STATUS InProcessFtdiD2xx::FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) {
  // Set before any check, so a refused write reports no bytes.
  if (written) *written = 0;
  const std::lock_guard lock(mutex_);
  if (!ports_.find(handle)) return FT_INVALID_HANDLE;
  if (!written || (!buffer && length > 0)) return FT_INVALID_PARAMETER;
  *written = length;
  // The frame reaches the reader once its last byte is over the line, behind the bytes still on it.
  const std::chrono::nanoseconds frameTime = serialLineTime(length, baudRate_);
  // At 9600 baud ten bytes take 10.4 ms, so two such frames written together arrive after 10.4 and
  // 20.8 ms.
  const Clock::time_point arrived = std::max(clock_.now(), lineFree_) + frameTime;
  lineFree_ = arrived;
  paced_ += frameTime;
  firmware_.received(static_cast<const std::uint8_t*>(buffer), length);
  // The reader answers one frame after the other, each once it has sent the reply before.
  while (const std::optional<VirtualFtdiFirmware::Reply> reply = firmware_.nextReply()) {
    // A frame in at 20 ms, with the reader sending until 35 ms and a wait of 5 ms, is answered
    // from 40 ms on. The first byte counts as received one byte time later, when its stop bit is
    // over.
    const Clock::time_point start = std::max(arrived, readerFree_) + reply->wait;
    const std::chrono::nanoseconds byteTime = serialLineTime(1, baudRate_);
    const std::chrono::nanoseconds replyTime = serialLineTime(reply->bytes.size(), baudRate_);
    readerFree_ = start + replyTime;
    paced_ += replyTime;
    // Unpaced there is no line, and no chip's timer to wait for: the reply is there when it is sent.
    const std::vector<FtdiChip::Packet> packets = baudRate_ > 0
                                                      ? chip_.pass(reply->bytes, start + byteTime, byteTime)
                                                      : std::vector<FtdiChip::Packet>{{start, reply->bytes}};
    // The bytes of a packet share its time. FT_Read relies on the queue's order, since it takes
    // the bytes from the front.
    for (const FtdiChip::Packet& packet : packets)
      for (const std::uint8_t byte : packet.bytes) toComputer_.push_back({packet.sent, byte});
  }
  return FT_OK;
}

FT_STATUS InProcessFtdiD2xx::FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) {
  if (returned) *returned = 0;
  std::unique_lock lock(mutex_);
  const Port* port = ports_.find(handle);
  if (!port) return FT_INVALID_HANDLE;
  if (!returned || (!buffer && length > 0)) return FT_INVALID_PARAMETER;
  // Fixed once, before the loop, so that waking up early does not lengthen the time-out.
  const Clock::time_point deadline = clock_.now() + waitMs(port->readTimeoutMs);
  for (;;) {
    const Clock::time_point now = clock_.now();
    const auto passed = static_cast<DWORD>(std::count_if(
        toComputer_.begin(), toComputer_.end(), [now](const Passed& byte) { return byte.at <= now; }));
    // A time-out is no error: with 8 bytes asked and 5 passed on at the deadline, the read returns
    // FT_OK with 5. A read of 0 bytes returns at once.
    if (passed >= length || now >= deadline) {
      const DWORD count = std::min(passed, length);
      auto* bytes = static_cast<std::uint8_t*>(buffer);
      for (DWORD i = 0; i < count; ++i) bytes[i] = toComputer_[i].byte;
      toComputer_.erase(toComputer_.begin(), toComputer_.begin() + count);
      *returned = count;
      return FT_OK;
    }
    // Until the last byte asked is passed on, or the time-out ends.
    const Clock::time_point until =
        toComputer_.size() >= length ? std::min(toComputer_[length - 1].at, deadline) : deadline;
    // Other calls, a close among them, must get their turn during the wait. They may change the
    // queue and the port, so the loop counts the bytes afresh and the handle is looked up again.
    lock.unlock();
    clock_.waitUntil(until);
    lock.lock();
    // Closed meanwhile on another thread: nothing more comes to this handle.
    if (!ports_.find(handle)) return FT_IO_ERROR;
  }
}

FT_STATUS InProcessFtdiD2xx::FT_Close(FT_HANDLE handle) {
  const std::lock_guard lock(mutex_);
  if (!ports_.remove(handle)) return FT_INVALID_HANDLE;
  // The times in lineFree_ and readerFree_ stay, so a frame written after reopening still waits
  // for what the line and the reader were busy with.
  toComputer_.clear();
  chip_.portClosed(clock_.now());
  return FT_OK;
}
