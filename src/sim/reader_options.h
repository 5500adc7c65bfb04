#pragma once
// The reader options both programs take, added to their command line:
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

  // Fills in *ports from the parsed options; ports->virtualReader must already be set. Returns the usage
  // error of an option that does not fit the chosen reader, or nullopt.
  std::optional<QString> read(const ProgramOptions& options, ReaderPortOptions* ports) const;

 private:
  QCommandLineOption card_, noCard_, serialPort_, fault_;
};
