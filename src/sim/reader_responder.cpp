#include "sim/reader_responder.h"

#include <algorithm>

namespace {
Bytes failedReply(std::uint8_t code, std::uint8_t cell) {
  return replyFrame({static_cast<std::uint8_t>(code + ReaderResponder::FailedReplyFlag), cell});
}
}  // namespace

ReaderAnswer ReaderResponder::answer(const Bytes& frame) {
  std::lock_guard lock(mutex_);
  const int exchange = ++exchanges_;
  if (removeCardAt_ == exchange) card_.setPresent(false);

  const std::optional<Bytes> payload = framePayload(frame);
  if (!payload || commandPayloadLength(payload->front()) != static_cast<int>(payload->size())) return {};
  if (*payload == Bytes{CommandBeep, 0x01}) {
    ++beeps_;
    return {};
  }
  if (payload->front() == CommandBeep) return {};

  ReaderAnswer result{replyTo(*payload), false, latency_};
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
      reply.resize(std::min<std::size_t>(reply.size(), fault->second.index));
      break;
    case ReplyFault::Kind::Change:
    case ReplyFault::Kind::Flip:
      if (fault->second.index >= 0 && fault->second.index < static_cast<int>(reply.size())) {
        std::uint8_t& byte = reply[fault->second.index];
        byte = fault->second.kind == ReplyFault::Kind::Flip ? byte ^ 0xFF : fault->second.value;
      }
      break;
  }
  return result;
}

Bytes ReaderResponder::replyTo(const Bytes& payload) {
  const std::uint8_t code = payload[0];
  const std::uint8_t cell = payload[1];
  if (code == CommandReadCell) {
    const std::optional<VirtualCard::Cell> value = card_.read(cell);
    if (!value) return failedReply(code, cell);
    return replyFrame({code, cell, (*value)[0], (*value)[1], (*value)[2], (*value)[3]});
  }
  const VirtualCard::Cell value{payload[2], payload[3], payload[4], payload[5]};
  if (!card_.write(cell, value)) return failedReply(code, cell);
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
  removeCardAt_ = exchange;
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

void ReaderResponder::changeReplyByte(int exchange, int index, std::uint8_t value) {
  std::lock_guard lock(mutex_);
  replyFaults_[exchange] = {ReplyFault::Kind::Change, index, value};
}

void ReaderResponder::flipReplyByte(int exchange, int index) {
  std::lock_guard lock(mutex_);
  replyFaults_[exchange] = {ReplyFault::Kind::Flip, index, 0};
}

void ReaderResponder::setLatency(std::chrono::milliseconds latency) {
  std::lock_guard lock(mutex_);
  latency_ = latency;
}

void ReaderResponder::clearFaults() {
  std::lock_guard lock(mutex_);
  removeCardAt_.reset();
  replyFaults_.clear();
  latency_ = std::chrono::milliseconds{0};
}
