#pragma once
// Unit codes: the first byte of a station card's cell 05 and of each entry of a card's unit log. Any
// other code from 1 to 255 is a unit number.

#include <cstdint>

inline constexpr std::int32_t FinishCode = 0xF0;
inline constexpr std::int32_t StartCode = 0xF1;
inline constexpr std::int32_t ClearingCode = 0xF3;
// A log entry with this code is empty: the unit check skips it.
inline constexpr std::int32_t EmptyEntryCode = 0x00;
