/*
 * Wraps a payload in a frame and renders reply bytes as text. The record keeps the caller's
 * pointer, so the payload must stay alive and unchanged until BuildFrame has copied it.
 */
#include "reader/reader_command.h"

#include <algorithm>

std::uint8_t FrameChecksum(const std::uint8_t* Payload, std::int32_t Count) {
  std::uint8_t running = 0;
  for (std::int32_t i = 0; i < Count; ++i) {
    // Signed 8-bit operands added as a 16-bit value; the quotient by 256 is nonzero only for -256,
    // which turns 80 + 80 into FF instead of 00.
    const std::int16_t s =
        static_cast<std::int16_t>(static_cast<std::int8_t>(running) + static_cast<std::int8_t>(Payload[i]));
    // Division truncates toward zero: -256 gives low byte 0 and quotient -1, stored as FF, while
    // -255 gives 01 and quotient 0.
    running = static_cast<std::uint8_t>((s & 0xFF) + s / 256);
  }
  return running;
}

TReaderCommand ReaderCommandFor(const std::uint8_t* Payload, std::int32_t Count) {
  TReaderCommand command;
  command.Payload = Payload;
  command.Checksum = FrameChecksum(Payload, Count);
  // The 4 are the start, checksum, stop and tail bytes: a 3-byte payload makes a frame of 7, and
  // BuildFrame subtracts them again.
  command.FrameLength = Count + 4;
  return command;
}

std::vector<std::uint8_t> BuildFrame(const TReaderCommand& command) {
  std::vector<std::uint8_t> frame(static_cast<std::size_t>(command.FrameLength));
  const std::size_t payloadCount = frame.size() - 4;
  frame[0] = command.StartByte;
  std::copy_n(command.Payload, payloadCount, frame.begin() + 1);
  frame[payloadCount + 1] = command.Checksum;
  frame[payloadCount + 2] = command.StopByte;
  frame[payloadCount + 3] = command.TailByte;
  return frame;
}

QString ReplyText(const std::uint8_t* bytes, int count) {
  static constexpr char digits[] = "0123456789ABCDEF";
  QString text;
  text.reserve(count * 3);
  for (int i = 0; i < count; ++i) {
    text += QLatin1Char(digits[bytes[i] >> 4]);
    text += QLatin1Char(digits[bytes[i] & 0x0F]);
    text += QLatin1Char(' ');
  }
  return text;
}
