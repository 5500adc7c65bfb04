#include "sim/card_file_lock.h"

CardFileLock::CardFileLock(const QString& imagePath)
    : imagePath_(imagePath), lock_(imagePath + QStringLiteral(".lock")) {
  // A holder is judged by its process alone: one operation may take longer than any age set here, and
  // the lock of a program that has ended is stale whatever its age.
  lock_.setStaleLockTime(0);
}

std::optional<Phrase> CardFileLock::hold() {
  if (holds_ > 0 || lock_.tryLock(int(wait_.count()))) {
    ++holds_;
    return std::nullopt;
  }
  if (lock_.error() == QLockFile::LockFailedError)
    return phrase("CardFileLock", "card file %1 is in use by another program").arg(imagePath_);
  return phrase("CardFileLock", "card file %1 cannot be locked: its lock file %2 cannot be made")
      .arg(imagePath_, imagePath_ + QStringLiteral(".lock"));
}

void CardFileLock::release() {
  if (holds_ == 0) return;
  if (--holds_ == 0) lock_.unlock();
}
