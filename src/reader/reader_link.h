#pragma once
// The connection to the one USB reader: finding and opening it (HID first, then FTDI), one command
// exchange at a time, closing, and the confirmation beep.

#include <QTimer>
#include <functional>
#include <memory>

#include "platform/d2xx.h"
#include "reader/hid_port.h"
#include "reader/reader_command.h"

class ReaderLink {
 public:
  // The ports outlive the link. computerBeep sounds the computer's own beep.
  ReaderLink(HidPort& hid, D2xx& d2xx, std::function<void()> computerBeep);

  // Opens the reader: sets HidHandle; returns the FTDI handle, or 0 for the HID reader or none.
  FT_HANDLE OpenReader();
  // Closes whichever reader is open; FtHandle keeps its (now closed) value.
  void CloseReader();
  // Sends one command on the open connection and returns the reply text; empty when nothing came.
  QString ExchangeCommand(const std::uint8_t* Payload, std::int32_t Count, std::int32_t ReplyLength);
  // Confirms success: the HID reader beeps itself, otherwise the computer beeps. While another action
  // holds the reader the computer beeps, and the reader is left alone.
  void ReaderBeep();

  // True from OpenReader to CloseReader: a reader action holds the connection.
  bool inUse() const { return inUse_; }

  HidPort::Device HidHandle = nullptr;
  FT_HANDLE FtHandle = nullptr;
  const TReaderCommand* PendingCommand = nullptr;
  QTimer WaitTimer;

 private:
  HidPort& hid_;
  D2xx& d2xx_;
  std::function<void()> computerBeep_;
  bool inUse_ = false;
};

// One user action's hold on the reader. Opens it (storing the result in FtHandle) unless another action
// holds it: then the session is refused and nothing is sent or changed. Closes it on close() or at the
// end of the scope.
class ReaderSession {
 public:
  explicit ReaderSession(ReaderLink& link);
  ~ReaderSession();
  ReaderSession(const ReaderSession&) = delete;
  ReaderSession& operator=(const ReaderSession&) = delete;

  bool refused() const { return refused_; }
  void close();

 private:
  ReaderLink& link_;
  bool refused_;
  bool open_;
};
