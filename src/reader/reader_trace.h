#pragma once
// Records every port call that moves bytes, one line per call: "> " and the bytes written (the whole
// HID report, or the serial frame), "<" and the bytes a read returned, as upper-case hexadecimal.

#include <QString>
#include <functional>

#include "reader/forwarding_ports.h"

using TraceSink = std::function<void(const QString& line)>;

class TracingHidPort : public ForwardingHidPort {
 public:
  TracingHidPort(HidPort& inner, TraceSink sink) : ForwardingHidPort(inner), sink_(std::move(sink)) {}

  int write(Device device, const std::uint8_t* data, std::size_t length) override;
  int readTimeout(Device device, std::uint8_t* data, std::size_t length, int milliseconds) override;

 private:
  TraceSink sink_;
};

class TracingD2xx : public ForwardingD2xx {
 public:
  TracingD2xx(D2xx& inner, TraceSink sink) : ForwardingD2xx(inner), sink_(std::move(sink)) {}

  FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) override;
  FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) override;

 private:
  TraceSink sink_;
};
