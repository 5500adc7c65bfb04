#include "sim/virtual_unit.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "reader/unit_codes.h"

namespace {
using Cell = VirtualCard::Cell;

constexpr int ModeCell = 0x04;      // a station card's mode; any other card's last log cell in its first byte
constexpr int StationCell = 0x05;   // a station card's code and time: CC HH MM SS
constexpr int SettingsCell = 0x06;  // a station card's settings
constexpr int FirstLogCell = 0x05;
constexpr int LastCell = VirtualCard::CellCount - 1;

constexpr Cell StationMode = {0x00, 0x01, 0x00, 0x00};
constexpr Cell StationSettings = {0x00, 0x25, 0x00, 0x00};
constexpr Cell ActiveModeOn = {0x05, 0x02, 0x00, 0x00};
constexpr Cell ActiveModeOff = {0x03, 0x03, 0x03, 0x03};
constexpr Cell EmptyLog = {FirstLogCell, 0x00, 0x00, 0x00};
constexpr Cell EmptyEntry = {};

constexpr qint64 SecondMs = 1000;
constexpr qint64 DayMs = 86'400'000;

// Two decimal digits in the two hexadecimal digits of a byte: 59 is 0x59.
std::uint8_t bcdByte(int value) {
  return static_cast<std::uint8_t>((value / 10) << 4 | value % 10);
}

std::optional<int> bcdValue(std::uint8_t byte) {
  const int high = byte >> 4;
  const int low = byte & 0x0F;
  if (high > 9 || low > 9) return std::nullopt;
  return high * 10 + low;
}

// The time of day in a station card's cell 05; nothing when its bytes are not one.
std::optional<qint64> cardTimeMs(const Cell& cell) {
  const auto hours = bcdValue(cell[1]);
  const auto minutes = bcdValue(cell[2]);
  const auto seconds = bcdValue(cell[3]);
  if (!hours || !minutes || !seconds || !QTime::isValid(*hours, *minutes, *seconds)) return std::nullopt;
  return QTime(*hours, *minutes, *seconds).msecsSinceStartOfDay();
}

// A difference of two times of day taken the short way round: a unit set just before midnight by a card
// for just after it is ahead, not nearly a day behind.
qint64 withinHalfDay(qint64 ms) {
  ms %= DayMs;
  if (ms < -DayMs / 2) return ms + DayMs;
  if (ms >= DayMs / 2) return ms - DayMs;
  return ms;
}

}  // namespace

VirtualUnit::VirtualUnit(Clock computerClock) : computerClock_(std::move(computerClock)) {}

VirtualUnit::Touched VirtualUnit::touch(VirtualCard& card) {
  const auto mode = card.read(ModeCell);
  if (!mode) return Touched::NoCard;
  if (*mode == StationMode) {
    const auto settings = card.read(SettingsCell);
    if (!settings) return Touched::NoCard;
    if (*settings == StationSettings) return setStation(card);
  }
  if (*mode == ActiveModeOn || *mode == ActiveModeOff) {
    activeMode_ = *mode == ActiveModeOn;
    return Touched::ActiveModeSet;
  }
  return punch(card, *mode);
}

VirtualUnit::Touched VirtualUnit::setStation(const VirtualCard& card) {
  const auto station = card.read(StationCell);
  if (!station) return Touched::NoCard;
  const auto timeMs = cardTimeMs(*station);
  if ((*station)[0] == EmptyEntryCode || !timeMs) return Touched::Nothing;
  code_ = (*station)[0];
  offsetMs_ = withinHalfDay(*timeMs - computerClock_());
  shiftMs_ = 0;
  return Touched::StationSet;
}

VirtualUnit::Touched VirtualUnit::punch(VirtualCard& card, const Cell& mode) {
  if (!code_) return Touched::Nothing;
  const int lastLogCell = mode[0];
  if (lastLogCell < FirstLogCell) return Touched::NotFormatted;
  if (*code_ == ClearingCode) return clear(card, lastLogCell);
  if (lastLogCell >= LastCell) return Touched::CardFull;
  const QTime now = clock();
  const Cell entry = {static_cast<std::uint8_t>(*code_), bcdByte(now.hour()), bcdByte(now.minute()),
                      bcdByte(now.second())};
  // The entry first: until cell 04 names it, the unit check does not list it.
  const int entryCell = lastLogCell + 1;
  if (!card.write(entryCell, entry)) return Touched::WriteRefused;
  Cell named = mode;
  named[0] = static_cast<std::uint8_t>(entryCell);
  if (!card.write(ModeCell, named)) return Touched::WriteRefused;
  ++punches_;
  return Touched::Punched;
}

VirtualUnit::Touched VirtualUnit::clear(VirtualCard& card, int lastLogCell) {
  for (int cell = FirstLogCell; cell <= std::min(lastLogCell, LastCell); ++cell) {
    if (!card.write(cell, EmptyEntry)) return Touched::WriteRefused;
  }
  if (!card.write(ModeCell, EmptyLog)) return Touched::WriteRefused;
  ++punches_;
  return Touched::Cleared;
}

std::optional<int> VirtualUnit::code() const {
  return code_;
}

qint64 VirtualUnit::offsetMs() const {
  return offsetMs_ + shiftMs_;
}

QTime VirtualUnit::clock() const {
  const qint64 wholeSeconds = std::llround(double(offsetMs_) / SecondMs) * SecondMs + shiftMs_;
  const qint64 ms = (computerClock_() + wholeSeconds) % DayMs;
  return QTime::fromMSecsSinceStartOfDay(int(ms < 0 ? ms + DayMs : ms));
}

bool VirtualUnit::activeMode() const {
  return activeMode_;
}

int VirtualUnit::punches() const {
  return punches_;
}

QString VirtualUnit::codeText() const {
  if (!code_) return QCoreApplication::translate("VirtualUnit", "unset");
  switch (*code_) {
    case StartCode:
      return QCoreApplication::translate("VirtualUnit", "Start");
    case FinishCode:
      return QCoreApplication::translate("VirtualUnit", "Finish");
    case ClearingCode:
      return QCoreApplication::translate("VirtualUnit", "Clearing");
    default:
      return QCoreApplication::translate("VirtualUnit", "Control %1").arg(*code_);
  }
}
