#pragma once
// Reading a day's journal file back.

#include <QString>
#include <vector>

#include "journal/journal_entry.h"

// The entries of a day's file, oldest first, header excluded; an unterminated last line (a write cut
// short by a crash) is ignored; a file that does not exist gives none. *error set (and nothing returned)
// when the file exists but cannot be read.
std::vector<JournalEntry> readJournal(const QString& path, QString* error = nullptr);
