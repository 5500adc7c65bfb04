#pragma once
// The kinds of reader a program can run on, one table for both programs: the real readers (both, or one
// kind only) and the two virtual readers. --reader takes their names.

#include <QString>
#include <QStringList>
#include <optional>

#include "sim/virtual_reader.h"

enum class ReaderKind { Auto, Hid, Ftdi, VirtualHid, VirtualFtdi };

struct ReaderKindEntry {
  ReaderKind kind;
  const char* name;                                  // as --reader takes it
  bool hid;                                          // a press looks for a HID reader
  bool ftdi;                                         // a press looks for an FTDI reader (after the HID one)
  std::optional<VirtualReader::Kind> virtualReader;  // the virtual reader that stands in; none: the real ones
};

// The kind's entry in the table.
const ReaderKindEntry& readerKindEntry(ReaderKind kind);
// The kind --reader names ("virtual-hid"), or nullopt for a name not in the table.
std::optional<ReaderKind> readerKindNamed(const QString& name);
// Every name, in the table's order.
QStringList readerKindNames();
// The kind whose virtual reader is `kind`.
ReaderKind virtualReaderKind(VirtualReader::Kind kind);
