#pragma once
// Reading and writing one card cell through the four cell registers.

#include <QChar>
#include <QString>
#include <cstdint>

class QObject;

// Cells on a card, numbered 00 to 7F.
inline constexpr int CardCellCount = 128;

class ReaderLink;

// A text field that holds a register; the window's edit fields and the card tool's plain strings.
class TextRegister {
 public:
  virtual ~TextRegister() = default;
  virtual QString text() const = 0;
  virtual void setText(const QString& text) = 0;
};

class PlainRegister : public TextRegister {
 public:
  QString text() const override { return text_; }
  void setText(const QString& text) override { text_ = text; }

 private:
  QString text_;
};

struct CellRegisters {
  TextRegister& CellToRead;
  TextRegister& ValueRead;
  TextRegister& CellToWrite;
  TextRegister& ValueToWrite;
};

// Length of a cell value text: four bytes as eight hexadecimal digits.
inline constexpr int ValueTextLength = 8;

// 0 to 15 for 0-9 and A-F; every other character, lower case included, gives 0.
int HexDigitValue(QChar c);
// The byte of the two hexadecimal digits of `text` at `at` (HexDigitValue of each).
std::uint8_t HexByteValue(const QString& text, int at = 0);

// True for a cell value as a read leaves it: exactly eight upper-case hexadecimal digits.
bool isCellValueText(const QString& text);

// A cell number as the cell registers hold it: two upper-case hexadecimal digits.
QString cellNumberText(int cell);

class CardCells {
 public:
  // readButton and writeButton are the raw Read and Write buttons: a press of theirs opens and closes
  // the reader around the one exchange; any other sender relies on the connection it opened. A null
  // button has no presses: a null sender is then never taken for it.
  CardCells(ReaderLink& reader, CellRegisters registers, const QObject* readButton,
            const QObject* writeButton);

  // Reads the cell named by CellToRead into ValueRead: empty when the read failed, or when the reply
  // stopped before the cell's four value bytes.
  void SimpleReadClick(const QObject* Sender);
  // How many reply frame bytes the last read got: 0 when nothing came, so that a missing card is told
  // from a reply cut short.
  int lastReadReplyBytes() const { return lastReadReplyBytes_; }
  // Whether the last read's reply was the reader's own "no card" (the command code plus 80).
  bool lastReadFoundNoCard() const { return lastReadFoundNoCard_; }
  // Whether the last read's reply ended as the virtual reader's do: byte 7 the FrameChecksum of bytes 1
  // to 6 and byte 8 FE. A real reader's reply beyond its value bytes is its own, so this never takes a
  // value away; it only tells a reader known to checksum its replies that a reply came through whole.
  bool lastReadPassedChecksum() const { return lastReadPassedChecksum_; }
  // Writes ValueToWrite into the cell named by CellToWrite.
  void SimpleWriteClick(const QObject* Sender);
  // One cell of a card operation on the connection the operation holds: `value` written into `cell`
  // and read back through the registers. True when the read-back equals what was written.
  bool writeAndReadBack(int cell, const QString& value, const QObject* Sender);

  CellRegisters& registers() { return registers_; }
  ReaderLink& reader() const { return reader_; }

 private:
  ReaderLink& reader_;
  CellRegisters registers_;
  const QObject* readButton_;
  const QObject* writeButton_;
  int lastReadReplyBytes_ = 0;
  bool lastReadFoundNoCard_ = false;
  bool lastReadPassedChecksum_ = false;
};
