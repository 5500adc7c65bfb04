#include "reader/reader_link.h"

#include <QCoreApplication>

#include "reader/transport/ftdi_transport.h"
#include "reader/transport/hid_transport.h"

namespace {
constexpr int BeepWaitMs = 500;
}  // namespace

ReaderLink::ReaderLink(std::vector<ReaderTransport*> transports, std::function<void()> computerBeep)
    : transports_(std::move(transports)), computerBeep_(std::move(computerBeep)) {
  WaitTimer.setObjectName(QStringLiteral("WaitTimer"));
  WaitTimer.setInterval(BeepWaitMs);
  // WaitTimerTimer: each enabling gives exactly one tick.
  QObject::connect(&WaitTimer, &QTimer::timeout, &WaitTimer, &QTimer::stop);
}

ReaderLink::ReaderLink(HidPort& hid, D2xx& d2xx, std::function<void()> computerBeep)
    : ReaderLink(std::vector<ReaderTransport*>{}, std::move(computerBeep)) {
  owned_.push_back(std::make_unique<HidTransport>(hid));
  owned_.push_back(std::make_unique<FtdiTransport>(d2xx));
  for (const auto& transport : owned_) transports_.push_back(transport.get());
}

ReaderLink::~ReaderLink() = default;

void ReaderLink::forgetOpened() {
  open_ = nullptr;
  opened_ = nullptr;
  openFailure_ = {};
}

bool ReaderLink::OpenReader() {
  forgetOpened();
  for (ReaderTransport* transport : transports_) {
    if (transport->open()) {
      open_ = transport;
      opened_ = transport;
      return true;
    }
    transport->addOpenFailure(&openFailure_);
  }
  return false;
}

void ReaderLink::CloseReader() {
  if (open_) {
    open_->close();
    open_ = nullptr;
    return;
  }
  for (ReaderTransport* transport : transports_) transport->close();
}

QString ReaderLink::ExchangeCommand(const std::uint8_t* Payload, std::int32_t Count, std::int32_t ReplyLength,
                                    int* frameByteCount) {
  if (frameByteCount) *frameByteCount = 0;
  // A negative count would make a frame shorter than its own header.
  if (Count < 0) return {};
  const TReaderCommand command = ReaderCommandFor(Payload, Count);
  PendingCommand = &command;

  TransportReply reply;
  if (open_) reply = open_->exchange(BuildFrame(command), ReplyLength);
  PendingCommand = nullptr;
  if (frameByteCount) *frameByteCount = reply.frameBytes;
  return ReplyText(reply.bytes.data(), int(reply.bytes.size()));
}

void ReaderLink::ReaderBeep() {
  // The beep is given once the card is written: it needs the reader, not the card.
  ReaderSession session(*this, ReaderSession::CardUse::None);
  if (!session.refused() && open_ && open_->beep()) {
    // Keep the window live for the wait, with the connection open, until WaitTimer has ticked once.
    WaitTimer.start();
    while (WaitTimer.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return;
  }
  // No reader that beeps itself, or another action holds the reader: the confirmation is due all the
  // same, so the computer gives it.
  session.close();
  if (computerBeep_) computerBeep_();
}

ReaderSession::ReaderSession(ReaderLink& link, CardUse use)
    : link_(link), refused_(link.inUse()), open_(false) {
  if (refused_) return;
  if (use == CardUse::Card && link_.claim_.take) {
    if (std::optional<Phrase> why = link_.claim_.take()) {
      link_.forgetOpened();
      link_.openFailure_.claimRefused = *why;
      return;
    }
    claimed_ = true;
  }
  try {
    link_.OpenReader();
  } catch (...) {
    close();
    throw;
  }
  open_ = true;
  link_.inUse_ = true;
}

ReaderSession::~ReaderSession() {
  close();
}

void ReaderSession::close() {
  if (open_) {
    open_ = false;
    link_.inUse_ = false;
    link_.CloseReader();
  }
  if (claimed_) {
    claimed_ = false;
    link_.claim_.release();
  }
}
