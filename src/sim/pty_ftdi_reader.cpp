#include "sim/pty_ftdi_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
// How often the worker looks whether it should stop.
constexpr int PollMs = 20;

// `what`, marked with QT_TRANSLATE_NOOP, in the language shown, and the system's reason.
QString systemError(const char* what) {
  return QStringLiteral("%1: %2").arg(QCoreApplication::translate("PtyFtdiReader", what),
                                      std::strerror(errno));
}
}  // namespace

std::unique_ptr<PtyFtdiReader> PtyFtdiReader::create(ReaderResponder& responder, QString* error) {
  // Close-on-exec, both sides: a program started from this one (the text editor) must not hold the
  // terminal open.
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0) {
    *error = systemError(QT_TRANSLATE_NOOP("PtyFtdiReader", "cannot open a pseudo-terminal"));
    return nullptr;
  }
  std::array<char, 128> name{};
  if (grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, name.data(), name.size()) != 0 ||
      fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK) != 0) {
    *error = systemError(QT_TRANSLATE_NOOP("PtyFtdiReader", "cannot set up the pseudo-terminal"));
    ::close(master);
    return nullptr;
  }
  const int slave = ::open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios raw{};
  if (slave < 0 || tcgetattr(slave, &raw) != 0) {
    *error = systemError(QT_TRANSLATE_NOOP("PtyFtdiReader", "cannot open the pseudo-terminal's device"));
    if (slave >= 0) ::close(slave);
    ::close(master);
    return nullptr;
  }
  // Raw: no echo of the frames back to the reader, no line editing, every byte passed as it is.
  cfmakeraw(&raw);
  tcsetattr(slave, TCSANOW, &raw);
  return std::unique_ptr<PtyFtdiReader>(
      new PtyFtdiReader(responder, master, slave, QString::fromLocal8Bit(name.data())));
}

PtyFtdiReader::PtyFtdiReader(ReaderResponder& responder, int master, int slave, QString devicePath)
    : firmware_(responder), master_(master), slave_(slave), devicePath_(std::move(devicePath)) {
  worker_ = std::thread([this] { serve(); });
}

PtyFtdiReader::~PtyFtdiReader() {
  // Set before taking the lock: a send that holds it ends on seeing this. Taking the lock after setting
  // it means a pause cannot miss the wake-up.
  stopping_ = true;
  { std::lock_guard lock(mutex_); }
  wake_.notify_all();
  worker_.join();
  ::close(slave_);
  ::close(master_);
}

bool PtyFtdiReader::pause(std::chrono::nanoseconds time) {
  // A wait of no time returns at once: a timed wait already over still sleeps on a kernel timer, tens of
  // microseconds on every exchange.
  if (time <= std::chrono::nanoseconds::zero()) return !stopping_;
  std::unique_lock lock(mutex_);
  return !wake_.wait_for(lock, time, [this] { return stopping_.load(); });
}

bool PtyFtdiReader::pace(std::size_t bytes) {
  const std::chrono::nanoseconds lineTime = serialLineTime(bytes, baudRate_);
  if (lineTime <= std::chrono::nanoseconds::zero()) return !stopping_;
  const auto start = std::chrono::steady_clock::now();
  const bool going = pause(lineTime);
  paced_ +=
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
  return going;
}

bool PtyFtdiReader::passThroughChip(const Bytes& reply, std::uint64_t connection) {
  if (baudRate_ <= 0) {
    send(reply, connection);
    return !stopping_;
  }
  std::vector<FtdiChip::Packet> packets;
  {
    std::lock_guard lock(mutex_);
    // The whole reply is in the chip now: the line time has been waited.
    packets = chip_.pass(reply, FtdiChip::Clock::now(), FtdiChip::Clock::duration::zero());
  }
  for (const FtdiChip::Packet& packet : packets) {
    if (!pause(packet.sent - FtdiChip::Clock::now())) return false;
    send(packet.bytes, connection);
  }
  return !stopping_;
}

void PtyFtdiReader::serve() {
  std::array<std::uint8_t, 256> buffer{};
  while (!stopping_) {
    pollfd readable{master_, POLLIN, 0};
    if (poll(&readable, 1, PollMs) <= 0) continue;
    const ssize_t count = ::read(master_, buffer.data(), buffer.size());
    if (count <= 0) {
      // With the slave side held open the terminal does not hang up; anything else is waited out.
      const bool transient = count < 0 && (errno == EAGAIN || errno == EINTR);
      if (!transient && !pause(std::chrono::milliseconds(PollMs))) return;
      continue;
    }
    if (!pace(static_cast<std::size_t>(count))) return;
    firmware_.received(buffer.data(), static_cast<std::size_t>(count));
    for (;;) {
      // The connection the frame came on: a reply is never sent to a port opened after it.
      const std::uint64_t connection = currentConnection();
      const std::optional<VirtualFtdiFirmware::Reply> reply = firmware_.nextReply();
      if (!reply) break;
      if (!pause(reply->wait) || !pace(reply->bytes.size()) || !passThroughChip(reply->bytes, connection))
        return;
    }
  }
}

std::uint64_t PtyFtdiReader::currentConnection() {
  std::lock_guard lock(mutex_);
  return connection_;
}

void PtyFtdiReader::setLatencyTimer(std::chrono::milliseconds timer) {
  std::lock_guard lock(mutex_);
  chip_.setLatencyTimer(timer);
}

std::chrono::milliseconds PtyFtdiReader::latencyTimer() {
  std::lock_guard lock(mutex_);
  return chip_.latencyTimer();
}

void PtyFtdiReader::setLatencySettingIgnored(bool ignored) {
  std::lock_guard lock(mutex_);
  chip_.setLatencySettingIgnored(ignored);
}

void PtyFtdiReader::connectionClosed() {
  std::lock_guard lock(mutex_);
  ++connection_;
  chip_.portClosed(FtdiChip::Clock::now());
  tcflush(slave_, TCIFLUSH);
}

void PtyFtdiReader::send(const Bytes& reply, std::uint64_t connection) {
  std::lock_guard lock(mutex_);
  if (connection != connection_) return;
  std::size_t sent = 0;
  while (sent < reply.size() && !stopping_) {
    const ssize_t count = ::write(master_, reply.data() + sent, reply.size() - sent);
    if (count > 0) {
      sent += static_cast<std::size_t>(count);
    } else if (count < 0 && errno != EAGAIN && errno != EINTR) {
      return;  // the terminal is gone: the reply is lost, as on a cable pulled out
    } else {
      pollfd writable{master_, POLLOUT, 0};
      poll(&writable, 1, PollMs);
    }
  }
}
