#pragma once
// Texts the card operations put into the cell registers.

#include <QString>
#include <cstdint>

// `value` as `width` upper-case hexadecimal digits, zeros in front: a cell number text is hexText(c, 2).
QString hexText(std::int32_t value, int width);

// The hours, minutes and seconds of a time text HH:MM:SS joined as the digits of three time bytes:
// 10:20:30 gives 102030. The characters are copied as they are.
QString timeBytes(const QString& timeText);

// The time of day a cell value carries in its bytes 2, 3 and 4 (a log entry, a card's time cell): their
// hexadecimal digits as HH:MM:SS, copied as they are.
QString unitTimeText(const QString& valueText);
