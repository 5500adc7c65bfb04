/*
 * Takes command frames apart and puts replies together for the serial line and for HID reports.
 * Serial bytes gather in the splitter, which finds where a frame ends from its command code, while
 * a HID report states the length itself. Either way the frame comes out with its checksum
 * untested; framePayload tests it and hands on the bare payload.
 */
#include "sim/reader_protocol.h"

#include <algorithm>

namespace {
constexpr std::size_t FrameOverhead = 3;  // start byte, checksum, stop byte
constexpr std::size_t HidHeaderSize = 2;  // report id, frame byte count
}  // namespace

int commandPayloadLength(std::uint8_t code) {
  switch (code) {
    case CommandReadCell:
      return 2;
    case CommandWriteCell:
      return 6;
    case CommandBeep:
      return 2;
    default:
      return 0;
  }
}

std::optional<Bytes> framePayload(const Bytes& frame) {
  // At least 4 bytes, so a payload that comes back has a first byte and callers may read its
  // command code unasked.
  if (frame.size() < FrameOverhead + 1 || frame.front() != FrameStart || frame.back() != FrameStop)
    return std::nullopt;
  Bytes payload(frame.begin() + 1, frame.end() - 2);
  if (FrameChecksum(payload.data(), static_cast<std::int32_t>(payload.size())) != frame[frame.size() - 2])
    return std::nullopt;
  return payload;
}

Bytes replyFrame(const Bytes& payload) {
  // The reader's replies carry no tail byte.
  Bytes frame = BuildFrame(ReaderCommandFor(payload.data(), static_cast<std::int32_t>(payload.size())));
  frame.pop_back();
  return frame;
}

std::optional<Bytes> hidReportFrame(const std::uint8_t* report, std::size_t length) {
  std::array<std::uint8_t, HidReportSize> padded{};
  std::copy_n(report, std::min<std::size_t>(length, padded.size()), padded.begin());
  const std::size_t count = padded[1];
  if (padded[0] != HidReportId || count > padded.size() - HidHeaderSize) return std::nullopt;
  return Bytes(padded.begin() + HidHeaderSize, padded.begin() + HidHeaderSize + count);
}

std::array<std::uint8_t, HidReportSize> hidReplyReport(const Bytes& reply) {
  // The report carries a frame without its tail byte.
  Bytes withTail = reply;
  withTail.push_back(FrameTail);
  return BuildHidReport(withTail);
}

void SerialFrameSplitter::append(const std::uint8_t* data, std::size_t length) {
  buffer_.insert(buffer_.end(), data, data + length);
}

std::optional<Bytes> SerialFrameSplitter::next() {
  for (;;) {
    // Without a start byte in the buffer find gives end() and everything goes, so noise does not
    // pile up.
    buffer_.erase(buffer_.begin(), std::find(buffer_.begin(), buffer_.end(), FrameStart));
    if (buffer_.size() < 2) return std::nullopt;
    const int payloadLength = commandPayloadLength(buffer_[1]);
    const std::size_t frameLength = payloadLength + FrameOverhead;
    // A read command is 2 + 3 = 5 bytes, a write 6 + 3 = 9. An unknown code has length 0 and must
    // not wait here: it falls through to the erase below.
    if (payloadLength > 0 && buffer_.size() < frameLength) return std::nullopt;
    if (payloadLength > 0 && buffer_[frameLength - 1] == FrameStop) {
      Bytes frame(buffer_.begin(), buffer_.begin() + frameLength);
      buffer_.erase(buffer_.begin(), buffer_.begin() + frameLength);
      return frame;
    }
    // Only the start byte goes, since a real frame may begin among the bytes behind it.
    buffer_.erase(buffer_.begin());  // not a frame after all: look for the next start byte
  }
}
