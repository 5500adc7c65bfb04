#pragma once
// Times "Check" presses on the main window over the virtual reader: a card whose log fills every result
// row (121 entries, cells 05 to 7D), read by the real handler with its message pumps and repaints.

#include <QString>
#include <optional>
#include <vector>

#include "sim/reader_fault.h"
#include "sim/virtual_reader.h"

struct CheckTiming {
  int entries = 0;     // listed
  int exchanges = 0;   // read exchanges made
  double pressMs = 0;  // the whole press, the confirmation beep's wait left out
  double floorMs = 0;  // the reader's own line waits within it
  // Why the press failed; empty when it did not. The times of a failed press stand for nothing.
  QString failure;
};

// The reader is paced as for the Format timings. otherChecksum: every reply carries another checksum
// than the virtual reader's own, so that no reply passes the checksum test. One untimed press comes
// first. A press that does not list the whole log is kept with its failure and the next goes on. nullopt
// with *error set when the reader cannot be made or the window does not show. The virtual reader is
// given `faults`.
std::optional<std::vector<CheckTiming>> timeChecks(VirtualReader::Kind kind, bool otherChecksum, int runs,
                                                   QString* error,
                                                   const std::vector<ReaderFault>& faults = {});
