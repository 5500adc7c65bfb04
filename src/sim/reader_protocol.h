#pragma once
// The reader's side of the frame protocol on bytes alone: taking command frames apart, building replies.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "reader/reader_command.h"

using Bytes = std::vector<std::uint8_t>;

// The payload length (command code included) of a command the reader knows; 0 for any other code.
int commandPayloadLength(std::uint8_t code);

// The payload of a frame FD, payload, checksum, FE (no tail byte); nothing when the frame is shorter
// than that, lacks its start or stop byte, or its checksum is wrong.
std::optional<Bytes> framePayload(const Bytes& frame);

// A reply as the reader sends it: FD, payload, checksum, FE.
Bytes replyFrame(const Bytes& payload);

// The frame in a HID output report (3F, frame byte count, frame bytes); nothing for another report id or
// a count that does not fit the report. Bytes past `length` count as 0.
std::optional<Bytes> hidReportFrame(const std::uint8_t* report, std::size_t length);

// A HID input report carrying reply bytes, in the output report's shape: 3F, count, bytes, zeros to 64.
std::array<std::uint8_t, HidReportSize> hidReplyReport(const Bytes& reply);

// Cuts command frames out of a serial byte stream. A frame's length follows from its command code; bytes
// outside frames (the 00 after each frame, noise, commands the reader does not know) are skipped.
class SerialFrameSplitter {
 public:
  void append(const std::uint8_t* data, std::size_t length);
  // The next whole frame FD ... FE, checksum unchecked; nothing until one has come whole.
  std::optional<Bytes> next();

 private:
  Bytes buffer_;
};
