#pragma once
// The bytes that frame a command and a reply: a frame is FrameStart, payload, checksum, FrameStop (then
// FrameTail over serial, from the computer only). The transports know them as well as the protocol: the
// HID report carries a frame without its tail, and the FTDI chip is told to pass a reply on at its stop
// byte.

#include <cstdint>

inline constexpr std::uint8_t FrameStart = 0xFD;
inline constexpr std::uint8_t FrameStop = 0xFE;
inline constexpr std::uint8_t FrameTail = 0x00;
