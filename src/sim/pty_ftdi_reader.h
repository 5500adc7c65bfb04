#pragma once
// A virtual FTDI reader on a pseudo-terminal. The serial layer opens the terminal's slave side
// (devicePath) like a real port; a worker thread reads the frames written to it and writes the
// virtual reader's replies back. The reply frame goes as it is, without a tail byte.

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "sim/reader_responder.h"

class PtyFtdiReader {
 public:
  // Past the FTDI reader's 100 ms read time-out, and within the next exchange's.
  static constexpr std::chrono::milliseconds DelayedReplyTime{150};

  // A reader serving a new pseudo-terminal; nullptr with *error set when none can be made.
  static std::unique_ptr<PtyFtdiReader> create(ReaderResponder& responder, QString* error);
  ~PtyFtdiReader();  // stops the worker and waits for it
  PtyFtdiReader(const PtyFtdiReader&) = delete;
  PtyFtdiReader& operator=(const PtyFtdiReader&) = delete;

  QString devicePath() const { return devicePath_; }

  // The serial port has been closed: replies still owed to it are dropped, and bytes it did not read are
  // discarded, as a real reader's are when its port is closed. The next port opened starts clean.
  void connectionClosed();

 private:
  PtyFtdiReader(ReaderResponder& responder, int master, int slave, QString devicePath);
  void serve();
  // Waits, or returns false at once when the reader is stopping.
  bool pause(std::chrono::milliseconds time);
  std::uint64_t currentConnection();
  // Sends the reply unless the connection it answers has been closed since.
  void send(const Bytes& reply, std::uint64_t connection);

  ReaderResponder& responder_;
  const int master_;
  // Held open so that the terminal stays up while no serial port has it open.
  const int slave_;
  const QString devicePath_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::atomic<bool> stopping_{false};
  std::uint64_t connection_ = 0;  // counts closed connections; guarded by mutex_
  std::thread worker_;
};
