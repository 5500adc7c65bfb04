/*
 * Fails every D2XX call and keeps no state: opening reports that no device was found, and the
 * other calls answer as for a handle that was never opened.
 */
#pragma once
// D2XX calls that find no device: the serial side of the virtual HID reader.

#include "reader/transport/d2xx.h"

class NoFtdiDevice : public D2xx {
 public:
  FT_STATUS FT_Open(int, FT_HANDLE* handle) override {
    if (handle) *handle = nullptr;
    return FT_DEVICE_NOT_FOUND;
  }
  FT_STATUS FT_SetTimeouts(FT_HANDLE, DWORD, DWORD) override { return FT_INVALID_HANDLE; }
  FT_STATUS FT_SetDataCharacteristics(FT_HANDLE, UCHAR, UCHAR, UCHAR) override { return FT_INVALID_HANDLE; }
  FT_STATUS FT_SetBaudRate(FT_HANDLE, DWORD) override { return FT_INVALID_HANDLE; }
  FT_STATUS FT_SetLatencyTimer(FT_HANDLE, UCHAR) override { return FT_INVALID_HANDLE; }
  FT_STATUS FT_SetChars(FT_HANDLE, UCHAR, UCHAR, UCHAR, UCHAR) override { return FT_INVALID_HANDLE; }
  FT_STATUS FT_Write(FT_HANDLE, const void*, DWORD, DWORD* written) override {
    // The count is cleared along with the failure, so a caller that adds up bytes before it looks
    // at the status counts none; a null pointer is accepted.
    if (written) *written = 0;
    return FT_INVALID_HANDLE;
  }
  FT_STATUS FT_Read(FT_HANDLE, void*, DWORD, DWORD* returned) override {
    if (returned) *returned = 0;
    return FT_INVALID_HANDLE;
  }
  FT_STATUS FT_Close(FT_HANDLE) override { return FT_INVALID_HANDLE; }
};
