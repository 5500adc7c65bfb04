#pragma once
// Records every port call that moves bytes, one line per call: "> " and the bytes written (the whole
// HID report, or the serial frame), "<" and the bytes a read returned, as upper-case hexadecimal.

#include <QString>
#include <functional>

#include "platform/d2xx.h"
#include "reader/hid_port.h"

using TraceSink = std::function<void(const QString& line)>;

class TracingHidPort : public HidPort {
 public:
  TracingHidPort(HidPort& inner, TraceSink sink) : inner_(inner), sink_(std::move(sink)) {}

  std::vector<HidDeviceInfo> enumerate() override { return inner_.enumerate(); }
  Device openPath(const std::string& path) override { return inner_.openPath(path); }
  int setNonblocking(Device device, int nonblock) override { return inner_.setNonblocking(device, nonblock); }
  int write(Device device, const std::uint8_t* data, std::size_t length) override;
  int readTimeout(Device device, std::uint8_t* data, std::size_t length, int milliseconds) override;
  void close(Device device) override { inner_.close(device); }

 private:
  HidPort& inner_;
  TraceSink sink_;
};

class TracingD2xx : public D2xx {
 public:
  TracingD2xx(D2xx& inner, TraceSink sink) : inner_(inner), sink_(std::move(sink)) {}

  FT_STATUS FT_Open(int deviceNumber, FT_HANDLE* handle) override {
    return inner_.FT_Open(deviceNumber, handle);
  }
  FT_STATUS FT_SetTimeouts(FT_HANDLE handle, DWORD readTimeoutMs, DWORD writeTimeoutMs) override {
    return inner_.FT_SetTimeouts(handle, readTimeoutMs, writeTimeoutMs);
  }
  FT_STATUS FT_SetDataCharacteristics(FT_HANDLE handle, UCHAR wordLength, UCHAR stopBits,
                                      UCHAR parity) override {
    return inner_.FT_SetDataCharacteristics(handle, wordLength, stopBits, parity);
  }
  FT_STATUS FT_SetBaudRate(FT_HANDLE handle, DWORD baudRate) override {
    return inner_.FT_SetBaudRate(handle, baudRate);
  }
  FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) override;
  FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) override;
  FT_STATUS FT_Close(FT_HANDLE handle) override { return inner_.FT_Close(handle); }

 private:
  D2xx& inner_;
  TraceSink sink_;
};
