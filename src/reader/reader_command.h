#pragma once
// The command frame: record, checksum, frame bytes, HID report and reply text.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

inline constexpr std::uint16_t HidReaderVendorId = 0x2047;
inline constexpr std::uint16_t HidReaderProductId = 0x0301;
inline constexpr std::uint8_t HidReportId = 0x3F;
inline constexpr int HidReportSize = 64;
inline constexpr std::uint8_t FrameStart = 0xFD;
inline constexpr std::uint8_t FrameStop = 0xFE;
inline constexpr std::uint8_t FrameTail = 0x00;

inline constexpr std::uint8_t CommandReadCell = 0x01;
inline constexpr std::uint8_t CommandWriteCell = 0x02;
inline constexpr std::uint8_t CommandBeep = 0x03;

// The beep command 03 01 as the HID report it travels in; sent as it stands, no reply is read.
inline constexpr std::array<std::uint8_t, HidReportSize> BeepReport = {
    HidReportId, 0x05, FrameStart, CommandBeep, 0x01, 0x04, FrameStop};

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

// The 64-byte HID output report carrying a frame without its tail byte: 3F, frame byte count, frame.
std::array<std::uint8_t, HidReportSize> BuildHidReport(const std::vector<std::uint8_t>& frame);

// Each byte as two upper-case hexadecimal digits followed by one space.
QString ReplyText(const std::uint8_t* bytes, int count);
