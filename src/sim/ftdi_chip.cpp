#include "sim/ftdi_chip.h"

namespace {
// A byte on the line at 8N1: a start bit, eight data bits, a stop bit.
constexpr std::int64_t BitsPerByte = 10;
}  // namespace

std::chrono::nanoseconds serialLineTime(std::size_t bytes, int baudRate) {
  if (baudRate <= 0) return std::chrono::nanoseconds::zero();
  return std::chrono::nanoseconds(static_cast<std::int64_t>(bytes) * BitsPerByte * 1'000'000'000 / baudRate);
}

void FtdiChip::setLatencyTimer(std::chrono::milliseconds timer) {
  if (!latencyIgnored_) timer_.set(timer);
}

void FtdiChip::setEventChar(std::optional<std::uint8_t> eventChar) {
  if (!eventCharIgnored_) eventChar_ = eventChar;
}

void FtdiChip::portClosed(Clock::time_point now) {
  timer_.reset();
  timer_.packetSent(now);
  eventChar_.reset();
  lastSent_.reset();
}

std::vector<FtdiChip::Packet> FtdiChip::pass(const Bytes& reply, Clock::time_point firstByte,
                                             Clock::duration byteTime) {
  std::vector<Packet> packets;
  Bytes held;
  Clock::time_point heldSince;  // when the first byte held came in
  const auto send = [&](Clock::time_point at) {
    if (lastSent_ && at < *lastSent_) at = *lastSent_;
    packets.push_back({at, held});
    held.clear();
    timer_.packetSent(at);
    lastSent_ = at;
  };
  for (std::size_t i = 0; i < reply.size(); ++i) {
    const Clock::time_point arrived = firstByte + static_cast<Clock::rep>(i) * byteTime;
    // The timer ran out before this byte came: what the chip held went without it.
    if (!held.empty() && timer_.departure(heldSince) < arrived) send(timer_.departure(heldSince));
    if (held.empty()) heldSince = arrived;
    held.push_back(reply[i]);
    if (eventChar_ && reply[i] == *eventChar_) send(arrived);
  }
  if (!held.empty()) send(timer_.departure(heldSince));
  return packets;
}
