#pragma once
// One kind of reader as the reader link sees it: open, exchange one command frame, beep, close, its name
// and why it did not open. The link keeps the protocol above it (frames, checksums, reply text, the beep
// wait, the session); a transport moves one frame's bytes the way its reader wants them.

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// What an open found and could not open, and why; each transport fills in its own reader's fields.
struct TransportOpenFailure {
  std::string hidPath;    // the matching HID device that did not open; empty when none was found
  std::string hidError;   // hidapi's reason, where it gives one
  std::string ftdiError;  // the serial layer's reason the FTDI reader did not open, where it gives one
};

// What came back for one command frame.
struct TransportReply {
  std::vector<std::uint8_t> bytes;  // every reply byte received, in order
  int frameBytes = 0;               // how many of them the reader counts as its reply frame
};

class ReaderTransport {
 public:
  virtual ~ReaderTransport() = default;

  // What a record calls this reader: "hid", "serial /dev/ttyUSB0", "virtual-hid".
  virtual QString name() const = 0;
  // Finds the reader and opens it, set up for exchanges: true when it is open; false when there is none or
  // it would not open (addOpenFailure() then says why).
  virtual bool open() = 0;
  // Adds why the last open() failed to *failure; adds nothing when it found no reader to open.
  virtual void addOpenFailure(TransportOpenFailure* failure) const = 0;
  // Sends one command frame (FD, payload, checksum, FE, 00) to the open reader and returns what came back
  // within the read time-out; replyLength is how many bytes the reply may have. Nothing comes back on
  // failure; a reply that comes too late is the next exchange's.
  virtual TransportReply exchange(const std::vector<std::uint8_t>& frame, int replyLength) = 0;
  // Sends the beep command to the open reader and returns true when the reader beeps itself; false, with
  // nothing sent, when it cannot (the computer beeps instead).
  virtual bool beep() = 0;
  // Closes the reader when open. Also called when no transport of the link opened, for a layer that
  // wants its close call all the same (D2XX's FT_Close with handle 0).
  virtual void close() = 0;
};
