#pragma once
// A virtual FTDI reader on a pseudo-terminal (Linux). The serial layer opens the terminal's slave side
// (devicePath) like a real port; a worker thread reads the frames written to it, has the reader's
// firmware answer them and writes the replies back through the reader's chip, in real time. The reply
// frame goes as it is, without a tail byte.

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "sim/ftdi_chip.h"
#include "sim/reader_responder.h"
#include "sim/virtual_ftdi_firmware.h"

class PtyFtdiReader {
 public:
  // A reader serving a new pseudo-terminal; nullptr with *error set when none can be made.
  static std::unique_ptr<PtyFtdiReader> create(ReaderResponder& responder, QString* error);
  ~PtyFtdiReader();  // stops the worker and waits for it
  PtyFtdiReader(const PtyFtdiReader&) = delete;
  PtyFtdiReader& operator=(const PtyFtdiReader&) = delete;

  QString devicePath() const { return devicePath_; }

  // A pseudo-terminal passes bytes at once, whatever the baud rate. Paced, the reader itself waits each
  // byte's time on a line at `baudRate` 8N1 (ten bits a byte): after the bytes of a frame arrive, and
  // before it sends a reply; and its chip holds each reply until its latency timer runs out. 0, the
  // default, for no pacing. For the benchmark.
  void setPacing(int baudRate) { baudRate_ = baudRate; }
  // The real time spent in pacing waits so far, measured around each wait; the latency timer's holds are
  // not line time and are left out.
  std::chrono::nanoseconds pacedTime() const { return std::chrono::nanoseconds(paced_.load()); }

  // The chip's latency timer as the program set it for the open connection (FT_SetLatencyTimer).
  void setLatencyTimer(std::chrono::milliseconds timer);
  // The timer the chip runs on now: the program's setting, or the chip's default.
  std::chrono::milliseconds latencyTimer();
  // Makes the chip ignore the program's setting and keep its default, as a port that refuses it does.
  void setLatencySettingIgnored(bool ignored);

  // The serial port has been closed: replies still owed to it are dropped, bytes it did not read are
  // discarded and the latency timer is the chip's default again, as a real reader's are when its port is
  // closed. The next port opened starts clean.
  void connectionClosed();

 private:
  PtyFtdiReader(ReaderResponder& responder, int master, int slave, QString devicePath);
  void serve();
  // Waits, or returns false at once when the reader is stopping.
  bool pause(std::chrono::nanoseconds time);
  // Waits the time `bytes` take on the paced line; false when the reader is stopping.
  bool pace(std::size_t bytes);
  // Sends a reply that is complete in the chip now to the connection it answers, paced as the chip passes
  // it on; unpaced at once. False when the reader is stopping.
  bool passThroughChip(const Bytes& reply, std::uint64_t connection);
  std::uint64_t currentConnection();
  // Sends the bytes unless the connection they answer has been closed since.
  void send(const Bytes& bytes, std::uint64_t connection);

  VirtualFtdiFirmware firmware_;  // the worker's alone
  const int master_;
  // Held open so that the terminal stays up while no serial port has it open.
  const int slave_;
  const QString devicePath_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> baudRate_{0};
  std::atomic<std::chrono::nanoseconds::rep> paced_{0};
  std::uint64_t connection_ = 0;           // counts closed connections; guarded by mutex_
  FtdiChip chip_{FtdiChip::Clock::now()};  // guarded by mutex_
  std::thread worker_;
};
