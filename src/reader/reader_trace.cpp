/*
 * Puts a trace line beside each read and write that passes through a port, and keeps such lines in
 * a file. The tracing ports hand every line to their sink; TraceFile::sink() supplies one that
 * ends in TraceFile::write.
 */
#include "reader/reader_trace.h"

#include <QCoreApplication>

#include "reader/reader_command.h"

namespace {
QString traceLine(char direction, const void* bytes, std::size_t count) {
  QString line{QLatin1Char(direction)};
  // With no bytes the line is the direction character alone, such as "<" for a read that timed
  // out.
  if (count > 0)
    line += QLatin1Char(' ') + ReplyText(static_cast<const std::uint8_t*>(bytes), int(count)).trimmed();
  return line;
}
}  // namespace

int TracingHidPort::write(Device device, const std::uint8_t* data, std::size_t length) {
  // Traced before the call, so a write that then fails is in the trace too.
  sink_(traceLine('>', data, length));
  return ForwardingHidPort::write(device, data, length);
}

int TracingHidPort::readTimeout(Device device, std::uint8_t* data, std::size_t length, int milliseconds) {
  const int r = ForwardingHidPort::readTimeout(device, data, length, milliseconds);
  // Traced after the call, which fills the buffer; 0 or a negative result gives a bare "<".
  sink_(traceLine('<', data, r > 0 ? std::size_t(r) : 0));
  return r;
}

FT_STATUS TracingD2xx::FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) {
  sink_(traceLine('>', buffer, length));
  return ForwardingD2xx::FT_Write(handle, buffer, length, written);
}

FT_STATUS TracingD2xx::FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) {
  const FT_STATUS status = ForwardingD2xx::FT_Read(handle, buffer, length, returned);
  sink_(traceLine('<', buffer, status == FT_OK && returned ? *returned : 0));
  return status;
}

bool TraceFile::open(QString* error) {
  if (file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return true;
  *error = file_.errorString();
  return false;
}

TraceSink TraceFile::sink() {
  return [this](const QString& line) { write(line); };
}

void TraceFile::write(const QString& line) {
  if (!error_.isEmpty() || !file_.isOpen()) return;
  const QByteArray bytes = line.toLatin1() + '\n';
  // The flush is checked too, as buffered bytes may only fail there.
  if (file_.write(bytes) == bytes.size() && file_.flush()) return;
  error_ = QCoreApplication::translate("TraceFile", "trace file %1: %2")
               .arg(file_.fileName(), file_.errorString());
  file_.close();
  if (errorObserver_) errorObserver_(error_);
}
