#pragma once
// The reader options both programs take, added to their command line:
//   --reader KIND            the reader kind, one of the table's (reader_kind.h);
//   --card FILE, --no-card   the virtual reader's card (virtual reader only);
//   --serial-port PORT       the port that serves as the FTDI reader (real readers only);
//   --fault FAULT             a reader fault, repeatable (virtual reader only).
// Further reader options belong here too, so that both programs take them alike.

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QString>
#include <optional>

#include "os/program_options.h"
#include "sim/reader_ports.h"

class ReaderOptions {
  Q_DECLARE_TR_FUNCTIONS(ReaderOptions)

 public:
  explicit ReaderOptions(ProgramOptions& options);

  // Fills in *ports from the parsed options. The reader is --reader's kind, or else `otherwise`: what the
  // program's own options chose, the real readers (auto) when they chose none. Returns the usage error of
  // an unknown kind or of an option that does not fit the chosen reader, or nullopt.
  std::optional<QString> read(const ProgramOptions& options, ReaderPortOptions* ports,
                              std::optional<ReaderKind> otherwise = std::nullopt) const;
  // Whether --reader was given.
  bool readerGiven(const ProgramOptions& options) const { return options.isSet(reader_); }

 private:
  QCommandLineOption reader_, card_, noCard_, serialPort_, fault_;
};
