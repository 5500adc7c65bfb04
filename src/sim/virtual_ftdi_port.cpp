/*
 * Forwards each D2XX call to the layer below unless the reader is unplugged. Opening and closing
 * also inform the reader's side, and FT_Write is the one call that can bring the unplugging about;
 * the others only see its result.
 */
#include "sim/virtual_ftdi_port.h"

FT_STATUS VirtualFtdiPort::FT_Open(int deviceNumber, FT_HANDLE* handle) {
  if (reader_.unplugged()) {
    if (handle) *handle = nullptr;
    return FT_DEVICE_NOT_FOUND;
  }
  const FT_STATUS status = serial_.FT_Open(deviceNumber, handle);
  // After a successful open only, so a changed card image is taken on before the first exchange.
  if (status == FT_OK) reader_.readerOpened();
  return status;
}

FT_STATUS VirtualFtdiPort::FT_SetTimeouts(FT_HANDLE handle, DWORD readTimeoutMs, DWORD writeTimeoutMs) {
  if (reader_.unplugged()) return FT_IO_ERROR;
  return serial_.FT_SetTimeouts(handle, readTimeoutMs, writeTimeoutMs);
}

FT_STATUS VirtualFtdiPort::FT_SetDataCharacteristics(FT_HANDLE handle, UCHAR wordLength, UCHAR stopBits,
                                                     UCHAR parity) {
  if (reader_.unplugged()) return FT_IO_ERROR;
  return serial_.FT_SetDataCharacteristics(handle, wordLength, stopBits, parity);
}

FT_STATUS VirtualFtdiPort::FT_SetBaudRate(FT_HANDLE handle, DWORD baudRate) {
  if (reader_.unplugged()) return FT_IO_ERROR;
  return serial_.FT_SetBaudRate(handle, baudRate);
}

FT_STATUS VirtualFtdiPort::FT_SetLatencyTimer(FT_HANDLE handle, UCHAR timerMs) {
  if (reader_.unplugged()) return FT_IO_ERROR;
  const FT_STATUS status = serial_.FT_SetLatencyTimer(handle, timerMs);
  // Just these two errors reach the caller. Any other status, a refusal by the layer included,
  // becomes FT_OK.
  if (status == FT_INVALID_HANDLE || status == FT_INVALID_PARAMETER) return status;
  // Calling an empty std::function would throw.
  if (latencySet_) latencySet_(std::chrono::milliseconds(timerMs));
  return FT_OK;
}

FT_STATUS VirtualFtdiPort::FT_SetChars(FT_HANDLE handle, UCHAR eventChar, UCHAR eventEnabled, UCHAR errorChar,
                                       UCHAR errorEnabled) {
  if (reader_.unplugged()) return FT_IO_ERROR;
  return serial_.FT_SetChars(handle, eventChar, eventEnabled, errorChar, errorEnabled);
}

FT_STATUS VirtualFtdiPort::FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) {
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  // Asks unplugsBefore, not unplugged, because this write may be the exchange to unplug at. The
  // bytes are judged before the layer gets them, and a null buffer counts as an empty frame.
  if (reader_.unplugsBefore(bytes ? Bytes(bytes, bytes + length) : Bytes())) {
    if (written) *written = 0;
    return FT_IO_ERROR;
  }
  return serial_.FT_Write(handle, buffer, length, written);
}

FT_STATUS VirtualFtdiPort::FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) {
  if (reader_.unplugged()) {
    if (returned) *returned = 0;
    return FT_IO_ERROR;
  }
  return serial_.FT_Read(handle, buffer, length, returned);
}

FT_STATUS VirtualFtdiPort::FT_Close(FT_HANDLE handle) {
  const FT_STATUS status = serial_.FT_Close(handle);
  // Goes by the layer's own status: an unplugged reader's port is still closed and closed_ still
  // runs, though the caller gets FT_IO_ERROR.
  if (status == FT_OK && closed_) closed_();
  return reader_.unplugged() ? FT_IO_ERROR : status;
}
