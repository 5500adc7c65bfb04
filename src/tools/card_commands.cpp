#include "tools/card_commands.h"

#include <QRegularExpression>

#include "reader/reader_link.h"

namespace {

CommandResult usage(const QString& message) {
  return {ExitUsage, message};
}
CommandResult failure(const QString& message) {
  return {ExitFailure, message};
}

// The registers would take any text and read unknown characters as 0; the tool refuses such input before
// anything is sent, so that a typing slip never reaches the card. Lower case is taken as upper case.
std::optional<QString> hexArgument(const QString& text, int maxDigits) {
  static const QRegularExpression hex(QStringLiteral("^[0-9A-F]+$"));
  const QString upper = text.toUpper();
  if (upper.size() > maxDigits || !hex.match(upper).hasMatch()) return std::nullopt;
  return upper;
}

// A cell the card has, 00 to 7F, as two upper-case digits; nothing for any other text.
std::optional<QString> cellArgument(const QString& text) {
  const std::optional<QString> cell = hexArgument(text, 2);
  if (!cell || cell->toInt(nullptr, 16) >= CardCellCount) return std::nullopt;
  return cell->rightJustified(2, QLatin1Char('0'));
}

CommandResult badCell(const QString& cell) {
  return usage(
      CardCommands::tr("cell \"%1\" is not a card cell: 1 or 2 hexadecimal digits, 00 to 7F").arg(cell));
}
}  // namespace

CardCommands::CardCommands(ReaderLink& reader, QTextStream& out, QString serialPort)
    : reader_(reader),
      out_(out),
      serialPort_(std::move(serialPort)),
      cells_(reader, {cellToRead_, valueRead_, cellToWrite_, valueToWrite_}, nullptr, nullptr) {}

CommandResult CardCommands::run(const QStringList& command) {
  const QString verb = command.value(0);
  const qsizetype arguments = command.size() - 1;
  if (verb == "read" && arguments == 1) return read(command[1]);
  if (verb == "write" && arguments == 2) return write(command[1], command[2]);
  if (verb == "dump" && arguments == 0) return dump();
  if (verb == "beep" && arguments == 0) return beep();
  // Everything after the command is its arguments, so that a value like -5 is taken as a value.
  for (const QString& argument : command.mid(1))
    if (argument.startsWith(QLatin1String("--")))
      return usage(tr("options go before the command (%1)").arg(argument));
  return usage(tr("expected one command: read CELL | write CELL VALUE | dump | beep | doctor | set-unit N | "
                  "active-mode on|off | check | number N | format | board"));
}

CommandResult CardCommands::noReader() const {
  const ReaderOpenFailure& why = reader_.openFailure();
  const auto reason = [](const std::string& text) {
    return text.empty() ? QString() : QStringLiteral(" (%1)").arg(QString::fromStdString(text));
  };
  // A HID reader that is there but will not open is the fault to fix, whatever the serial side did.
  if (!why.hidPath.empty())
    return failure(tr("the HID reader %1 was found but could not be opened%2")
                       .arg(QString::fromStdString(why.hidPath), reason(why.hidError)));
  if (!serialPort_.isEmpty())
    return failure(tr("no reader found: no HID reader, and serial port %1 could not be opened%2")
                       .arg(serialPort_, reason(why.ftdiError)));
  if (!why.ftdiError.empty())
    return failure(tr("no reader found: no HID reader, and the FTDI serial port could not be opened%1")
                       .arg(reason(why.ftdiError)));
  return failure(tr("no reader found"));
}

std::optional<CommandResult> CardCommands::readCell(int cell, ConfirmedReads& reads,
                                                   const QString& unreadable) {
  ConfirmedReads::Result result = ConfirmedReads::Result::Value;
  if (confirmedReads_) {
    result = reads.read(cell);
  } else {
    cellToRead_.setText(cellNumberText(cell));
    cells_.SimpleReadClick(&self_);
    if (!isCellValueText(valueRead_.text())) result = ConfirmedReads::Result::NoValue;
  }
  if (result == ConfirmedReads::Result::NoValue) return failure(unreadable.arg(cellNumberText(cell)));
  if (result == ConfirmedReads::Result::ThreeValues)
    return failure(tr("cell %1 read three different values (%2)")
                       .arg(cellNumberText(cell), reads.valuesRead().join(QLatin1String(", "))));
  return std::nullopt;
}

CommandResult CardCommands::read(const QString& cell) {
  const auto cellArg = cellArgument(cell);
  if (!cellArg) return badCell(cell);
  ReaderSession session(reader_);
  if (!reader_.readerOpened()) return noReader();
  ConfirmedReads reads(cells_, &self_);
  const std::optional<CommandResult> failed =
      readCell(cellArg->toInt(nullptr, 16), reads,
               tr("cell %1 could not be read (no card on the reader, or no whole reply)"));
  session.close();
  if (failed) return *failed;
  out_ << valueRead_.text() << Qt::endl;
  return {};
}

CommandResult CardCommands::write(const QString& cell, const QString& value) {
  const auto cellArg = cellArgument(cell);
  if (!cellArg) return badCell(cell);
  const auto valueArg = hexArgument(value, 8);
  if (!valueArg) return usage(tr("value \"%1\" is not 1 to 8 hexadecimal digits").arg(value));
  // No card operation writes cell 00; the tool writes it only when told so plainly.
  if (*cellArg == QLatin1String("00") && !writeCellZero_)
    return usage(tr("cell 00 is never written by the card operations; add --force to write it"));
  ReaderSession session(reader_);
  if (!reader_.readerOpened()) return noReader();
  cellToWrite_.setText(*cellArg);
  valueToWrite_.setText(*valueArg);
  cells_.SimpleWriteClick(&self_);
  cellToRead_.setText(cellToWrite_.text());
  cells_.SimpleReadClick(&self_);
  session.close();
  if (valueRead_.text() != valueToWrite_.text()) {
    const QString got = valueRead_.text().isEmpty() ? tr("nothing") : valueRead_.text();
    return failure(
        tr("cell %1 reads back %2 after writing %3").arg(cellToWrite_.text(), got, valueToWrite_.text()));
  }
  out_ << cellToWrite_.text() << ' ' << valueRead_.text() << Qt::endl;
  return {};
}

CommandResult CardCommands::dump() {
  ReaderSession session(reader_);
  if (!reader_.readerOpened()) return noReader();
  ConfirmedReads reads(cells_, &self_);
  for (int cell = 0; cell < CardCellCount; ++cell) {
    if (const std::optional<CommandResult> failed =
            readCell(cell, reads, tr("cell %1 could not be read (card taken away, or no whole reply)")))
      return *failed;
    out_ << cellNumberText(cell) << ' ' << valueRead_.text() << '\n';
  }
  out_.flush();
  return {};
}

CommandResult CardCommands::beep() {
  reader_.ReaderBeep();
  // With no reader the computer has beeped in its place; the operator still learns that none was found.
  if (!reader_.readerOpened()) return noReader();
  return {};
}
