#pragma once
// The units board: is every unit set, to the right code, with the right time? Built from the imported
// courses and a day's journal lines, one row per code:
//   - every code a control of the courses uses that a unit can carry, Start, Finish and Clearing, and
//     every code punched that no course uses; without courses, every code set or checked that day, with
//     Start, Finish and Clearing;
//   - set: the card time of the latest successful station setting of the code;
//   - checked: the punch time of the code in the latest successful Check whose entries hold it (its last
//     entry there, the latest punch the card took);
//   - the verdict, judged on the code (several units may share one: starts, finishes, spares).
// Only the lines of one kind of reader count: the virtual reader's for a program on the virtual reader
// or the trainer, the real readers' otherwise, so that a rehearsal never counts on a real day.
//
// "The latest" is the last in the day's file: lines are appended in the order their presses ended, so
// lines stamped with the same time, or with a clock stepped back between them, keep their order. A
// refused press touched no card and does not count; a failed setting does (the unit may hold anything).
//
// The verdict of a code other than Clearing, the first that applies:
//   red "not in any course"        punched, and no course uses it (courses imported);
//   red "last setting failed"      its latest setting failed;
//   grey "not set"                 never set successfully and never checked;
//   amber "set, not checked"       never checked, or set after its latest Check (a setting line after
//                                  that Check's line);
//   red "punched before any setting today"  no successful setting before that Check has a card time at
//                                  or before the punch (a punch whose time is no time of day included);
//   amber "set, not checked"       set again after the punch: the latest setting's card time is after it;
//   red "clock ahead"              the punch is more than 5 s after the moment the check card was read
//                                  (the Check line's time of day, in the UTC offset written with it);
//   green "ok"                     otherwise.
// Clearing units empty the card, so no check card carries them: Clearing is judged on its setting alone
// (red when the latest failed, grey when never set, green otherwise).

#include <QString>
#include <vector>

#include "event/course_data.h"
#include "journal/journal_reader.h"
#include "os/phrase.h"

// Whose lines count: the real readers' or the virtual reader's.
enum class BoardReaders { Real, Virtual };

// Whether a line recorded with `reader` (the journal's reader column) counts for `readers`: the virtual
// reader records its kind, "virtual-hid" or "virtual-ftdi"; the real readers their name, or nothing when
// no reader was found.
bool countsOnBoard(const QString& reader, BoardReaders readers);

enum class BoardVerdict {
  Ok,
  ClockAhead,
  PunchedBeforeSetting,
  SetNotChecked,
  NotInAnyCourse,
  NotSet,
  LastSettingFailed,
};
enum class BoardColour { Green, Amber, Red, Grey };

BoardColour boardColour(BoardVerdict verdict);
// The verdict's words as the board shows them: "ok", "clock ahead", …
Phrase boardVerdictWords(BoardVerdict verdict);

struct BoardRow {
  int code = 0;       // 1 to 255; StartCode, FinishCode, ClearingCode for those units
  QString setTime;    // HH:MM:SS, the card time of the latest successful setting; empty when none
  QString punchTime;  // HH:MM:SS as the unit recorded it; empty when no Check holds the code
  BoardVerdict verdict = BoardVerdict::NotSet;
};

struct UnitBoard {
  std::vector<BoardRow> rows;  // Start, the codes in ascending order, Finish, Clearing
  bool withoutCourses = false;
};

// The board of `courses` (none: without courses) and a day's `lines`, oldest first, as readJournal gives
// them; lines that are no journal entry are passed over.
UnitBoard buildUnitBoard(const std::vector<ImportedCourse>& courses, const std::vector<JournalLine>& lines,
                         BoardReaders readers);

// A row's code as the board names it: the number, or "Start", "Finish", "Clearing".
QString boardCodeText(int code);

// "set 38 of 41, checked 35 of 41, 2 red": the rows with a setting, the rows a check card can show
// (all but Clearing) that a Check shows, and the red ones.
Phrase boardCountLine(const UnitBoard& board);
// What the board says when it has no courses.
Phrase boardWithoutCoursesNote();
