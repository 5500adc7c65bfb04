#pragma once
// Time texts HH:MM:SS (optionally followed by a separator and a tenths digit) and milliseconds since
// midnight.

#include <QString>
#include <QTime>
#include <cstdint>

inline constexpr std::int32_t DayMs = 86'400'000;

// The digits at positions 1, 2, 4, 5, 7, 8 (and 10 when there) times their weights; a character that is
// not a decimal digit counts as 0, separators are not examined. 0 for a text shorter than 8 characters.
std::int32_t TimeTextToMs(const QString& text);
// HH:MM:SS of `ms` reduced into one day; the milliseconds below a second are dropped.
QString MsToTimeText(std::int32_t ms);

// The clock text of `time`: always 24-hour HH:MM:SS, whatever the locale's time format, since every card
// takes its time bytes from it.
QString clockText(const QTime& time);
