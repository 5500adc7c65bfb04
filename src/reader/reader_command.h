#pragma once
// The command frame: record, checksum, frame bytes and reply text. The HID report a frame travels in is
// the HID transport's (hid_report.h).

#include <QString>
#include <cstdint>
#include <vector>

#include "reader/transport/frame_bytes.h"
#include "reader/transport/hid_report.h"

inline constexpr std::uint8_t CommandReadCell = 0x01;
inline constexpr std::uint8_t CommandWriteCell = 0x02;
inline constexpr std::uint8_t CommandBeep = 0x03;

// One command frame. The payload belongs to the caller.
struct TReaderCommand {
  std::uint8_t StartByte = FrameStart;
  const std::uint8_t* Payload = nullptr;
  std::uint8_t Checksum = 0;
  std::uint8_t StopByte = FrameStop;
  std::uint8_t TailByte = FrameTail;
  std::int32_t FrameLength = 4;
};

// The record of one command: start, stop and tail bytes, the payload's checksum and the frame length.
TReaderCommand ReaderCommandFor(const std::uint8_t* Payload, std::int32_t Count);

// Running signed 8-bit sum of the payload: 80 then 80 gives FF, otherwise the sum modulo 256.
std::uint8_t FrameChecksum(const std::uint8_t* Payload, std::int32_t Count);

// FD, payload, checksum, FE, 00: FrameLength bytes.
std::vector<std::uint8_t> BuildFrame(const TReaderCommand& command);

// Each byte as two upper-case hexadecimal digits followed by one space.
QString ReplyText(const std::uint8_t* bytes, int count);
