#pragma once
// The units board as a CSV file ("Save to file"): a header line, then one line per row (its code, the
// set time, the punch time, the verdict's words and its colour), quoted as the journal's lines are,
// each line ending with CR LF, in UTF-8. The words are English whatever the window's language, as
// everything written into files is.

#include <QByteArray>

#include "board/unit_board.h"

// The header line, exactly:
inline constexpr char BoardCsvHeader[] = "code,set,checked,verdict,colour";

QByteArray boardCsv(const UnitBoard& board);
