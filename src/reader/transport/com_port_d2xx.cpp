/*
 * Answers the D2XX calls with Windows serial calls on one named port. FT_Open makes a Port, which
 * owns the file and its line settings, and gives it to ports_ for a handle; the other calls look
 * the Port up by that handle and return FT_INVALID_HANDLE when it is not there. The line setters
 * change their own fields of the kept DCB and then apply the whole of it.
 */
#include "reader/transport/com_port_d2xx.h"

#include <windows.h>

#include <algorithm>

#include "os/windows_error.h"

namespace {
// D2XX reads a time-out of 0 as "wait forever"; a bounded wait stands in for it.
DWORD waitMs(DWORD timeoutMs) {
  // 0 becomes 5000, 300 stays 300, and the largest DWORD is lowered by one. A 0 passed on to
  // COMMTIMEOUTS would mean no total time-out at all.
  return timeoutMs == 0 ? DWORD(D2xxLongestWaitMs) : std::min<DWORD>(timeoutMs, MAXDWORD - 1);
}

// "COM3" as the device path CreateFileW opens (needed from COM10 on, harmless below).
std::wstring devicePath(const QString& port) {
  // "COM10" becomes "\\.\COM10"; a name that already starts with two backslashes is left alone.
  const QString path = port.startsWith(QLatin1String("\\\\")) ? port : QStringLiteral("\\\\.\\") + port;
  return path.toStdWString();
}
}  // namespace

// An open serial port: destroying it closes the file, so an early return from FT_Open leaves
// nothing open. settings is the DCB that apply() sends whole.
struct ComPortD2xx::Port {
  HANDLE file = INVALID_HANDLE_VALUE;
  DCB settings{};
  ~Port() {
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
  bool apply() { return SetCommState(file, &settings) != 0; }
  bool setTimeouts(DWORD readTimeoutMs, DWORD writeTimeoutMs) {
    // Up to the time-out for all the bytes asked: no interval time-out, no time per byte.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadTotalTimeoutConstant = waitMs(readTimeoutMs);
    timeouts.WriteTotalTimeoutConstant = waitMs(writeTimeoutMs);
    return SetCommTimeouts(file, &timeouts) != 0;
  }
};

ComPortD2xx::ComPortD2xx(QString port) : port_(std::move(port)) {}

// Defined here, where Port is complete; destroying ports_ closes a port still open.
ComPortD2xx::~ComPortD2xx() = default;

FT_STATUS ComPortD2xx::FT_Open(int deviceNumber, FT_HANDLE* handle) {
  if (!handle) return FT_INVALID_PARAMETER;
  *handle = nullptr;
  openError_.clear();
  if (deviceNumber != 0 || port_.isEmpty()) return FT_DEVICE_NOT_FOUND;
  // One handle at a time: a second open is refused here with the system's "access denied" text,
  // without trying the file.
  if (!ports_.empty()) {
    openError_ = windowsErrorText(ERROR_ACCESS_DENIED).toStdString();
    return FT_DEVICE_NOT_OPENED;
  }
  auto port = std::make_unique<Port>();
  // Not inherited: a program started from this one (the text editor) must not hold the port.
  SECURITY_ATTRIBUTES notInherited{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
  port->file = CreateFileW(devicePath(port_).c_str(), GENERIC_READ | GENERIC_WRITE, 0, &notInherited,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // GetCommState needs the structure's size set beforehand.
  port->settings.DCBlength = sizeof(DCB);
  // A file that opens but is no serial port (NUL) has no line settings.
  if (port->file == INVALID_HANDLE_VALUE || !GetCommState(port->file, &port->settings)) {
    // The error is read before port is destroyed on return, since closing the file could change
    // it.
    openError_ = windowsErrorText(GetLastError()).toStdString();
    return FT_DEVICE_NOT_OPENED;
  }
  // Bytes as they are, no flow control, no character replaced or dropped; the modem lines up.
  DCB& dcb = port->settings;
  // Baud rate, word length, stop bits and parity stay as GetCommState gave them until their own
  // calls set them.
  dcb.fBinary = TRUE;
  dcb.fOutxCtsFlow = FALSE;
  dcb.fOutxDsrFlow = FALSE;
  dcb.fDtrControl = DTR_CONTROL_ENABLE;
  dcb.fDsrSensitivity = FALSE;
  dcb.fOutX = FALSE;
  dcb.fInX = FALSE;
  dcb.fErrorChar = FALSE;
  // With fNull on, zero bytes received would be thrown away.
  dcb.fNull = FALSE;
  dcb.fRtsControl = RTS_CONTROL_ENABLE;
  // With fAbortOnError on, a line error would stop reads and writes until it was cleared with
  // ClearCommError.
  dcb.fAbortOnError = FALSE;
  // Time-outs of 0 go through waitMs, so a new port waits at most 5000 ms until FT_SetTimeouts is
  // called.
  if (!port->apply() || !port->setTimeouts(0, 0)) {
    openError_ = windowsErrorText(GetLastError()).toStdString();
    return FT_DEVICE_NOT_OPENED;
  }
  *handle = ports_.add(std::move(port));
  // Stays set after FT_Close: it names the last port opened, not one open now.
  lastOpened_ = port_;
  return FT_OK;
}

FT_STATUS ComPortD2xx::FT_SetTimeouts(FT_HANDLE handle, DWORD readTimeoutMs, DWORD writeTimeoutMs) {
  Port* port = ports_.find(handle);
  if (!port) return FT_INVALID_HANDLE;
  return port->setTimeouts(readTimeoutMs, writeTimeoutMs) ? FT_OK : FT_IO_ERROR;
}

FT_STATUS ComPortD2xx::FT_SetDataCharacteristics(FT_HANDLE handle, UCHAR wordLength, UCHAR stopBits,
                                                 UCHAR parity) {
  Port* port = ports_.find(handle);
  if (!port) return FT_INVALID_HANDLE;
  if (wordLength != FT_BITS_7 && wordLength != FT_BITS_8) return FT_INVALID_PARAMETER;
  BYTE stop = 0;
  switch (stopBits) {
    case FT_STOP_BITS_1:
      stop = ONESTOPBIT;
      break;
    case FT_STOP_BITS_2:
      stop = TWOSTOPBITS;
      break;
    default:
      return FT_INVALID_PARAMETER;
  }
  BYTE parityMode = 0;
  switch (parity) {
    case FT_PARITY_NONE:
      parityMode = NOPARITY;
      break;
    case FT_PARITY_ODD:
      parityMode = ODDPARITY;
      break;
    case FT_PARITY_EVEN:
      parityMode = EVENPARITY;
      break;
    case FT_PARITY_MARK:
      parityMode = MARKPARITY;
      break;
    case FT_PARITY_SPACE:
      parityMode = SPACEPARITY;
      break;
    default:
      return FT_INVALID_PARAMETER;
  }
  // All three values are checked by now, so a refused parameter has left the DCB untouched. The
  // word length needs no mapping: FT_BITS_7 and FT_BITS_8 are the bit counts themselves.
  DCB& dcb = port->settings;
  dcb.ByteSize = wordLength;
  dcb.StopBits = stop;
  dcb.Parity = parityMode;
  dcb.fParity = parityMode != NOPARITY;
  return port->apply() ? FT_OK : FT_IO_ERROR;
}

FT_STATUS ComPortD2xx::FT_SetBaudRate(FT_HANDLE handle, DWORD baudRate) {
  Port* port = ports_.find(handle);
  if (!port) return FT_INVALID_HANDLE;
  if (baudRate == 0) return FT_INVALID_BAUD_RATE;
  const DWORD before = port->settings.BaudRate;
  port->settings.BaudRate = baudRate;
  if (port->apply()) return FT_OK;
  // The refused rate is taken back out of the DCB; otherwise the next FT_SetDataCharacteristics,
  // which applies the whole DCB, would send it again.
  port->settings.BaudRate = before;
  return FT_INVALID_BAUD_RATE;
}

FT_STATUS ComPortD2xx::FT_SetLatencyTimer(FT_HANDLE handle, UCHAR timerMs) {
  if (!ports_.find(handle)) return FT_INVALID_HANDLE;
  return timerMs == 0 ? FT_INVALID_PARAMETER : FT_NOT_SUPPORTED;
}

FT_STATUS ComPortD2xx::FT_SetChars(FT_HANDLE handle, UCHAR, UCHAR, UCHAR, UCHAR) {
  return ports_.find(handle) ? FT_NOT_SUPPORTED : FT_INVALID_HANDLE;
}

FT_STATUS ComPortD2xx::FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) {
  // Zeroed before any check, so each error return leaves a count of 0.
  if (written) *written = 0;
  Port* port = ports_.find(handle);
  if (!port) return FT_INVALID_HANDLE;
  if (!written || (!buffer && length > 0)) return FT_INVALID_PARAMETER;
  DWORD sent = 0;
  if (!WriteFile(port->file, buffer, length, &sent, nullptr)) return FT_IO_ERROR;
  *written = sent;
  return FT_OK;
}

FT_STATUS ComPortD2xx::FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) {
  if (returned) *returned = 0;
  Port* port = ports_.find(handle);
  if (!port) return FT_INVALID_HANDLE;
  if (!returned || (!buffer && length > 0)) return FT_INVALID_PARAMETER;
  DWORD got = 0;
  // Running out of time is no error: with 8 bytes asked and 3 come, this gives FT_OK and 3.
  if (!ReadFile(port->file, buffer, length, &got, nullptr)) return FT_IO_ERROR;
  *returned = std::min(got, length);
  return FT_OK;
}

FT_STATUS ComPortD2xx::FT_Close(FT_HANDLE handle) {
  // Removing the Port destroys it and so closes the file; a second close finds no entry and gives
  // FT_INVALID_HANDLE.
  return ports_.remove(handle) ? FT_OK : FT_INVALID_HANDLE;
}
