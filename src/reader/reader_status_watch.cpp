/*
 * Looks for the status on a worker thread and hands each result to the object's own thread through
 * its event queue, so status_ is replaced and the observer called only there. The change callback,
 * the worker and the destructor meet in two flags under mutex_, and the destructor joins the
 * worker.
 */
#include "reader/reader_status_watch.h"

#include <chrono>

ReaderStatusWatch::ReaderStatusWatch(std::function<ReaderStatus()> look, const ChangeWatch& watch, int pollMs)
    : look_(std::move(look)), status_(look_()), pollMs_(pollMs) {
  changes_ = watch([this] {
    const std::lock_guard lock(mutex_);
    lookAgain_ = true;
    wake_.notify_one();
  });
  polling_ = !changes_;
  worker_ = std::thread([this] { work(); });
}

ReaderStatusWatch::~ReaderStatusWatch() {
  changes_.reset();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void ReaderStatusWatch::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    const auto woken = [this] { return stopping_ || lookAgain_; };
    if (polling_)
      wake_.wait_for(lock, std::chrono::milliseconds(pollMs_), woken);
    else
      wake_.wait(lock, woken);
    if (stopping_) return;
    // Cleared before the look, not after: a change that comes during the look sets it again and
    // brings another look.
    lookAgain_ = false;
    lock.unlock();
    const ReaderStatus status = look_();
    // Posted to this object: a status found as the watch ends is dropped with it.
    QMetaObject::invokeMethod(this, [this, status] { found(status); }, Qt::QueuedConnection);
    lock.lock();
  }
}

void ReaderStatusWatch::found(const ReaderStatus& status) {
  if (status == status_) return;
  status_ = status;
  if (changed_) changed_();
}
