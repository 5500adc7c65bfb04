#pragma once
// The virtual FTDI reader's chip on the way to the computer. The reply bytes come in from the reader's
// serial line one after another; the chip holds them and passes what it holds on when its latency timer
// runs out (FtdiLatencyTimer), or at once, up to and including it, when the event character comes in (when
// the program enabled one); the rest waits for the timer or the next event character. Every packet starts
// the timer again. It keeps no time of its own: every call is given the time, so it runs on whatever clock
// it is given. Not thread-safe: its owner guards it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "sim/ftdi_latency_timer.h"
#include "sim/reader_protocol.h"

// The time `bytes` take on a serial line at `baudRate` 8N1 (a start bit, eight data bits, a stop bit);
// none at a baud rate of 0 or below.
std::chrono::nanoseconds serialLineTime(std::size_t bytes, int baudRate);

class FtdiChip {
 public:
  using Clock = FtdiLatencyTimer::Clock;
  // Bytes the chip passes on to the computer together.
  struct Packet {
    Clock::time_point sent;
    Bytes bytes;
  };

  // The chip plugged in at `start`, on its defaults: its own timer, no event character.
  explicit FtdiChip(Clock::time_point start) : timer_(start) {}

  // The program's latency timer for the open port (FT_SetLatencyTimer), unless the chip ignores it.
  void setLatencyTimer(std::chrono::milliseconds timer);
  // The timer the chip runs on now: the program's setting, or the chip's default.
  std::chrono::milliseconds latencyTimer() const { return timer_.timer(); }
  // Makes the chip ignore the program's latency timer from the next setting on, and keep its default.
  void setLatencySettingIgnored(bool ignored) { latencyIgnored_ = ignored; }
  // The program's event character for the open port (FT_SetChars), nothing when it disables it, unless the
  // chip ignores it.
  void setEventChar(std::optional<std::uint8_t> eventChar);
  std::optional<std::uint8_t> eventChar() const { return eventChar_; }
  // Makes the chip ignore the program's event character from the next setting on, as a driver that cannot
  // set it does.
  void setEventCharIgnored(bool ignored) { eventCharIgnored_ = ignored; }
  // The port closed at `now`: the program's settings are gone, and the timer starts again from there.
  void portClosed(Clock::time_point now);

  // The packets that carry `reply` to the computer, in order: byte i comes in from the line at
  // firstByte + i x byteTime. A packet never leaves before the one passed on before it.
  std::vector<Packet> pass(const Bytes& reply, Clock::time_point firstByte, Clock::duration byteTime);

 private:
  FtdiLatencyTimer timer_;
  std::optional<std::uint8_t> eventChar_;
  bool latencyIgnored_ = false;
  bool eventCharIgnored_ = false;
  std::optional<Clock::time_point> lastSent_;
};
