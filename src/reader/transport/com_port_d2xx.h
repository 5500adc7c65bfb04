#pragma once
// The D2XX calls on a Windows serial port (Windows), for a reader behind another USB-serial adapter:
// device index 0 is the port named ("COM3"), opened with the Windows serial calls and never inherited by
// a program started from this one. The line settings and time-outs are the serial port's own (an
// FT_Read waits up to the read time-out for the bytes asked); the chip's settings (latency timer, event
// character) are no serial port's: FT_NOT_SUPPORTED. Use it from one thread.

#include <QString>
#include <string>

#include "reader/transport/d2xx.h"
#include "reader/transport/d2xx_handles.h"

class ComPortD2xx : public D2xx {
 public:
  // port: "COM3", or a device path ("\\.\COM10") as it stands.
  explicit ComPortD2xx(QString port);
  ~ComPortD2xx() override;  // closes the port when still open
  ComPortD2xx(const ComPortD2xx&) = delete;
  ComPortD2xx& operator=(const ComPortD2xx&) = delete;

  // The port as given, once it has opened; empty before.
  QString lastOpenedPort() const { return lastOpened_; }

  // Index 0 only; FT_DEVICE_NOT_OPENED with the system's reason (openError()) when the port does not
  // open or is no serial port; the port is held by one handle at a time.
  FT_STATUS FT_Open(int deviceNumber, FT_HANDLE* handle) override;
  std::string openError() override { return openError_; }
  // A time-out of 0 means "no time-out": the wait is then bounded by D2xxLongestWaitMs.
  FT_STATUS FT_SetTimeouts(FT_HANDLE handle, DWORD readTimeoutMs, DWORD writeTimeoutMs) override;
  FT_STATUS FT_SetDataCharacteristics(FT_HANDLE handle, UCHAR wordLength, UCHAR stopBits,
                                      UCHAR parity) override;
  FT_STATUS FT_SetBaudRate(FT_HANDLE handle, DWORD baudRate) override;
  FT_STATUS FT_SetLatencyTimer(FT_HANDLE handle, UCHAR timerMs) override;
  FT_STATUS FT_SetChars(FT_HANDLE handle, UCHAR eventChar, UCHAR eventEnabled, UCHAR errorChar,
                        UCHAR errorEnabled) override;
  // *written counts the bytes that went within the write time-out.
  FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) override;
  FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) override;
  FT_STATUS FT_Close(FT_HANDLE handle) override;

 private:
  struct Port;

  const QString port_;
  D2xxHandles<Port> ports_;
  std::string openError_;
  QString lastOpened_;
};
