#pragma once
// An FTDI chip's latency timer, as the virtual FTDI reader models it. The chip holds what it has for the
// computer until its timer runs out; the timer starts again whenever a packet goes to the computer. So a
// reply complete at time t leaves at the timer's next expiry: up to one timer later. The caller gives
// every time, so the model runs on whatever clock it is given.

#include <chrono>

class FtdiLatencyTimer {
 public:
  using Clock = std::chrono::steady_clock;
  // The chip's timer until the program sets one, as the Linux and Windows drivers leave it.
  static constexpr std::chrono::milliseconds ChipDefault{16};

  // The timer started at `start` (the reader plugged in).
  explicit FtdiLatencyTimer(Clock::time_point start) : started_(start) {}

  std::chrono::milliseconds timer() const { return timer_; }
  // The program's setting, from the next expiry on.
  void set(std::chrono::milliseconds timer) { timer_ = timer; }
  // The chip's default again (its port closed).
  void reset() { timer_ = ChipDefault; }

  // When a reply complete at `ready` leaves: the first expiry of the timer at or after `ready`.
  Clock::time_point departure(Clock::time_point ready) const;
  // A packet went to the computer at `sent`: the timer starts again from there.
  void packetSent(Clock::time_point sent) { started_ = sent; }

 private:
  std::chrono::milliseconds timer_ = ChipDefault;
  Clock::time_point started_;
};
