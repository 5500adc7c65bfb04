/*
 * Builds the whole file as one text, row by row in the order the board already has, and encodes it
 * once at the end. A board without rows gives the header line alone.
 */
#include "board/board_csv.h"

#include "journal/csv_records.h"
#include "journal/journal_entry.h"

namespace {
QString colourName(BoardColour colour) {
  switch (colour) {
    case BoardColour::Green:
      return QStringLiteral("green");
    case BoardColour::Amber:
      return QStringLiteral("amber");
    case BoardColour::Red:
      return QStringLiteral("red");
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enumeration.
    case BoardColour::Grey:
      break;
  }
  return QStringLiteral("grey");
}
}  // namespace

QByteArray boardCsv(const UnitBoard& board) {
  QString text = QLatin1String(BoardCsvHeader) + QLatin1String(JournalLineEnd);
  for (const BoardRow& row : board.rows)
    text += csvRecord({boardCodeText(row.code), row.setTime, row.punchTime,
                       boardVerdictWords(row.verdict).english, colourName(boardColour(row.verdict))}) +
            QLatin1String(JournalLineEnd);
  return text.toUtf8();
}
