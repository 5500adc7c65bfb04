#pragma once
// Numbers typed into the digits-only fields of the hardware setup page.

#include <QString>
#include <cstdint>

// The decimal value of `text`, or `fallback` when it is empty or not a whole number in the signed 32-bit
// range.
std::int32_t decimalOr(const QString& text, std::int32_t fallback);

// True when `text` is a whole number above `limit`, however many digits it has.
bool numberAbove(const QString& text, std::int64_t limit);
