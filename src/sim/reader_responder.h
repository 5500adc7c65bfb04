#pragma once
// The virtual reader's firmware: answers command frames from its card, counts exchanges and beeps, and
// spoils replies on demand. Exchanges are numbered from 1 in the order frames arrive, every frame but
// the beep command counting (one with a bad checksum too), so that the numbers are the same on the HID
// reader, which is sent the beep, and the FTDI reader, which is not. Safe to use from several threads.

#include <chrono>
#include <map>
#include <mutex>
#include <optional>

#include "sim/reader_fault.h"
#include "sim/reader_protocol.h"
#include "sim/virtual_card.h"

// What the reader does with one frame.
struct ReaderAnswer {
  std::optional<Bytes> reply;  // nothing for a bad frame, a beep or a dropped reply
  bool delayed = false;        // send it past the transport's read time-out: it answers the next exchange
  std::chrono::milliseconds latency{0};
};

class ReaderResponder {
 public:
  // Code of the reply to a command that failed: the command code plus this.
  static constexpr std::uint8_t FailedReplyFlag = 0x80;

  explicit ReaderResponder(VirtualCard& card) : card_(&card) {}

  // The card the reader answers from, from the next exchange on: another card laid on it.
  void setCard(VirtualCard& card);
  VirtualCard& card() const;

  // Read cell (01 cc): FD 01 cc b1 b2 b3 b4 cs FE. Write cell (02 cc b1..b4): stores, FD 02 cc cs FE.
  // No card, a cell past the card's end or a write that cannot be kept: FD, code + 80, cc, cs, FE.
  // Beep (03 01): counted, no reply. A bad checksum or an unknown command: no reply.
  ReaderAnswer answer(const Bytes& frame);

  int exchangeCount() const;
  int beepCount() const;

  // Faults. One reply fault per exchange; a later one for the same exchange replaces it.
  void removeCardBefore(int exchange);  // the earliest asked for holds; the card stays away
  void dropReply(int exchange);
  void delayReply(int exchange);
  void cutReply(int exchange, int keepBytes);
  void flipReplyByte(int exchange, int index);  // XORed with FF; nothing past the reply's end
  // From this exchange on every port call fails, as with the reader pulled out.
  void unplugAt(int exchange);
  // Added before every reply, from the next exchange on.
  void setLatency(std::chrono::milliseconds latency);
  // From the next exchange on, every reply's checksum byte is one more than FrameChecksum gives: the
  // replies of a reader whose checksum rule is not ours.
  void useOtherChecksum();
  void inject(const ReaderFault& fault);
  void clearFaults();

  // Asked by the ports before a frame goes to the reader: true when the reader is unplugged, which it
  // becomes when this frame would be the exchange it is unplugged at. The frame then never arrives.
  bool unplugsBefore(const Bytes& frame);
  bool unplugged() const;

  // Told by the ports when the program opens the reader, before an operation's first exchange: the card
  // image is taken on again if another program changed it meanwhile.
  void readerOpened() { card().reloadIfChanged(); }

 private:
  struct ReplyFault {
    enum class Kind { Drop, Delay, Cut, Flip } kind;
    int index = 0;  // bytes kept (Cut) or the byte flipped (Flip)
  };

  Bytes replyTo(const Bytes& payload);

  mutable std::mutex mutex_;
  VirtualCard* card_;
  int exchanges_ = 0;
  int beeps_ = 0;
  std::optional<int> removeCardAt_;
  std::optional<int> unplugAt_;
  bool unplugged_ = false;
  std::map<int, ReplyFault> replyFaults_;
  std::chrono::milliseconds latency_{0};
  bool otherChecksum_ = false;
};
