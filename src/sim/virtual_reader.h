#pragma once
// The virtual reader: a simulated reader with a card on it, standing in for the real readers behind the
// same ports. As a HID reader it is a virtual HID device (vendor 2047, product 0301) and the serial side
// finds no device; as an FTDI reader it is device index 0 of its D2XX calls (the system's virtual FTDI
// reader: on Linux a pseudo-terminal that the real serial layer opens, on Windows the reader in this
// process), and the HID side lists no device.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "sim/no_ftdi_device.h"
#include "sim/reader_responder.h"
#include "sim/virtual_card.h"
#include "sim/virtual_ftdi_reader.h"
#include "sim/virtual_hid_port.h"

struct VirtualReaderOptions {
  QString cardImagePath;  // empty: the card lives in memory only
  bool noCard = false;    // the reader starts with no card on it
  // The trainer's second card, a competitor's, in hand at the start; empty: in memory only.
  QString competitorCardImagePath;
  // The FTDI reader in this process (in_process_ftdi_reader.h) instead of the system's; on Windows they
  // are one.
  bool inProcessFtdi = false;
};

class VirtualReader {
 public:
  enum class Kind { Hid, Ftdi };
  static constexpr char HidDevicePath[] = "virtual:hid-reader";

  // nullptr with *error set when the card image cannot be read or is malformed, or the system's virtual
  // FTDI reader cannot be made (no pseudo-terminal).
  static std::unique_ptr<VirtualReader> create(Kind kind, const VirtualReaderOptions& options,
                                               QString* error);
  ~VirtualReader();
  VirtualReader(const VirtualReader&) = delete;
  VirtualReader& operator=(const VirtualReader&) = delete;

  Kind kind() const { return kind_; }
  // The ports the reader code is given. hidPort() can be given further devices (setDevices).
  VirtualHidPort& hidPort() { return hid_; }
  D2xx& d2xx() { return ftdi_ ? ftdi_->d2xx() : noFtdi_; }
  // The card the reader starts with (the trainer's service card).
  VirtualCard& card() { return card_; }
  // The trainer's second card, a competitor's, in hand until laid on the reader.
  VirtualCard& competitorCard() { return competitorCard_; }
  // Lays one of the two cards on the reader (the other is in hand), or takes the card away (nullptr). It
  // takes effect at the next exchange, as on a real reader, during an operation too: a card laid while an
  // operation holds the reader is held for the rest of the operation as well (its file locked and taken
  // on again if another program changed it). Why not, naming the card file, when that hold is refused:
  // the reader then keeps the card it has.
  std::optional<Phrase> layOnReader(VirtualCard* card);
  // The card lying on the reader; nullptr with none.
  VirtualCard* cardOnReader();
  // An operation's hold on the file of the card on the reader, present or not (VirtualCard::hold), and its
  // end: every card held for the operation is let go, whichever lies on the reader by then.
  std::optional<Phrase> holdCardOnReader();
  void releaseCardHeld();
  // Whether an operation holds the reader's cards now.
  bool cardHeld() const { return !held_.empty(); }
  // Called on the program's thread whenever an operation lets the card go.
  void setCardReleasedObserver(std::function<void()> observer) { cardReleased_ = std::move(observer); }
  // The reader's firmware: exchange and beep counts, faults.
  ReaderResponder& responder() { return responder_; }
  int beepCount() const { return responder_.beepCount(); }

  // The line's timing, for the benchmark: over HID each report takes `hidReportTime` each way, over the
  // FTDI reader's line each byte takes its time at `serialBaudRate` 8N1. Zero for none, the default.
  void setLineTiming(std::chrono::microseconds hidReportTime, int serialBaudRate);
  // The time the reader has spent waiting on its line so far, as it measured it: the HID reader's sleeps,
  // the FTDI reader's pacing.
  std::chrono::nanoseconds lineWaitTime() const;
  // The FTDI chip's latency timer now (its default until the program sets one on an open port), and
  // whether the chip ignores the program's setting, or its event character (which only the reader in
  // this process takes). FTDI only; the chip's timer counts only when paced.
  std::chrono::milliseconds ftdiLatencyTimer() const;
  void setFtdiLatencySettingIgnored(bool ignored);
  void setFtdiEventCharIgnored(bool ignored);

 private:
  explicit VirtualReader(Kind kind);

  const Kind kind_;
  VirtualCard card_;
  VirtualCard competitorCard_;
  // The cards an operation holds: the one on the reader at its start, then those laid during it.
  std::vector<VirtualCard*> held_;
  std::function<void()> cardReleased_;
  ReaderResponder responder_{card_};
  VirtualHidPort hid_;
  std::unique_ptr<VirtualFtdiReader> ftdi_;  // the FTDI kind's
  NoFtdiDevice noFtdi_;                      // the HID kind's serial side
};
