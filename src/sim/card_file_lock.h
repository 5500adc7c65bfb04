#pragma once
// The lock that makes one program at a time the owner of a card image file: F.lock beside the image F.
// The image is saved by renaming a new file into place, so the lock is a file of its own. A lock left by
// a program that has ended is taken over; holds nest, so that a program holding the card for its whole
// run can still bracket each operation.

#include <QLockFile>
#include <QString>
#include <chrono>
#include <optional>

#include "os/phrase.h"

class CardFileLock {
 public:
  // How long a hold waits for another program to let the card file go.
  static constexpr std::chrono::milliseconds DefaultWait{2000};

  explicit CardFileLock(const QString& imagePath);

  // Takes the lock, or counts one more hold when this program has it already. Why not, naming the card
  // file: another program holds it for longer than the wait, or the lock file cannot be made.
  std::optional<Phrase> hold();
  // Ends one hold; the last lets the card file go.
  void release();
  bool held() const { return holds_ > 0; }

  void setWait(std::chrono::milliseconds wait) { wait_ = wait; }

 private:
  const QString imagePath_;
  QLockFile lock_;
  int holds_ = 0;
  std::chrono::milliseconds wait_ = DefaultWait;
};
