/*
 * Plays at most one tone at a time on a worker thread, with the mutex guarding the thread object
 * and an atomic flag telling whether a tone is sounding.
 */
#include "os/computer_beep.h"

void playComputerBeep(const std::function<void()>& bellFallback) {
  static ComputerBeep beep;
  beep.play(bellFallback);
}

ComputerBeep::ComputerBeep(ToneOpener openTone) : openTone_(std::move(openTone)) {}

ComputerBeep::~ComputerBeep() {
  std::lock_guard lock(mutex_);
  if (worker_.joinable()) worker_.join();
}

void ComputerBeep::play(const std::function<void()>& bellFallback) {
  {
    std::lock_guard lock(mutex_);
    if (playing_) return;
    if (worker_.joinable()) worker_.join();  // the last tone has ended; its thread is finishing
    if (std::function<void()> tone = openTone_()) {
      // Set before the thread starts; otherwise a quick tone could clear the flag first and leave
      // it stuck at true.
      playing_ = true;
      worker_ = std::thread([this, tone = std::move(tone)] {
        tone();
        playing_ = false;
      });
      return;
    }
  }
  if (bellFallback) bellFallback();
}
