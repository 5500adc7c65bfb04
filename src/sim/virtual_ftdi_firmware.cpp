/*
 * Passes whole frames to the responder until one brings a reply, so a single call may use up
 * several frames.
 */
#include "sim/virtual_ftdi_firmware.h"

std::optional<VirtualFtdiFirmware::Reply> VirtualFtdiFirmware::nextReply() {
  while (std::optional<Bytes> frame = splitter_.next()) {
    const ReaderAnswer answer = responder_.answer(*frame);
    if (!answer.reply) continue;
    return Reply{*answer.reply,
                 answer.latency + (answer.delayed ? DelayedReplyTime : std::chrono::milliseconds{0})};
  }
  return std::nullopt;
}
