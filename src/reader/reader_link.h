#pragma once
// The connection to the one USB reader: finding and opening it through its transports (the HID reader
// first, then the FTDI reader, where both are searched), one command exchange at a time, closing, and the
// confirmation beep.

#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "os/phrase.h"
#include "reader/reader_command.h"
#include "reader/transport/d2xx.h"
#include "reader/transport/hid_port.h"
#include "reader/transport/reader_transport.h"

// What the last OpenReader found and could not open, and why, for telling the operator why there is no
// reader.
struct ReaderOpenFailure : TransportOpenFailure {
  // What the action holds besides the reader could not be had (ReaderClaim): the reader was not opened.
  Phrase claimRefused;
};

// What an action holds besides the reader, for as long as its session holds the reader: the virtual
// reader's card file, which one program at a time may change. take() may wait; it gives why the claim
// cannot be had, or nothing once it is held. release() ends a claim taken.
struct ReaderClaim {
  std::function<std::optional<Phrase>()> take;
  std::function<void()> release;
};

// The transport the last OpenReader opened; nullptr when it opened none.
using OpenedReader = const ReaderTransport*;

class ReaderLink {
 public:
  // Each open tries the transports in their order and keeps the first that opens; they outlive the link.
  // computerBeep sounds the computer's own beep.
  ReaderLink(std::vector<ReaderTransport*> transports, std::function<void()> computerBeep);
  // The real readers' search over these ports, which outlive the link: the HID reader, then the FTDI one.
  ReaderLink(HidPort& hid, D2xx& d2xx, std::function<void()> computerBeep);
  ~ReaderLink();

  // Opens the reader: the first transport that opens; true when one did.
  bool OpenReader();
  // Closes the reader open; with none open, closes every transport all the same (D2XX's FT_Close of 0).
  void CloseReader();
  // Sends one command on the open connection and returns the reply text; empty when nothing came, with
  // no reader open, and for a negative Count (nothing is sent). *frameByteCount, when given, receives how
  // many reply frame bytes arrived (TransportReply::frameBytes): over FTDI the bytes received, over HID
  // the count in the report's byte 1 (at most the bytes the report holds). The reply text itself is
  // unchanged: 62 bytes for a whole HID report.
  QString ExchangeCommand(const std::uint8_t* Payload, std::int32_t Count, std::int32_t ReplyLength,
                          int* frameByteCount = nullptr);
  // Confirms success: a reader that beeps itself (the HID reader) beeps, otherwise the computer beeps. While another action
  // holds the reader the computer beeps instead, and the reader is left alone.
  void ReaderBeep();
  // Taken by every session before the reader is opened, released after it is closed. None by default.
  void setClaim(ReaderClaim claim) { claim_ = std::move(claim); }

  // True while a ReaderSession holds the connection.
  bool inUse() const { return inUse_; }
  // Whether the last OpenReader opened a reader, and what it could not open.
  bool readerOpened() const { return opened_ != nullptr; }
  OpenedReader openedReader() const { return opened_; }
  const ReaderOpenFailure& openFailure() const { return openFailure_; }
  // The transport open now; nullptr between an action's close and the next open.
  const ReaderTransport* readerOpen() const { return open_; }

  const TReaderCommand* PendingCommand = nullptr;
  QTimer WaitTimer;

 private:
  std::vector<std::unique_ptr<ReaderTransport>> owned_;  // the real readers' search made from two ports
  std::vector<ReaderTransport*> transports_;
  std::function<void()> computerBeep_;
  // None open, none opened and no reason kept: how every open starts, and how a session that could not
  // have its claim ends.
  void forgetOpened();

  bool inUse_ = false;  // set by ReaderSession once its open has returned
  ReaderTransport* open_ = nullptr;
  OpenedReader opened_ = nullptr;
  ReaderOpenFailure openFailure_;
  ReaderClaim claim_;

  friend class ReaderSession;
};

// One user action's hold on the reader. Opens it unless another action holds it: then the session is refused and nothing is sent or changed. The link's claim is taken first;
// when it cannot be had the reader stays closed, as if none had been found, with the reason in
// openFailure().claimRefused. Closes it on close() or at the end of the scope, then releases the claim.
// The link counts as in use only once the open has returned, so an open that throws leaves it free for
// the next action.
class ReaderSession {
 public:
  // Card: the session reads or writes the card and takes the link's claim; None: it only beeps.
  enum class CardUse { Card, None };
  explicit ReaderSession(ReaderLink& link, CardUse use = CardUse::Card);
  ~ReaderSession();
  ReaderSession(const ReaderSession&) = delete;
  ReaderSession& operator=(const ReaderSession&) = delete;

  bool refused() const { return refused_; }
  void close();

 private:
  ReaderLink& link_;
  bool refused_;
  bool open_;
  bool claimed_ = false;
};
