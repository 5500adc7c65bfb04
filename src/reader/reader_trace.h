#pragma once
// Records every port call that moves bytes, one line per call: "> " and the bytes written (the whole
// HID report, or the serial frame), "<" and the bytes a read returned, as upper-case hexadecimal.

#include <QFile>
#include <QString>
#include <functional>

#include "reader/transport/forwarding_ports.h"

using TraceSink = std::function<void(const QString& line)>;

// The trace kept in a file, each line flushed as it comes. The first line that cannot be written whole (a
// full disk) ends the trace: nothing more is written, and error() says "trace file F: REASON".
class TraceFile {
 public:
  explicit TraceFile(const QString& path) : file_(path) {}

  // Makes the file anew; false with the system's reason.
  bool open(QString* error);
  // Writes to this file while it lives.
  TraceSink sink();
  QString error() const { return error_; }
  // Called with error() when the trace ends, on the thread that wrote.
  void setErrorObserver(std::function<void(const QString&)> observer) {
    errorObserver_ = std::move(observer);
  }

 private:
  void write(const QString& line);

  QFile file_;
  QString error_;
  std::function<void(const QString&)> errorObserver_;
};

class TracingHidPort : public ForwardingHidPort {
 public:
  TracingHidPort(HidPort& inner, TraceSink sink) : ForwardingHidPort(inner), sink_(std::move(sink)) {}

  int write(Device device, const std::uint8_t* data, std::size_t length) override;
  int readTimeout(Device device, std::uint8_t* data, std::size_t length, int milliseconds) override;

 private:
  TraceSink sink_;
};

class TracingD2xx : public ForwardingD2xx {
 public:
  TracingD2xx(D2xx& inner, TraceSink sink) : ForwardingD2xx(inner), sink_(std::move(sink)) {}

  FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) override;
  FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) override;

 private:
  TraceSink sink_;
};
