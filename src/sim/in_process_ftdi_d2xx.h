#pragma once
// A virtual FTDI reader behind the D2XX calls, in this process: each frame written goes over a modelled
// 8N1 line to the reader's firmware (VirtualFtdiFirmware), and its reply comes back over the line into the
// modelled chip (FtdiChip), which passes it on at its latency timer or its event character, as the program
// set them (FT_SetLatencyTimer, FT_SetChars). FT_Read returns the bytes the chip has passed on, waiting up
// to the read time-out for the bytes asked; later bytes stay for the next read. Device index 0 is the
// reader, held by one handle at a time; a close drops the replies still owed and the program's chip
// settings. The line and the chip's timer take time only when paced (setPacing), as on the
// pseudo-terminal; a reply's latency and a late reply's delay always do.
// It runs on the clock it is given: the real one by default, whose waits are slept; a test's, whose waits
// only move it on. Every call takes turns with the others; a wait is made outside that.

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>

#include "reader/transport/d2xx.h"
#include "reader/transport/d2xx_handles.h"
#include "sim/ftdi_chip.h"
#include "sim/reader_responder.h"
#include "sim/virtual_ftdi_firmware.h"

class InProcessFtdiD2xx : public D2xx {
 public:
  using Clock = FtdiChip::Clock;
  struct ReaderClock {
    std::function<Clock::time_point()> now;
    std::function<void(Clock::time_point)> waitUntil;  // returns once now() is at or past the time given
  };
  // The steady clock, its waits slept.
  static ReaderClock realClock();

  explicit InProcessFtdiD2xx(ReaderResponder& responder, ReaderClock clock = realClock());
  InProcessFtdiD2xx(const InProcessFtdiD2xx&) = delete;
  InProcessFtdiD2xx& operator=(const InProcessFtdiD2xx&) = delete;

  // The line's baud rate for the pacing (not the program's FT_SetBaudRate); 0 for none, the default.
  void setPacing(int baudRate);
  // The line time of every byte that went either way, as the model gives it.
  std::chrono::nanoseconds pacedTime() const;
  std::chrono::milliseconds latencyTimer() const;
  void setLatencySettingIgnored(bool ignored);
  void setEventCharIgnored(bool ignored);

  FT_STATUS FT_Open(int deviceNumber, FT_HANDLE* handle) override;
  FT_STATUS FT_SetTimeouts(FT_HANDLE handle, DWORD readTimeoutMs, DWORD writeTimeoutMs) override;
  FT_STATUS FT_SetDataCharacteristics(FT_HANDLE handle, UCHAR wordLength, UCHAR stopBits,
                                      UCHAR parity) override;
  FT_STATUS FT_SetBaudRate(FT_HANDLE handle, DWORD baudRate) override;
  // 1 to 255 ms; FT_INVALID_PARAMETER for 0.
  FT_STATUS FT_SetLatencyTimer(FT_HANDLE handle, UCHAR timerMs) override;
  // The event character, enabled or not; the error character is taken and has no use here.
  FT_STATUS FT_SetChars(FT_HANDLE handle, UCHAR eventChar, UCHAR eventEnabled, UCHAR errorChar,
                        UCHAR errorEnabled) override;
  // Every byte is taken at once; the line time passes as the reply comes.
  FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) override;
  // A read time-out of 0 waits up to D2xxLongestWaitMs.
  FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) override;
  FT_STATUS FT_Close(FT_HANDLE handle) override;

 private:
  struct Port {
    DWORD readTimeoutMs = 0;
  };
  struct Passed {
    Clock::time_point at;  // when the chip passes it on
    std::uint8_t byte;
  };

  const ReaderClock clock_;
  mutable std::mutex mutex_;
  VirtualFtdiFirmware firmware_;
  FtdiChip chip_;
  D2xxHandles<Port> ports_;
  std::deque<Passed> toComputer_;  // in time order
  Clock::time_point lineFree_;     // when the line to the reader is free again
  Clock::time_point readerFree_;   // when the reader has sent its last reply
  int baudRate_ = 0;
  std::chrono::nanoseconds paced_{0};
};
