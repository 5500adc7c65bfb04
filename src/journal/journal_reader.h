#pragma once
// Reading a day's journal file back: its last lines, from the end, so that a file of any size is read
// in about the same time.

#include <QString>
#include <optional>
#include <vector>

#include "journal/journal_entry.h"

// The most lines a day's file is read back with.
inline constexpr int JournalReadLines = 10000;

// One line of a day's file: its entry, or none when the line cannot be read as one (a hand-edited line,
// a line of another program); it is kept as the file holds it.
struct JournalLine {
  std::optional<JournalEntry> entry;
  QString text;  // the line without its line end
};

struct JournalDay {
  std::vector<JournalLine> lines;    // oldest first, the header left out
  bool earlierLinesLeftOut = false;  // the file holds more lines than were read: its first ones are left out
  QString error;                     // set, with no lines, when the file exists but cannot be read
};

// The last `maxLines` lines of a day's file; an unterminated last line (a write cut short by a crash) is
// left out; a file that does not exist gives none. Only a regular file is read: a folder, a device or a
// named pipe is an error, and opening one never waits.
JournalDay readJournal(const QString& path, int maxLines = JournalReadLines);
