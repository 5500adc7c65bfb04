#pragma once
// The FTDI reader through the D2XX-shaped serial layer: device index 0 at 19200 baud 8N1, read time-out
// 100 ms, latency timer 1 ms where the port takes it (2 ms where it takes no less), and the reply's stop
// byte as the chip's event character where the port can set one; a command frame written as it is, the
// reply read byte for byte. It has no beep of its own.

#include <functional>

#include "reader/transport/d2xx.h"
#include "reader/transport/reader_transport.h"

class FtdiTransport : public ReaderTransport {
 public:
  // The layer outlives the transport. name: what a record calls the reader opened ("ftdi" when none is
  // given), asked after an open, so that it can name the port.
  explicit FtdiTransport(D2xx& d2xx, std::function<QString()> name = {});

  QString name() const override;
  bool open() override;
  void addOpenFailure(TransportOpenFailure* failure) const override;
  // Asks the layer for replyLength bytes (at most ReplyBufferSize); fewer come when the time-out ends.
  TransportReply exchange(const std::vector<std::uint8_t>& frame, int replyLength) override;
  bool beep() override { return false; }
  // FT_Close of the handle, 0 included: D2XX takes a close of no reader.
  void close() override;

  // The open FTDI reader; 0 when closed.
  FT_HANDLE FtHandle = nullptr;

  static constexpr int ReplyBufferSize = 256;

 private:
  D2xx& d2xx_;
  std::function<QString()> name_;
  std::string failedError_;  // the layer's reason the last open() failed
};
