#pragma once
// The D2XX calls on Qt SerialPort (Linux): device index n is the n-th FTDI serial port. Every call is
// synchronous on the calling thread (no event loop needed); use one SerialD2xx from one thread.

#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "reader/transport/d2xx.h"
#include "reader/transport/d2xx_handles.h"

class SerialD2xx : public D2xx {
 public:
  // The port names or device paths that device indices 0, 1, ... open.
  using PortLister = std::function<QStringList()>;

  // listPorts defaults to ftdiPortNames(); tests pass a pseudo-terminal, which the system does not list.
  explicit SerialD2xx(PortLister listPorts = {});
  ~SerialD2xx() override;  // closes every handle still open
  SerialD2xx(const SerialD2xx&) = delete;
  SerialD2xx& operator=(const SerialD2xx&) = delete;

  // The serial ports whose USB vendor id is FTDI's (0x0403), in port-name order.
  static QStringList ftdiPortNames();
  // 0 when the device file `node` is a terminal this layer can set up; otherwise the errno that says why
  // not (ENOTTY for a file that is no terminal, such as /dev/null). Sends nothing: a character device is
  // opened without waiting for the line or becoming this program's terminal, its settings are read, and
  // it is closed at once.
  static int terminalCheck(const QString& node);

  FT_STATUS FT_Open(int deviceNumber, FT_HANDLE* handle) override;
  // The serial port's error text when the last FT_Open found the port but could not open it.
  std::string openError() override { return openError_; }
  // The port name or device path the last FT_Open that succeeded opened; empty before one has.
  QString lastOpenedPort() const { return lastOpenedPort_; }
  // A time-out of 0 means "no time-out": the wait is then bounded by D2xxLongestWaitMs.
  FT_STATUS FT_SetTimeouts(FT_HANDLE handle, DWORD readTimeoutMs, DWORD writeTimeoutMs) override;
  FT_STATUS FT_SetDataCharacteristics(FT_HANDLE handle, UCHAR wordLength, UCHAR stopBits,
                                      UCHAR parity) override;
  FT_STATUS FT_SetBaudRate(FT_HANDLE handle, DWORD baudRate) override;
  // Linux's FTDI driver knows two timers: 1 ms asks for its low-latency mode, anything longer for its own
  // timer (16 ms unless changed through sysfs). FT_NOT_SUPPORTED when the port refuses (a pseudo-terminal,
  // another driver).
  FT_STATUS FT_SetLatencyTimer(FT_HANDLE handle, UCHAR timerMs) override;
  // FT_NOT_SUPPORTED for an open port: Linux's FTDI driver has no call that sets the chip's event
  // character. FT_OK would let the caller count on replies that come at their stop byte; the refusal
  // says they come at the latency timer.
  FT_STATUS FT_SetChars(FT_HANDLE handle, UCHAR eventChar, UCHAR eventEnabled, UCHAR errorChar,
                        UCHAR errorEnabled) override;
  // On the write time-out the bytes not yet sent are dropped, and *written counts those that went.
  FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) override;
  // Bytes that come after the read returned stay for the next FT_Read.
  FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) override;
  FT_STATUS FT_Close(FT_HANDLE handle) override;

 private:
  struct Port;
  // The open port behind a handle; nullptr for 0 or a handle that is not open (closed ones included).
  Port* find(FT_HANDLE handle) const;

  PortLister listPorts_;
  D2xxHandles<Port> ports_;
  std::string openError_;
  QString lastOpenedPort_;
};
