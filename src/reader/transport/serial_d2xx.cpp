/*
 * Carries out D2XX-style calls on serial ports through QSerialPort. FT_Open picks a name from the
 * port lister by index, opens that port and stores it in ports_; the later calls find it there by
 * its handle and answer FT_INVALID_HANDLE when it is not found. The time-outs kept with each port
 * bound the wait loops of FT_Write and FT_Read. FT_Close takes the port out again.
 */
#include "reader/transport/serial_d2xx.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <algorithm>
#include <cerrno>
#include <limits>

#include "reader/transport/serial_latency.h"

namespace {
constexpr quint16 FtdiVendorId = 0x0403;
// The timer of the driver's low-latency mode.
constexpr UCHAR LowLatencyTimerMs = 1;

// D2XX reads a time-out of 0 as "wait forever"; a bounded wait stands in for it.
int waitMs(DWORD timeoutMs) {
  if (timeoutMs == 0) return D2xxLongestWaitMs;
  // Capped because Qt takes a signed number and reads a negative one as no time limit: 100 stays
  // 100, 0xFFFFFFFF becomes 2147483647.
  return static_cast<int>(std::min<DWORD>(timeoutMs, std::numeric_limits<int>::max()));
}

// A wait ended by its time-out is the normal outcome of a short read or write, not a fault of the port.
bool portFailed(const QSerialPort& serial) {
  return serial.error() != QSerialPort::NoError && serial.error() != QSerialPort::TimeoutError;
}
}  // namespace

// One open port with its time-outs. Both start at 0, so until FT_SetTimeouts is called waitMs()
// gives the longest wait.
struct SerialD2xx::Port {
  QSerialPort serial;
  DWORD readTimeoutMs = 0;
  DWORD writeTimeoutMs = 0;
};

SerialD2xx::SerialD2xx(PortLister listPorts)
    : listPorts_(listPorts ? std::move(listPorts) : PortLister(&SerialD2xx::ftdiPortNames)) {}

SerialD2xx::~SerialD2xx() = default;

QStringList SerialD2xx::ftdiPortNames() {
  QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
  ports.removeIf([](const QSerialPortInfo& info) {
    return !info.hasVendorIdentifier() || info.vendorIdentifier() != FtdiVendorId;
  });
  // Sorted so that a device index does not depend on the order in which the system lists the
  // ports. The order is that of text: ttyUSB10 comes before ttyUSB2.
  std::sort(ports.begin(), ports.end(),
            [](const QSerialPortInfo& a, const QSerialPortInfo& b) { return a.portName() < b.portName(); });
  QStringList names;
  for (const QSerialPortInfo& info : ports) names << info.portName();
  return names;
}

SerialD2xx::Port* SerialD2xx::find(FT_HANDLE handle) const {
  return ports_.find(handle);
}

// Returns 0 when the node is a terminal that can be opened, otherwise the errno value that says
// why not. A character device that is no terminal, such as /dev/null, passes the stat check and
// fails at tcgetattr.
int SerialD2xx::terminalCheck(const QString& node) {
  const QByteArray path = node.toLocal8Bit();
  struct stat info {};
  if (::stat(path.constData(), &info) != 0) return errno;
  // Only a character device is opened: a FIFO or a file is never one, and opening a FIFO would wait.
  if (!S_ISCHR(info.st_mode)) return ENOTTY;
  // O_NONBLOCK keeps the open from waiting for a carrier signal, and O_NOCTTY keeps the terminal
  // from becoming the process's controlling one.
  const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  termios settings{};
  // Saved before the close, which may change errno.
  const int error = ::tcgetattr(fd, &settings) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

FT_STATUS SerialD2xx::FT_Open(int deviceNumber, FT_HANDLE* handle) {
  if (!handle) return FT_INVALID_PARAMETER;
  *handle = nullptr;
  openError_.clear();
  // The ports are listed anew on every open, so an index counts those present now. An index out of
  // range leaves openError_ empty, as no port was tried.
  const QStringList names = listPorts_();
  if (deviceNumber < 0 || deviceNumber >= names.size()) return FT_DEVICE_NOT_FOUND;
  auto port = std::make_unique<Port>();
  port->serial.setPortName(names[deviceNumber]);
  if (!port->serial.open(QIODevice::ReadWrite)) {
    openError_ = port->serial.errorString().toStdString();
    return FT_DEVICE_NOT_OPENED;
  }
  *handle = ports_.add(std::move(port));
  lastOpenedPort_ = names[deviceNumber];
  return FT_OK;
}

FT_STATUS SerialD2xx::FT_SetTimeouts(FT_HANDLE handle, DWORD readTimeoutMs, DWORD writeTimeoutMs) {
  Port* port = find(handle);
  if (!port) return FT_INVALID_HANDLE;
  port->readTimeoutMs = readTimeoutMs;
  port->writeTimeoutMs = writeTimeoutMs;
  return FT_OK;
}

FT_STATUS SerialD2xx::FT_SetDataCharacteristics(FT_HANDLE handle, UCHAR wordLength, UCHAR stopBits,
                                                UCHAR parity) {
  Port* port = find(handle);
  if (!port) return FT_INVALID_HANDLE;
  QSerialPort::DataBits dataBits;
  switch (wordLength) {
    case FT_BITS_7:
      dataBits = QSerialPort::Data7;
      break;
    case FT_BITS_8:
      dataBits = QSerialPort::Data8;
      break;
    default:
      return FT_INVALID_PARAMETER;
  }
  QSerialPort::StopBits stop;
  switch (stopBits) {
    case FT_STOP_BITS_1:
      stop = QSerialPort::OneStop;
      break;
    case FT_STOP_BITS_2:
      stop = QSerialPort::TwoStop;
      break;
    default:
      return FT_INVALID_PARAMETER;
  }
  QSerialPort::Parity parityMode;
  switch (parity) {
    case FT_PARITY_NONE:
      parityMode = QSerialPort::NoParity;
      break;
    case FT_PARITY_ODD:
      parityMode = QSerialPort::OddParity;
      break;
    case FT_PARITY_EVEN:
      parityMode = QSerialPort::EvenParity;
      break;
    case FT_PARITY_MARK:
      parityMode = QSerialPort::MarkParity;
      break;
    case FT_PARITY_SPACE:
      parityMode = QSerialPort::SpaceParity;
      break;
    default:
      return FT_INVALID_PARAMETER;
  }
  QSerialPort& serial = port->serial;
  // All three values have been translated by now, so an unsupported one is turned down before the
  // port is touched. The first setting the port refuses ends the chain, and those made before it
  // stay.
  if (!serial.setDataBits(dataBits) || !serial.setStopBits(stop) || !serial.setParity(parityMode))
    return FT_IO_ERROR;
  return FT_OK;
}

FT_STATUS SerialD2xx::FT_SetBaudRate(FT_HANDLE handle, DWORD baudRate) {
  Port* port = find(handle);
  if (!port) return FT_INVALID_HANDLE;
  // setBaudRate takes a signed 32-bit number; a larger rate would turn negative in the cast.
  if (baudRate == 0 || baudRate > static_cast<DWORD>(std::numeric_limits<qint32>::max()))
    return FT_INVALID_BAUD_RATE;
  return port->serial.setBaudRate(static_cast<qint32>(baudRate)) ? FT_OK : FT_INVALID_BAUD_RATE;
}

FT_STATUS SerialD2xx::FT_SetLatencyTimer(FT_HANDLE handle, UCHAR timerMs) {
  Port* port = find(handle);
  if (!port) return FT_INVALID_HANDLE;
  if (timerMs == 0) return FT_INVALID_PARAMETER;
  // Only two states exist here: a timer of 1 asks for low-latency mode, and 2 to 255 all ask for
  // it to be off.
  return setSerialLowLatency(port->serial.handle(), timerMs <= LowLatencyTimerMs) ? FT_OK : FT_NOT_SUPPORTED;
}

FT_STATUS SerialD2xx::FT_SetChars(FT_HANDLE handle, UCHAR, UCHAR, UCHAR, UCHAR) {
  // There is no event character here, so a valid handle gets FT_NOT_SUPPORTED;
  // FtdiTransport::open() carries on regardless.
  return find(handle) ? FT_NOT_SUPPORTED : FT_INVALID_HANDLE;
}

FT_STATUS SerialD2xx::FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) {
  // Set before any check, so that every failure reports nothing written.
  if (written) *written = 0;
  Port* port = find(handle);
  if (!port) return FT_INVALID_HANDLE;
  if (!written || (!buffer && length > 0)) return FT_INVALID_PARAMETER;
  QSerialPort& serial = port->serial;
  // QSerialPort keeps its last error; an old one would make portFailed() blame this call.
  serial.clearError();
  // This only queues the bytes in QSerialPort's buffer; the waits below send them.
  if (serial.write(static_cast<const char*>(buffer), length) != static_cast<qint64>(length)) {
    serial.clear(QSerialPort::Output);
    return FT_IO_ERROR;
  }
  const QDeadlineTimer deadline(waitMs(port->writeTimeoutMs));
  // One wait may end with only part of the data sent, so the loop goes on with what remains of a
  // single deadline for the whole write.
  while (serial.bytesToWrite() > 0 && !deadline.hasExpired()) {
    if (!serial.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) break;
  }
  if (portFailed(serial)) {
    serial.clear(QSerialPort::Output);
    return FT_IO_ERROR;
  }
  // A time-out still returns FT_OK, with a lower count: 10 bytes with 4 unsent give 6. The 4 are
  // dropped, or they would go out ahead of the next frame.
  const qint64 unsent = serial.bytesToWrite();
  if (unsent > 0) serial.clear(QSerialPort::Output);
  *written = length - static_cast<DWORD>(unsent);
  return FT_OK;
}

FT_STATUS SerialD2xx::FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) {
  if (returned) *returned = 0;
  Port* port = find(handle);
  if (!port) return FT_INVALID_HANDLE;
  if (!returned || (!buffer && length > 0)) return FT_INVALID_PARAMETER;
  QSerialPort& serial = port->serial;
  serial.clearError();
  const QDeadlineTimer deadline(waitMs(port->readTimeoutMs));
  // Waits for the full length or the deadline, whichever comes first. Asking for 256 bytes when 9
  // arrive takes the whole time-out, then returns those 9 with FT_OK.
  while (serial.bytesAvailable() < static_cast<qint64>(length) && !deadline.hasExpired()) {
    if (!serial.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) break;
  }
  if (portFailed(serial)) return FT_IO_ERROR;
  // Takes at most length bytes; any beyond that stay buffered for the next FT_Read.
  const qint64 got = serial.read(static_cast<char*>(buffer), length);
  if (got < 0) return FT_IO_ERROR;
  *returned = static_cast<DWORD>(got);
  return FT_OK;
}

FT_STATUS SerialD2xx::FT_Close(FT_HANDLE handle) {
  // FtdiTransport::close() may pass a null handle and ignores the status.
  return ports_.remove(handle) ? FT_OK : FT_INVALID_HANDLE;
}
