#pragma once
// The reader status kept up to date off the program's thread. A worker thread looks for the readers
// (which lists the devices) whenever the system says a device came or went, or every PollMs where it
// cannot say; the program's thread only reads the status last found.

#include <QObject>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "os/device_changes.h"
#include "reader/reader_status.h"

class ReaderStatusWatch : public QObject {
 public:
  static constexpr int PollMs = 2000;
  // How the system's device changes are watched: watchDeviceChanges, or a stand-in in tests.
  using ChangeWatch = std::function<std::unique_ptr<DeviceChanges>(std::function<void()> changed)>;

  // look finds the status; it runs on the worker thread, except once here for the first status.
  explicit ReaderStatusWatch(std::function<ReaderStatus()> look, const ChangeWatch& watch = watchDeviceChanges,
                             int pollMs = PollMs);
  ~ReaderStatusWatch() override;  // ends the worker

  // The status last found.
  const ReaderStatus& current() const { return status_; }
  // Whether the system says when devices change; otherwise the worker looks every PollMs.
  bool listening() const { return !polling_; }
  // Called on the program's thread when the status found differs from the one before.
  void setChangedObserver(std::function<void()> observer) { changed_ = std::move(observer); }

 private:
  void work();
  void found(const ReaderStatus& status);

  std::function<ReaderStatus()> look_;
  ReaderStatus status_;
  std::function<void()> changed_;
  std::unique_ptr<DeviceChanges> changes_;
  bool polling_ = true;  // set before the worker starts
  const int pollMs_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool lookAgain_ = false;  // under mutex_
  bool stopping_ = false;   // under mutex_
  std::thread worker_;      // last: it starts once everything above is set
};
