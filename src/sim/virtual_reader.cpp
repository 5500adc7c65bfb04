#include "sim/virtual_reader.h"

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
    reader->hid_.setDevices(
        {{HidDevicePath, HidReaderVendorId, HidReaderProductId, true, &reader->responder_}});
  } else {
    reader->pty_ = PtyFtdiReader::create(reader->responder_, error);
    if (!reader->pty_) return nullptr;
  }
  return reader;
}

VirtualReader::VirtualReader(Kind kind)
    : kind_(kind), d2xx_([this] { return pty_ ? QStringList{pty_->devicePath()} : QStringList{}; }) {}

VirtualReader::~VirtualReader() = default;

void VirtualReader::layOnReader(VirtualCard* card) {
  responder_.card().setPresent(false);
  if (!card) return;
  responder_.setCard(*card);
  card->setPresent(true);
}

VirtualCard* VirtualReader::cardOnReader() {
  VirtualCard& card = responder_.card();
  return card.present() ? &card : nullptr;
}

std::optional<Phrase> VirtualReader::holdCardOnReader() {
  VirtualCard& card = responder_.card();
  if (std::optional<Phrase> refused = card.hold()) return refused;
  held_ = &card;
  return std::nullopt;
}

void VirtualReader::releaseCardHeld() {
  if (!held_) return;
  held_->release();
  held_ = nullptr;
  if (cardReleased_) cardReleased_();
}

void VirtualReader::setLineTiming(std::chrono::microseconds hidReportTime, int serialBaudRate) {
  hid_.setReportTime(hidReportTime);
  if (pty_) pty_->setPacing(serialBaudRate);
}

std::chrono::nanoseconds VirtualReader::lineWaitTime() const {
  return pty_ ? pty_->pacedTime() : hid_.sleptTime();
}

std::chrono::milliseconds VirtualReader::ftdiLatencyTimer() const {
  return pty_ ? pty_->latencyTimer() : FtdiLatencyTimer::ChipDefault;
}

void VirtualReader::setFtdiLatencySettingIgnored(bool ignored) {
  if (pty_) pty_->setLatencySettingIgnored(ignored);
}
