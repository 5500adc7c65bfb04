#pragma once
// The D2XX calls on FTDI's own driver (Windows): ftd2xx.dll, which FTDI's driver package (CDM) installs
// into the system folder. It is loaded at run time from the system folder only, never from the program's
// folder or the current one, where another file of that name could lie; its functions are looked up by
// name, their types written from FTDI's documented signatures (no FTDI header or import library). Device
// index n is the driver's device n. Without the driver every FT_Open finds no device and openError() says
// that the driver is missing, with the fix; it is looked for again on every open and every count, so that
// a driver installed meanwhile is found.
// A press and the status's look for devices may call it from two threads: loading, counting, opening and
// closing take turns; a handle that this layer did not open, or closed, never reaches the driver.

#include <QString>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "reader/transport/d2xx.h"

class FtdiDllD2xx : public D2xx {
 public:
  FtdiDllD2xx();
  ~FtdiDllD2xx() override;  // closes every handle still open, then lets the driver go
  FtdiDllD2xx(const FtdiDllD2xx&) = delete;
  FtdiDllD2xx& operator=(const FtdiDllD2xx&) = delete;

  // Where the driver was loaded from ("C:\Windows\system32\ftd2xx.dll"); empty while it cannot be.
  QString driverPath();
  // Why the driver cannot be used ("FTDI's D2XX driver (ftd2xx.dll) is not installed"); empty when it can.
  QString driverProblem();
  // What to do about it.
  static QString driverFix();
  // The FTDI devices the driver lists now (FT_CreateDeviceInfoList); 0 without the driver.
  DWORD deviceCount();
  // How the ports list and a record name device index n: "FTDI device n".
  static QString deviceName(int index);
  // deviceName() of the device the last FT_Open that succeeded opened; empty before one has.
  QString lastOpenedPort() const;

  // FT_DEVICE_NOT_FOUND without the driver.
  FT_STATUS FT_Open(int deviceNumber, FT_HANDLE* handle) override;
  std::string openError() override;
  FT_STATUS FT_SetTimeouts(FT_HANDLE handle, DWORD readTimeoutMs, DWORD writeTimeoutMs) override;
  FT_STATUS FT_SetDataCharacteristics(FT_HANDLE handle, UCHAR wordLength, UCHAR stopBits,
                                      UCHAR parity) override;
  FT_STATUS FT_SetBaudRate(FT_HANDLE handle, DWORD baudRate) override;
  FT_STATUS FT_SetLatencyTimer(FT_HANDLE handle, UCHAR timerMs) override;
  FT_STATUS FT_SetChars(FT_HANDLE handle, UCHAR eventChar, UCHAR eventEnabled, UCHAR errorChar,
                        UCHAR errorEnabled) override;
  FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) override;
  FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) override;
  FT_STATUS FT_Close(FT_HANDLE handle) override;

 private:
  struct Library;  // the loaded driver and its functions
  // The driver, loaded when it was not yet; nullptr while it cannot be (problem_ says why). Under mutex_.
  const Library* loadedLibrary();
  // The driver when `handle` is one this layer has open; nullptr otherwise.
  const Library* libraryFor(FT_HANDLE handle);

  mutable std::mutex mutex_;
  std::unique_ptr<Library> library_;  // once loaded, kept until the end
  QString problem_;                   // why the last load failed
  std::vector<FT_HANDLE> open_;       // the handles open now
  std::string openError_;
  int lastOpened_ = -1;
};
