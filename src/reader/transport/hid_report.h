#pragma once
// The HID reader's reports: its ids, the 64-byte output report a command frame travels in, and the beep
// command's report.

#include <array>
#include <cstdint>
#include <vector>

inline constexpr std::uint16_t HidReaderVendorId = 0x2047;
inline constexpr std::uint16_t HidReaderProductId = 0x0301;
inline constexpr std::uint8_t HidReportId = 0x3F;
inline constexpr int HidReportSize = 64;

// The beep command (payload 03 01) as the HID report it travels in: 3F, five frame bytes, then its frame
// FD 03 01 04 FE without the tail byte. Sent as it stands; no reply is read.
inline constexpr std::array<std::uint8_t, HidReportSize> BeepReport = {HidReportId, 0x05, 0xFD, 0x03,
                                                                         0x01,        0x04, 0xFE};

// The 64-byte HID output report carrying a frame without its tail byte: 3F, frame byte count, frame.
std::array<std::uint8_t, HidReportSize> BuildHidReport(const std::vector<std::uint8_t>& frame);
