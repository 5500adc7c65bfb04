#pragma once
// The calls of FTDI's D2XX library that the reader uses, with the library's published types and status
// values. Written from the calls' documented behaviour; no FTDI header or library is used. The types are
// the Windows ones the calls are documented with (DWORD an unsigned long, UCHAR an unsigned char), so
// that they are the same types as <windows.h> gives where both are seen.

#include <string>

using FT_HANDLE = void*;
using FT_STATUS = unsigned long;
using DWORD = unsigned long;
using UCHAR = unsigned char;

enum : FT_STATUS {
  FT_OK = 0,
  FT_INVALID_HANDLE = 1,
  FT_DEVICE_NOT_FOUND = 2,
  FT_DEVICE_NOT_OPENED = 3,
  FT_IO_ERROR = 4,
  FT_INVALID_PARAMETER = 6,
  FT_INVALID_BAUD_RATE = 7,
  FT_NOT_SUPPORTED = 17,
};

enum : UCHAR { FT_BITS_7 = 7, FT_BITS_8 = 8 };
enum : UCHAR { FT_STOP_BITS_1 = 0, FT_STOP_BITS_2 = 2 };
enum : UCHAR {
  FT_PARITY_NONE = 0,
  FT_PARITY_ODD = 1,
  FT_PARITY_EVEN = 2,
  FT_PARITY_MARK = 3,
  FT_PARITY_SPACE = 4
};

// A layer's bound on a wait whose D2XX time-out is 0 ("no time-out"), so that a silent device never hangs
// the caller.
inline constexpr int D2xxLongestWaitMs = 5000;

// The D2XX calls as a table the reader is given, so that the virtual reader and a trace can stand in.
class D2xx {
 public:
  virtual ~D2xx() = default;
  // FT_OK and *handle set when device `deviceNumber` opened; FT_DEVICE_NOT_FOUND / FT_DEVICE_NOT_OPENED
  // otherwise.
  virtual FT_STATUS FT_Open(int deviceNumber, FT_HANDLE* handle) = 0;
  // Not a D2XX call: why the last FT_Open failed, for the operator: the system's reason it could not open
  // a device it found ("Permission denied"), or why it cannot look for one at all (FTDI's driver is not
  // installed), with the fix; empty when nothing says why.
  virtual std::string openError() { return {}; }
  // FT_OK; FT_INVALID_HANDLE for handle 0 or a closed handle.
  virtual FT_STATUS FT_SetTimeouts(FT_HANDLE handle, DWORD readTimeoutMs, DWORD writeTimeoutMs) = 0;
  // FT_OK; FT_INVALID_HANDLE / FT_INVALID_PARAMETER on error.
  virtual FT_STATUS FT_SetDataCharacteristics(FT_HANDLE handle, UCHAR wordLength, UCHAR stopBits,
                                              UCHAR parity) = 0;
  // FT_OK; FT_INVALID_HANDLE / FT_INVALID_BAUD_RATE on error.
  virtual FT_STATUS FT_SetBaudRate(FT_HANDLE handle, DWORD baudRate) = 0;
  // The chip's latency timer: how long it holds a short reply before it passes it on (16 ms by default),
  // 1 to 255 ms (some chips and drivers take 2 ms at the least). FT_OK; FT_INVALID_HANDLE /
  // FT_INVALID_PARAMETER on error; FT_NOT_SUPPORTED when the port or its driver cannot take it (the port
  // works on at the timer it has).
  virtual FT_STATUS FT_SetLatencyTimer(FT_HANDLE handle, UCHAR timerMs) = 0;
  // The chip's event character: with eventEnabled non-zero, the chip passes what it holds on at once when
  // eventChar comes in, instead of at its latency timer (the error character is for parity errors, which
  // the reader leaves off). FT_OK; FT_INVALID_HANDLE on error; FT_NOT_SUPPORTED when the port or its
  // driver cannot set it, as here by default (replies then come at the latency timer).
  virtual FT_STATUS FT_SetChars(FT_HANDLE /*handle*/, UCHAR /*eventChar*/, UCHAR /*eventEnabled*/,
                                UCHAR /*errorChar*/, UCHAR /*errorEnabled*/) {
    return FT_NOT_SUPPORTED;
  }
  // FT_OK and *written = bytes sent; FT_IO_ERROR / FT_INVALID_HANDLE on error (*written = 0).
  virtual FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) = 0;
  // FT_OK and *returned = bytes that came within the read time-out (fewer than asked on time-out, 0 if
  // none); FT_IO_ERROR / FT_INVALID_HANDLE on error (*returned = 0).
  virtual FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) = 0;
  // FT_OK; FT_INVALID_HANDLE for handle 0 or an unknown handle. Closing twice is harmless.
  virtual FT_STATUS FT_Close(FT_HANDLE handle) = 0;
};
