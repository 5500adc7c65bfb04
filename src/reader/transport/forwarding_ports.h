/*
 * Each class holds a reference to another port of the same interface and returns that port's
 * results unchanged. A derived class overrides just the calls it watches and calls the base
 * version to reach the inner port, as the tracing ports do. Since a wrapper is itself a HidPort or
 * D2xx, wrappers can be stacked.
 */
#pragma once
// Ports that pass every call on to another port: the base of a port that looks at some calls (a trace,
// a count) and leaves the rest alone.

#include "reader/transport/d2xx.h"
#include "reader/transport/hid_port.h"

class ForwardingHidPort : public HidPort {
 public:
  explicit ForwardingHidPort(HidPort& inner) : inner_(inner) {}

  std::vector<HidDeviceInfo> enumerate() override { return inner_.enumerate(); }
  std::string enumerateError() override { return inner_.enumerateError(); }
  Device openPath(const std::string& path) override { return inner_.openPath(path); }
  std::string openError() override { return inner_.openError(); }
  int setNonblocking(Device device, int nonblock) override { return inner_.setNonblocking(device, nonblock); }
  int write(Device device, const std::uint8_t* data, std::size_t length) override {
    return inner_.write(device, data, length);
  }
  // The inner port fills data, so an override that looks at the bytes must do so after this call.
  int readTimeout(Device device, std::uint8_t* data, std::size_t length, int milliseconds) override {
    return inner_.readTimeout(device, data, length, milliseconds);
  }
  void close(Device device) override { inner_.close(device); }

 private:
  // Not owned: the inner port must outlive this one.
  HidPort& inner_;
};

class ForwardingD2xx : public D2xx {
 public:
  explicit ForwardingD2xx(D2xx& inner) : inner_(inner) {}

  FT_STATUS FT_Open(int deviceNumber, FT_HANDLE* handle) override {
    return inner_.FT_Open(deviceNumber, handle);
  }
  // D2xx has a default for this that returns an empty text, so leaving the forward out would still
  // compile but lose the inner port's reason.
  std::string openError() override { return inner_.openError(); }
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
  FT_STATUS FT_SetLatencyTimer(FT_HANDLE handle, UCHAR timerMs) override {
    return inner_.FT_SetLatencyTimer(handle, timerMs);
  }
  // Forwarded for the same cause: the default in D2xx answers FT_NOT_SUPPORTED, which would hide
  // an inner port that can set the characters.
  FT_STATUS FT_SetChars(FT_HANDLE handle, UCHAR eventChar, UCHAR eventEnabled, UCHAR errorChar,
                        UCHAR errorEnabled) override {
    return inner_.FT_SetChars(handle, eventChar, eventEnabled, errorChar, errorEnabled);
  }
  FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) override {
    return inner_.FT_Write(handle, buffer, length, written);
  }
  FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) override {
    return inner_.FT_Read(handle, buffer, length, returned);
  }
  FT_STATUS FT_Close(FT_HANDLE handle) override { return inner_.FT_Close(handle); }

 private:
  // Not owned, and used by every call, so it must live as long as this object.
  D2xx& inner_;
};
