#pragma once
// Times "Check" presses on the main window over the virtual reader: a card whose log fills every result
// row (121 entries, cells 05 to 7D), read by the real handler with its message pumps and repaints.

#include <QString>
#include <optional>
#include <vector>

#include "sim/virtual_reader.h"

struct CheckTiming {
  int entries = 0;     // listed
  int exchanges = 0;   // read exchanges made
  double pressMs = 0;  // the whole press, the confirmation beep's wait left out
  double floorMs = 0;  // the reader's own line waits within it
};

// The reader is paced as for the Format timings. otherChecksum: every reply carries another checksum
// than the virtual reader's own, so that no reply passes the checksum test. One untimed press comes
// first. nullopt with *error set when the reader cannot be made or a Check does not list the whole log.
std::optional<std::vector<CheckTiming>> timeChecks(VirtualReader::Kind kind, bool otherChecksum, int runs,
                                                   QString* error);
