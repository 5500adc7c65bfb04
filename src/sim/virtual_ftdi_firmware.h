#pragma once
// The virtual FTDI reader's side of its serial line, shared by the reader on a pseudo-terminal and the one
// in this process: the command frames cut out of the bytes that come in, in order, each answered by the
// responder (which keeps the card, the counts and the faults), and the wait before each reply goes out:
// the reader's latency, and for a late reply its delay past the FTDI reader's read time-out. Not
// thread-safe: its owner guards it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "sim/reader_protocol.h"
#include "sim/reader_responder.h"

class VirtualFtdiFirmware {
 public:
  // Past the FTDI reader's 100 ms read time-out, and within the next exchange's.
  static constexpr std::chrono::milliseconds DelayedReplyTime{150};

  struct Reply {
    Bytes bytes;                        // the reply frame as the reader sends it, without a tail byte
    std::chrono::milliseconds wait{0};  // from the frame's arrival to the reply's first byte on the line
  };

  explicit VirtualFtdiFirmware(ReaderResponder& responder) : responder_(responder) {}

  // Bytes that came in from the computer.
  void received(const std::uint8_t* data, std::size_t length) { splitter_.append(data, length); }
  // The reply to the next whole frame that brings one, answered now; nothing when no frame that has come
  // whole is left to answer (a beep, a bad frame and a dropped reply bring none).
  std::optional<Reply> nextReply();

 private:
  ReaderResponder& responder_;
  SerialFrameSplitter splitter_;
};
