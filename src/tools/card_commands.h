#pragma once
// The card tool's commands, each one reader action through the cell registers.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "cards/card_cells.h"

class ReaderLink;

enum ExitCode { ExitOk = 0, ExitCardFailure = 1, ExitUsage = 2 };

struct CommandResult {
  int exitCode = ExitOk;
  QString message;  // one line for stderr when the command failed
};

class CardCommands {
 public:
  CardCommands(ReaderLink& reader, QTextStream& out);

  // Runs `read CELL`, `write CELL VALUE`, `dump` or `beep`.
  CommandResult run(const QStringList& command);

 private:
  CommandResult read(const QString& cell);
  CommandResult write(const QString& cell, const QString& value);
  CommandResult dump();
  CommandResult beep();
  bool readerFound() const;

  ReaderLink& reader_;
  QTextStream& out_;
  PlainRegister cellToRead_, valueRead_, cellToWrite_, valueToWrite_;
  QObject self_;  // the sender of every cell call: the tool brackets the reader itself
  CardCells cells_;
};
