#include "reader/reader_link.h"

#include <QCoreApplication>

namespace {
constexpr int FtdiDevice = 0;
constexpr DWORD FtdiReadTimeoutMs = 100;
constexpr DWORD FtdiWriteTimeoutMs = 0;
constexpr DWORD FtdiBaudRate = 19200;
// The chip holds a short reply until its latency timer runs out, 16 ms unless set: every exchange would
// wait for it.
constexpr UCHAR FtdiLatencyTimerMs = 1;
constexpr int HidReadTimeoutMs = 200;
constexpr int BeepWaitMs = 500;
constexpr int FtdiReplyBufferSize = 256;
}  // namespace

ReaderLink::ReaderLink(HidPort& hid, D2xx& d2xx, std::function<void()> computerBeep)
    : hid_(hid), d2xx_(d2xx), computerBeep_(std::move(computerBeep)) {
  WaitTimer.setObjectName(QStringLiteral("WaitTimer"));
  WaitTimer.setInterval(BeepWaitMs);
  // WaitTimerTimer: each enabling gives exactly one tick.
  QObject::connect(&WaitTimer, &QTimer::timeout, &WaitTimer, &QTimer::stop);
}

void ReaderLink::forgetOpened() {
  HidHandle = nullptr;
  opened_ = OpenedReader::None;
  openFailure_ = {};
}

FT_HANDLE ReaderLink::OpenReader() {
  forgetOpened();
  for (const HidDeviceInfo& device : hid_.enumerate()) {
    if (device.vendorId == HidReaderVendorId && device.productId == HidReaderProductId) {
      // Only the first matching device is tried, whether or not it opens.
      HidHandle = hid_.openPath(device.path);
      if (!HidHandle) openFailure_ = {device.path, hid_.openError(), {}, {}};
      break;
    }
  }
  if (HidHandle) {
    opened_ = OpenedReader::Hid;
    hid_.setNonblocking(HidHandle, 1);
    return nullptr;
  }
  FT_HANDLE handle = nullptr;
  if (d2xx_.FT_Open(FtdiDevice, &handle) != FT_OK) {
    openFailure_.ftdiError = d2xx_.openError();
    return nullptr;
  }
  opened_ = OpenedReader::Ftdi;
  d2xx_.FT_SetTimeouts(handle, FtdiReadTimeoutMs, FtdiWriteTimeoutMs);
  d2xx_.FT_SetDataCharacteristics(handle, FT_BITS_8, FT_STOP_BITS_1, FT_PARITY_NONE);
  d2xx_.FT_SetBaudRate(handle, FtdiBaudRate);
  // A port that refuses (another driver, a pseudo-terminal) is used at the timer it has.
  d2xx_.FT_SetLatencyTimer(handle, FtdiLatencyTimerMs);
  return handle;
}

void ReaderLink::CloseReader() {
  if (HidHandle) {
    hid_.close(HidHandle);
    HidHandle = nullptr;
  } else {
    d2xx_.FT_Close(FtHandle);
    // A closed handle is never used again: a port opened later may get the same value.
    FtHandle = nullptr;
  }
}

QString ReaderLink::ExchangeCommand(const std::uint8_t* Payload, std::int32_t Count, std::int32_t ReplyLength,
                                    int* frameByteCount) {
  if (frameByteCount) *frameByteCount = 0;
  // A negative count would make a frame shorter than its own header.
  if (Count < 0) return {};
  const TReaderCommand command = ReaderCommandFor(Payload, Count);
  PendingCommand = &command;
  const std::vector<std::uint8_t> frame = BuildFrame(command);

  QString reply;
  int frameBytes = 0;
  if (HidHandle) {
    std::array<std::uint8_t, HidReportSize> report = BuildHidReport(frame);
    hid_.write(HidHandle, report.data(), report.size());
    report.fill(0);
    const int r = hid_.readTimeout(HidHandle, report.data(), report.size(), HidReadTimeoutMs);
    if (r > 2) {
      const int replyBytes = std::min(r, HidReportSize) - 2;
      reply = ReplyText(report.data() + 2, replyBytes);
      frameBytes = std::min<int>(report[1], replyBytes);
    }
  } else if (FtHandle) {
    DWORD written = 0;
    d2xx_.FT_Write(FtHandle, frame.data(), static_cast<DWORD>(frame.size()), &written);
    std::array<std::uint8_t, FtdiReplyBufferSize> buffer{};
    const DWORD wanted = static_cast<DWORD>(std::clamp(ReplyLength, 0, FtdiReplyBufferSize));
    DWORD returned = 0;
    if (d2xx_.FT_Read(FtHandle, buffer.data(), wanted, &returned) == FT_OK) {
      frameBytes = static_cast<int>(std::min(returned, wanted));
      reply = ReplyText(buffer.data(), frameBytes);
    }
  }
  PendingCommand = nullptr;
  if (frameByteCount) *frameByteCount = frameBytes;
  return reply;
}

void ReaderLink::ReaderBeep() {
  // The beep is given once the card is written: it needs the reader, not the card.
  ReaderSession session(*this, ReaderSession::CardUse::None);
  if (!session.refused() && HidHandle) {
    hid_.write(HidHandle, BeepReport.data(), BeepReport.size());
    // Keep the window live for the wait, with the connection open, until WaitTimer has ticked once.
    WaitTimer.start();
    while (WaitTimer.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return;
  }
  // No HID reader, or another action holds the reader: the confirmation is due all the same, so the
  // computer gives it.
  session.close();
  if (computerBeep_) computerBeep_();
}

ReaderSession::ReaderSession(ReaderLink& link, CardUse use)
    : link_(link), refused_(link.inUse()), open_(false) {
  if (refused_) return;
  if (use == CardUse::Card && link_.claim_.take) {
    if (std::optional<Phrase> why = link_.claim_.take()) {
      link_.forgetOpened();
      link_.FtHandle = nullptr;
      link_.openFailure_.claimRefused = *why;
      return;
    }
    claimed_ = true;
  }
  try {
    link_.FtHandle = link_.OpenReader();
  } catch (...) {
    close();
    throw;
  }
  open_ = true;
  link_.inUse_ = true;
}

ReaderSession::~ReaderSession() {
  close();
}

void ReaderSession::close() {
  if (open_) {
    open_ = false;
    link_.inUse_ = false;
    link_.CloseReader();
  }
  if (claimed_) {
    claimed_ = false;
    link_.claim_.release();
  }
}
