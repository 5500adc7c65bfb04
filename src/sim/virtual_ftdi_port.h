#pragma once
// The D2XX calls of the virtual FTDI reader over the layer that reaches it (the real serial layer on the
// reader's pseudo-terminal, or the reader in this process), with the reader pulled out on demand (every
// call then fails), a close told to the reader, which drops the replies still owed, and the latency timer
// the program sets passed to the virtual chip.

#include <chrono>
#include <functional>

#include "reader/transport/d2xx.h"
#include "sim/reader_responder.h"

class VirtualFtdiPort : public D2xx {
 public:
  // serial and reader outlive the port; closed runs after every port closed, latencySet with every
  // latency timer the program sets on an open port (either may be empty: the layer sees to it itself).
  VirtualFtdiPort(D2xx& serial, ReaderResponder& reader, std::function<void()> closed,
                  std::function<void(std::chrono::milliseconds)> latencySet)
      : serial_(serial), reader_(reader), closed_(std::move(closed)), latencySet_(std::move(latencySet)) {}

  // FT_DEVICE_NOT_FOUND once unplugged.
  FT_STATUS FT_Open(int deviceNumber, FT_HANDLE* handle) override;
  FT_STATUS FT_SetTimeouts(FT_HANDLE handle, DWORD readTimeoutMs, DWORD writeTimeoutMs) override;
  FT_STATUS FT_SetDataCharacteristics(FT_HANDLE handle, UCHAR wordLength, UCHAR stopBits,
                                      UCHAR parity) override;
  FT_STATUS FT_SetBaudRate(FT_HANDLE handle, DWORD baudRate) override;
  // The virtual chip takes the timer, which the pseudo-terminal itself refuses: FT_OK, as from a real
  // chip, unless the handle or the timer is wrong.
  FT_STATUS FT_SetLatencyTimer(FT_HANDLE handle, UCHAR timerMs) override;
  // The layer's answer: the serial layer cannot set the event character (as Linux's FTDI driver cannot), the
  // reader in this process takes it.
  FT_STATUS FT_SetChars(FT_HANDLE handle, UCHAR eventChar, UCHAR eventEnabled, UCHAR errorChar,
                        UCHAR errorEnabled) override;
  // FT_IO_ERROR with nothing written once unplugged, or when this frame is the one it unplugs at.
  FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) override;
  FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) override;
  // Closes the serial port in any case (FT_IO_ERROR once unplugged).
  FT_STATUS FT_Close(FT_HANDLE handle) override;

 private:
  D2xx& serial_;
  ReaderResponder& reader_;
  std::function<void()> closed_;
  std::function<void(std::chrono::milliseconds)> latencySet_;
};
