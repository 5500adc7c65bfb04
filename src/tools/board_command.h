#pragma once
// The card tool's `board`: the units board of a day, for a laptop at the finish or a script. It opens
// no reader: it reads a course file and the day's journal.

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <optional>

#include "sim/reader_kind.h"
#include "tools/card_commands.h"

// The exit status when the course file or the journal cannot be read.
inline constexpr int ExitUnreadable = 3;

// What the options before the command said: --journal DIR, --reader KIND.
struct BoardOptionsGiven {
  std::optional<QString> journal;
  std::optional<ReaderKind> reader;
};

class BoardCommand {
  Q_DECLARE_TR_FUNCTIONS(BoardCommand)

 public:
  BoardCommand(QTextStream& out, QTextStream& err) : out_(out), err_(err) {}

  // Runs `board [--courses FILE] [--journal DIR] [--date YYYY-MM-DD] [--reader KIND]` on the arguments
  // after "board": prints one row a line (the code, a number or Start, Finish, Clearing; the set time,
  // the punch time and the verdict, separated by tabs), then the count line; says on `err` when there
  // are no courses. The day is today unless --date names one; the journal is in the folder --journal
  // names (before or after the command), else the default one; the lines counted are the real readers'
  // unless --reader names a virtual reader. Exit 0 when every row is ok, 1 when one is not,
  // ExitUnreadable when the course file or the journal cannot be read, ExitUsage for a usage error;
  // the message names the file and why, or what was wrong.
  CommandResult run(const QStringList& arguments, const BoardOptionsGiven& given);

 private:
  QTextStream& out_;
  QTextStream& err_;
};
