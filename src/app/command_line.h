#pragma once
// zyq-rumbel's command line: none at all for the real readers, or
// --virtual-reader hid|ftdi [--card FILE] [--no-card] [--trace FILE] for the virtual one; either with
// --show-new-event, which shows the start page's hidden "Start new event".

#include <QString>
#include <QStringList>
#include <optional>

#include "sim/reader_ports.h"

struct MainOptions {
  ReaderPortOptions ports;  // trace left empty: main opens traceFile and sets it
  QString traceFile;
  bool showNewEvent = false;
};

// The options, or nullopt with *error saying what is wrong (arguments[0] is the program).
std::optional<MainOptions> parseMainOptions(const QStringList& arguments, QString* error);

extern const char MainUsage[];
