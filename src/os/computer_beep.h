#pragma once
// The computer's own confirmation beep: on Linux a short tone on the sound device, or the bell where
// there is none; on Windows the system's OK sound (MessageBeep), which has its own fallbacks.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Plays the tone on the "default" sound device (see ComputerBeep::play); the tone's thread is joined at exit.
void playComputerBeep(const std::function<void()>& bellFallback);

class ComputerBeep {
 public:
  // Opens the sound device for one tone: returns what plays the tone to its end (run on the tone's
  // thread), or an empty function when the device does not open.
  using ToneOpener = std::function<std::function<void()>()>;

  // The tone on the ALSA device `pcmName` (Linux; Windows plays its OK sound and ignores the name).
  explicit ComputerBeep(std::string pcmName = "default");
  // A beep on tones that `openTone` opens instead of the sound device's: for tests.
  explicit ComputerBeep(ToneOpener openTone);
  ~ComputerBeep();  // waits for a tone still playing
  ComputerBeep(const ComputerBeep&) = delete;
  ComputerBeep& operator=(const ComputerBeep&) = delete;

  // Starts the tone on a worker thread and returns at once. Where the sound device does not open,
  // calls bellFallback instead, on the calling thread. A beep while the tone still plays is dropped:
  // the sound already going confirms it, and queued tones would trail behind the operator's actions.
  void play(const std::function<void()>& bellFallback);

 private:
  const ToneOpener openTone_;
  std::mutex mutex_;
  std::thread worker_;
  std::atomic<bool> playing_{false};
};
