#pragma once
// zyq-rumbel's command line: none at all for the real readers, optionally --serial-port PORT and
// --trace FILE; --virtual-reader hid|ftdi [--card FILE] [--no-card] [--trace FILE] for the virtual one;
// --reader KIND, the card tool's spelling, for any kind of the table (reader_kind.h);
// --show-new-event with either, which shows the start page's hidden "Start new event"; --journal DIR with
// either, where the preparation journal is kept; --trainer [--competitor-card FILE], the trainer window
// beside the main window on the virtual reader (HID unless --virtual-reader ftdi); --courses FILE with
// any, the course file imported at start; --help and --version.

#include <QString>
#include <QStringList>
#include <optional>

#include "sim/reader_ports.h"

struct MainOptions {
  ReaderPortOptions ports;  // trace left empty: main opens traceFile and sets it
  QString traceFile;
  bool showNewEvent = false;  // the start page shows its hidden "Start new event"
  QString journalFolder;      // --journal, or else the application's data folder
  bool trainer = false;       // the trainer window beside the main window, on the virtual reader
  QString coursesFile;        // --courses: the course file imported at start; empty: none
};

// Parses zyq-rumbel's arguments (arguments[0] is the program) into *options. nullopt: the program runs
// with them; otherwise the exit code, after the help, the version or the usage error has been printed.
std::optional<int> parseMainOptions(const QStringList& arguments, MainOptions* options);
