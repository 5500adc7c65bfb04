#pragma once
// The virtual reader's firmware: answers command frames from its card, counts exchanges and beeps, and
// spoils replies on demand. Exchanges are numbered from 1 in the order frames arrive, every frame
// counting (a beep, or one with a bad checksum, too). Safe to use from several threads.

#include <chrono>
#include <map>
#include <mutex>
#include <optional>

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

  explicit ReaderResponder(VirtualCard& card) : card_(card) {}

  // Read cell (01 cc): FD 01 cc b1 b2 b3 b4 cs FE. Write cell (02 cc b1..b4): stores, FD 02 cc cs FE.
  // No card, a cell past the card's end or a write that cannot be kept: FD, code + 80, cc, cs, FE.
  // Beep (03 01): counted, no reply. A bad checksum or an unknown command: no reply.
  ReaderAnswer answer(const Bytes& frame);

  int exchangeCount() const;
  int beepCount() const;

  // Faults. One reply fault per exchange; a later one for the same exchange replaces it.
  void removeCardBefore(int exchange);
  void dropReply(int exchange);
  void delayReply(int exchange);
  void cutReply(int exchange, int keepBytes);
  void changeReplyByte(int exchange, int index, std::uint8_t value);
  // Byte `index` of the reply frame XORed with FF (nothing past the frame's end).
  void flipReplyByte(int exchange, int index);
  // Added before every reply, from the next exchange on.
  void setLatency(std::chrono::milliseconds latency);
  void clearFaults();

 private:
  struct ReplyFault {
    enum class Kind { Drop, Delay, Cut, Change, Flip } kind;
    int index = 0;  // bytes kept (Cut) or the byte changed (Change)
    std::uint8_t value = 0;
  };

  Bytes replyTo(const Bytes& payload);

  VirtualCard& card_;
  mutable std::mutex mutex_;
  int exchanges_ = 0;
  int beeps_ = 0;
  std::optional<int> removeCardAt_;
  std::map<int, ReplyFault> replyFaults_;
  std::chrono::milliseconds latency_{0};
};
