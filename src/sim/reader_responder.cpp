/*
 * Turns each command frame into card access and a reply, then spoils that reply if a fault is set
 * for its exchange. A frame first passes unplugsBefore, which foresees the number answer will give
 * it, and then answer, which counts it, checks it, has replyTo work on the card and applies the
 * faults. The setters only record what is to happen, under the mutex that answer holds throughout.
 */
#include "sim/reader_responder.h"

#include <algorithm>

namespace {
const Bytes BeepPayload{CommandBeep, 0x01};

Bytes failedReply(std::uint8_t code, std::uint8_t cell) {
  return replyFrame({static_cast<std::uint8_t>(code + ReaderResponder::FailedReplyFlag), cell});
}

bool isBeepCommand(const Bytes& frame) {
  // An empty optional equals no payload, so a beep with a bad checksum is not a beep here and
  // counts as an exchange.
  return framePayload(frame) == BeepPayload;
}
}  // namespace

void ReaderResponder::setCard(VirtualCard& card) {
  std::lock_guard lock(mutex_);
  card_ = &card;
}

VirtualCard& ReaderResponder::card() const {
  std::lock_guard lock(mutex_);
  return *card_;
}

ReaderAnswer ReaderResponder::answer(const Bytes& frame) {
  // Held until the reply is complete, so a fault set meanwhile waits for the next frame. The
  // card's own lock is taken inside this one, and the card's error observer may run under both.
  std::lock_guard lock(mutex_);
  if (isBeepCommand(frame)) {
    ++beeps_;
    return {};
  }
  const int exchange = ++exchanges_;
  // Before the reply is built, so this very exchange already fails. The test holds for one
  // exchange number only: a card put back later stays.
  if (removeCardAt_ == exchange) card_->setPresent(false);

  const std::optional<Bytes> payload = framePayload(frame);
  // The exact length is what lets replyTo index the payload unchecked, up to payload[5] for a
  // write.
  if (!payload || commandPayloadLength(payload->front()) != static_cast<int>(payload->size())) return {};
  // A payload such as 03 02 has a beep's length but is not the counted beep. Passed on, it would
  // be taken for a write and read past its 2 bytes.
  if (payload->front() == CommandBeep) return {};

  ReaderAnswer result{replyTo(*payload), false, latency_};
  // Without a tail byte the checksum is second to last. It wraps from FF to 00, and a reply fault
  // below works on the changed byte.
  if (otherChecksum_) ++(*result.reply)[result.reply->size() - 2];
  const auto fault = replyFaults_.find(exchange);
  if (fault == replyFaults_.end()) return result;
  Bytes& reply = *result.reply;
  switch (fault->second.kind) {
    case ReplyFault::Kind::Drop:
      result.reply.reset();
      break;
    case ReplyFault::Kind::Delay:
      result.delayed = true;
      break;
    case ReplyFault::Kind::Cut:
      // Keeping 3 bytes of a read reply's 9 leaves FD 01 cc. Keeping 0 gives an empty reply, which
      // is still a reply, unlike a dropped one.
      reply.resize(std::min<std::size_t>(reply.size(), fault->second.index));
      break;
    case ReplyFault::Kind::Flip:
      if (fault->second.index >= 0 && fault->second.index < static_cast<int>(reply.size()))
        reply[fault->second.index] ^= 0xFF;
      break;
  }
  return result;
}

Bytes ReaderResponder::replyTo(const Bytes& payload) {
  const std::uint8_t code = payload[0];
  const std::uint8_t cell = payload[1];
  if (code == CommandReadCell) {
    const std::optional<VirtualCard::Cell> value = card_->read(cell);
    if (!value) return failedReply(code, cell);
    return replyFrame({code, cell, (*value)[0], (*value)[1], (*value)[2], (*value)[3]});
  }
  // Only a write gets this far, as answer lets no other command through.
  const VirtualCard::Cell value{payload[2], payload[3], payload[4], payload[5]};
  if (!card_->write(cell, value)) return failedReply(code, cell);
  return replyFrame({code, cell});
}

int ReaderResponder::exchangeCount() const {
  std::lock_guard lock(mutex_);
  return exchanges_;
}

int ReaderResponder::beepCount() const {
  std::lock_guard lock(mutex_);
  return beeps_;
}

void ReaderResponder::removeCardBefore(int exchange) {
  std::lock_guard lock(mutex_);
  removeCardAt_ = std::min(exchange, removeCardAt_.value_or(exchange));
}

void ReaderResponder::dropReply(int exchange) {
  std::lock_guard lock(mutex_);
  replyFaults_[exchange] = {ReplyFault::Kind::Drop};
}

void ReaderResponder::delayReply(int exchange) {
  std::lock_guard lock(mutex_);
  replyFaults_[exchange] = {ReplyFault::Kind::Delay};
}

void ReaderResponder::cutReply(int exchange, int keepBytes) {
  std::lock_guard lock(mutex_);
  replyFaults_[exchange] = {ReplyFault::Kind::Cut, std::max(keepBytes, 0)};
}

void ReaderResponder::flipReplyByte(int exchange, int index) {
  std::lock_guard lock(mutex_);
  replyFaults_[exchange] = {ReplyFault::Kind::Flip, index};
}

void ReaderResponder::unplugAt(int exchange) {
  std::lock_guard lock(mutex_);
  unplugAt_ = std::min(exchange, unplugAt_.value_or(exchange));
}

bool ReaderResponder::unplugsBefore(const Bytes& frame) {
  std::lock_guard lock(mutex_);
  // exchanges_ + 1 is the number this frame would get. Unplugged at 3, the reader answers two
  // exchanges and the third frame is refused uncounted. The flag then stays set until clearFaults,
  // for beeps too.
  if (!unplugged_ && unplugAt_ && !isBeepCommand(frame) && exchanges_ + 1 >= *unplugAt_) unplugged_ = true;
  return unplugged_;
}

bool ReaderResponder::unplugged() const {
  std::lock_guard lock(mutex_);
  return unplugged_;
}

void ReaderResponder::setLatency(std::chrono::milliseconds latency) {
  std::lock_guard lock(mutex_);
  latency_ = latency;
}

void ReaderResponder::useOtherChecksum() {
  std::lock_guard lock(mutex_);
  otherChecksum_ = true;
}

void ReaderResponder::inject(const ReaderFault& fault) {
  // No lock here: the methods called take the mutex themselves, and it is not recursive.
  switch (fault.kind) {
    case ReaderFault::Kind::NoCard:
      return removeCardBefore(fault.exchange);
    case ReaderFault::Kind::Drop:
      return dropReply(fault.exchange);
    case ReaderFault::Kind::Late:
      return delayReply(fault.exchange);
    case ReaderFault::Kind::Cut:
      return cutReply(fault.exchange, fault.value);
    case ReaderFault::Kind::Flip:
      return flipReplyByte(fault.exchange, fault.value);
    case ReaderFault::Kind::Unplug:
      return unplugAt(fault.exchange);
    case ReaderFault::Kind::Latency:
      return setLatency(std::chrono::milliseconds(fault.value));
    case ReaderFault::Kind::OtherChecksum:
      return useOtherChecksum();
  }
}

void ReaderResponder::clearFaults() {
  // The counters run on, so new faults are numbered from the exchanges already made, and a card
  // taken away stays away.
  std::lock_guard lock(mutex_);
  removeCardAt_.reset();
  unplugAt_.reset();
  unplugged_ = false;
  replyFaults_.clear();
  latency_ = std::chrono::milliseconds{0};
  otherChecksum_ = false;
}
