/*
 * Builds one reader of either kind around a single responder, which answers for whichever card
 * lies on it. Changing cards hands that responder another card and leaves the ports alone. An
 * operation brackets its work with holdCardOnReader and releaseCardHeld, and layOnReader adds to
 * held_ in between. ftdi_ stays null for the HID kind, and the timing calls choose their source by
 * it.
 */
#include "sim/virtual_reader.h"

#include <algorithm>

#include "sim/in_process_ftdi_reader.h"

std::unique_ptr<VirtualReader> VirtualReader::create(Kind kind, const VirtualReaderOptions& options,
                                                     QString* error) {
  std::unique_ptr<VirtualReader> reader(new VirtualReader(kind));
  if (!options.cardImagePath.isEmpty() && !reader->card_.useImage(options.cardImagePath, error))
    return nullptr;
  reader->card_.setPresent(!options.noCard);
  if (!options.competitorCardImagePath.isEmpty() &&
      !reader->competitorCard_.useImage(options.competitorCardImagePath, error))
    return nullptr;
  if (kind == Kind::Hid) {
    // The device list keeps a bare pointer to responder_, which stays valid because the reader
    // lives on the heap and cannot be copied.
    reader->hid_.setDevices(
        {{HidDevicePath, HidReaderVendorId, HidReaderProductId, true, &reader->responder_}});
  } else if (options.inProcessFtdi) {
    reader->ftdi_ = std::make_unique<InProcessFtdiReader>(reader->responder_);
  } else {
    reader->ftdi_ = createSystemVirtualFtdiReader(reader->responder_, error);
    if (!reader->ftdi_) return nullptr;
  }
  return reader;
}

VirtualReader::VirtualReader(Kind kind) : kind_(kind) {}

VirtualReader::~VirtualReader() = default;

std::optional<Phrase> VirtualReader::layOnReader(VirtualCard* card) {
  // With card A held at the start and B laid during the operation, held_ becomes {A, B}; laying A
  // again finds it there and takes no second hold, so each gets one release. The hold comes before
  // any change, so a refusal leaves the reader as it was.
  if (card && cardHeld() && std::find(held_.begin(), held_.end(), card) == held_.end()) {
    if (std::optional<Phrase> refused = card->hold()) return refused;
    held_.push_back(card);
  }
  responder_.card().setPresent(false);
  if (!card) return std::nullopt;
  responder_.setCard(*card);
  card->setPresent(true);
  return std::nullopt;
}

VirtualCard* VirtualReader::cardOnReader() {
  VirtualCard& card = responder_.card();
  return card.present() ? &card : nullptr;
}

std::optional<Phrase> VirtualReader::holdCardOnReader() {
  VirtualCard& card = responder_.card();
  if (std::optional<Phrase> refused = card.hold()) return refused;
  held_ = {&card};
  return std::nullopt;
}

void VirtualReader::releaseCardHeld() {
  if (held_.empty()) return;
  for (VirtualCard* card : held_) card->release();
  // Emptied before the observer runs, so cardHeld() is already false inside it.
  held_.clear();
  if (cardReleased_) cardReleased_();
}

void VirtualReader::setLineTiming(std::chrono::microseconds hidReportTime, int serialBaudRate) {
  hid_.setReportTime(hidReportTime);
  if (ftdi_) ftdi_->setPacing(serialBaudRate);
}

std::chrono::nanoseconds VirtualReader::lineWaitTime() const {
  return ftdi_ ? ftdi_->pacedTime() : hid_.sleptTime();
}

std::chrono::milliseconds VirtualReader::ftdiLatencyTimer() const {
  return ftdi_ ? ftdi_->latencyTimer() : FtdiLatencyTimer::ChipDefault;
}

void VirtualReader::setFtdiLatencySettingIgnored(bool ignored) {
  if (ftdi_) ftdi_->setLatencySettingIgnored(ignored);
}

void VirtualReader::setFtdiEventCharIgnored(bool ignored) {
  if (ftdi_) ftdi_->setEventCharIgnored(ignored);
}
