#pragma once
// The HID reader through the hidapi port: the first HID device 2047:0301, non-blocking, a command frame
// in one 64-byte report each way; it beeps itself.

#include "reader/transport/hid_port.h"
#include "reader/transport/reader_transport.h"

class HidTransport : public ReaderTransport {
 public:
  // The port outlives the transport. name: what a record calls this reader.
  explicit HidTransport(HidPort& port, QString name = QStringLiteral("hid"));

  QString name() const override { return name_; }
  bool open() override;
  void addOpenFailure(TransportOpenFailure* failure) const override;
  // The reply bytes are the report's bytes from byte 2 on, all of them; its byte 1 gives the frame bytes.
  TransportReply exchange(const std::vector<std::uint8_t>& frame, int replyLength) override;
  bool beep() override;
  void close() override;

  // The open HID reader; null when closed.
  HidPort::Device HidHandle = nullptr;

  static constexpr int ReadTimeoutMs = 200;

 private:
  HidPort& port_;
  QString name_;
  std::string failedPath_;   // the matching device the last open() could not open
  std::string failedError_;  // and hidapi's reason
};
