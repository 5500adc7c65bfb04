#include "cards/card_cells.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <optional>

#include "reader/reader_link.h"

namespace {
constexpr int CellTextLength = 2;
constexpr int ReadReplyLength = 9;
// FD, 01, the cell and its four value bytes: a read reply shorter than this carries no whole value.
constexpr int ReadReplyValueEnd = 7;
// The checksum byte after the four value bytes, then the stop byte.
constexpr int ReadReplyChecksumAt = 7;
constexpr int WriteReplyLength = 5;

// Widens a register's text to `length` characters with "0" in front or behind, and keeps it there.
QString widened(TextRegister& reg, int length, bool zerosInFront) {
  QString text = reg.text();
  if (text.size() < length) {
    const QString zeros(length - text.size(), QLatin1Char('0'));
    text = zerosInFront ? zeros + text : text + zeros;
    reg.setText(text);
  }
  return text;
}

// Byte `at` of a reply text, whose bytes are two hexadecimal digits and a space each.
std::uint8_t replyByte(const QString& reply, int at) {
  return HexByteValue(reply, at * 3);
}

// Whether a read reply of `frameBytes` bytes ends as the virtual reader's replies do.
bool passesChecksum(const QString& reply, int frameBytes) {
  if (frameBytes < ReadReplyLength) return false;
  std::array<std::uint8_t, ReadReplyChecksumAt - 1> payload{};
  for (int i = 0; i < int(payload.size()); ++i) payload[i] = replyByte(reply, i + 1);
  return replyByte(reply, ReadReplyChecksumAt) == FrameChecksum(payload.data(), int(payload.size())) &&
         replyByte(reply, ReadReplyChecksumAt + 1) == FrameStop;
}

// A press of the procedure's own button opens the reader for its one exchange; any other sender has
// opened it already.
std::optional<ReaderSession> ownSession(ReaderLink& reader, const QObject* sender, const QObject* button) {
  if (!button || sender != button) return std::nullopt;
  return std::optional<ReaderSession>(std::in_place, reader);
}
}  // namespace

int HexDigitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return 0;
}

std::uint8_t HexByteValue(const QString& text, int at) {
  return static_cast<std::uint8_t>(HexDigitValue(text[at]) * 16 + HexDigitValue(text[at + 1]));
}

bool isCellValueText(const QString& text) {
  return text.size() == ValueTextLength && std::all_of(text.begin(), text.end(), [](QChar c) {
           return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
         });
}

QString cellNumberText(int cell) {
  return QStringLiteral("%1").arg(cell, CellTextLength, 16, QLatin1Char('0')).toUpper();
}

CardCells::CardCells(ReaderLink& reader, CellRegisters registers, const QObject* readButton,
                     const QObject* writeButton)
    : reader_(reader), registers_(registers), readButton_(readButton), writeButton_(writeButton) {}

void CardCells::SimpleReadClick(const QObject* Sender) {
  const std::optional<ReaderSession> session = ownSession(reader_, Sender, readButton_);
  if (session && session->refused()) return;
  const QString cell = widened(registers_.CellToRead, CellTextLength, true);
  const std::array<std::uint8_t, 2> payload = {CommandReadCell, HexByteValue(cell, 0)};
  int frameBytes = 0;
  const QString reply = reader_.ExchangeCommand(payload.data(), payload.size(), ReadReplyLength, &frameBytes);
  lastReadReplyBytes_ = frameBytes;
  lastReadFoundNoCard_ = frameBytes >= 2 && reply.startsWith(ReplyText(&FrameStart, 1)) &&
                         reply.mid(3, 2) == QLatin1String("81");
  registers_.ValueRead.setText(QString());
  lastReadPassedChecksum_ = false;
  // The value counts only when its bytes arrived after the start byte and the read command's code (the
  // second reply byte read as a decimal number must be 1, which only 01 is). Padding after a short
  // reply is never taken for value bytes.
  if (frameBytes >= ReadReplyValueEnd && reply.startsWith(ReplyText(&FrameStart, 1)) &&
      reply.mid(3, 2).toInt() == CommandReadCell) {
    registers_.ValueRead.setText(reply.mid(9, 2) + reply.mid(12, 2) + reply.mid(15, 2) + reply.mid(18, 2));
    lastReadPassedChecksum_ = passesChecksum(reply, frameBytes);
    QCoreApplication::processEvents();
  }
}

void CardCells::SimpleWriteClick(const QObject* Sender) {
  const std::optional<ReaderSession> session = ownSession(reader_, Sender, writeButton_);
  if (session && session->refused()) return;
  const QString cell = widened(registers_.CellToWrite, CellTextLength, true);
  const QString value = widened(registers_.ValueToWrite, ValueTextLength, false);
  const std::array<std::uint8_t, 6> payload = {CommandWriteCell,       HexByteValue(cell, 0),
                                               HexByteValue(value, 0), HexByteValue(value, 2),
                                               HexByteValue(value, 4), HexByteValue(value, 6)};
  reader_.ExchangeCommand(payload.data(), payload.size(), WriteReplyLength);
  QCoreApplication::processEvents();
}

bool CardCells::writeAndReadBack(int cell, const QString& value, const QObject* Sender) {
  const QString cellText = cellNumberText(cell);
  registers_.CellToRead.setText(cellText);
  registers_.CellToWrite.setText(cellText);
  registers_.ValueToWrite.setText(value);
  SimpleWriteClick(Sender);
  SimpleReadClick(Sender);
  return registers_.ValueRead.text() == registers_.ValueToWrite.text();
}
