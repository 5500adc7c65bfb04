#include "reader/transport/ftdi_transport.h"

#include <algorithm>
#include <array>

#include "reader/transport/frame_bytes.h"

namespace {
constexpr int FtdiDevice = 0;
constexpr DWORD FtdiReadTimeoutMs = 100;
constexpr DWORD FtdiWriteTimeoutMs = 0;
constexpr DWORD FtdiBaudRate = 19200;
// The chip holds a short reply until its latency timer runs out, 16 ms unless set: every exchange would
// wait for it. The lowest timer, and the lowest that every chip and driver takes.
constexpr UCHAR FtdiLatencyTimerMs = 1;
constexpr UCHAR FtdiLatencyTimerFallbackMs = 2;
constexpr UCHAR Enabled = 1;
constexpr UCHAR Disabled = 0;
}  // namespace

FtdiTransport::FtdiTransport(D2xx& d2xx, std::function<QString()> name) : d2xx_(d2xx), name_(std::move(name)) {}

QString FtdiTransport::name() const {
  return name_ ? name_() : QStringLiteral("ftdi");
}

bool FtdiTransport::open() {
  FtHandle = nullptr;
  failedError_.clear();
  FT_HANDLE handle = nullptr;
  if (d2xx_.FT_Open(FtdiDevice, &handle) != FT_OK) {
    failedError_ = d2xx_.openError();
    return false;
  }
  FtHandle = handle;
  d2xx_.FT_SetTimeouts(handle, FtdiReadTimeoutMs, FtdiWriteTimeoutMs);
  d2xx_.FT_SetDataCharacteristics(handle, FT_BITS_8, FT_STOP_BITS_1, FT_PARITY_NONE);
  d2xx_.FT_SetBaudRate(handle, FtdiBaudRate);
  // A port that refuses both (another driver, a pseudo-terminal) is used at the timer it has.
  if (d2xx_.FT_SetLatencyTimer(handle, FtdiLatencyTimerMs) != FT_OK)
    d2xx_.FT_SetLatencyTimer(handle, FtdiLatencyTimerFallbackMs);
  // Every reply ends with the stop byte: the chip passes it on there and then, not at the timer. A port
  // that cannot set it (Linux's driver, a plain serial port) keeps to the timer.
  d2xx_.FT_SetChars(handle, FrameStop, Enabled, 0, Disabled);
  return true;
}

void FtdiTransport::addOpenFailure(TransportOpenFailure* failure) const {
  failure->ftdiError = failedError_;
}

TransportReply FtdiTransport::exchange(const std::vector<std::uint8_t>& frame, int replyLength) {
  DWORD written = 0;
  d2xx_.FT_Write(FtHandle, frame.data(), static_cast<DWORD>(frame.size()), &written);
  std::array<std::uint8_t, ReplyBufferSize> buffer{};
  const DWORD wanted = static_cast<DWORD>(std::clamp(replyLength, 0, ReplyBufferSize));
  DWORD returned = 0;
  TransportReply reply;
  if (d2xx_.FT_Read(FtHandle, buffer.data(), wanted, &returned) == FT_OK) {
    reply.frameBytes = static_cast<int>(std::min(returned, wanted));
    reply.bytes.assign(buffer.begin(), buffer.begin() + reply.frameBytes);
  }
  return reply;
}

void FtdiTransport::close() {
  d2xx_.FT_Close(FtHandle);
  // A closed handle is never used again: a port opened later may get the same value.
  FtHandle = nullptr;
}
