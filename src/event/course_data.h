#pragma once
// The courses as a course file gives them: one per course (per variation of a relay course), with the
// codes of the units a competitor punches on it, in order. A code is kept as the file writes it; whether
// a unit can carry it is asked of the code (unitCodeOf).

#include <QString>
#include <QStringList>
#include <optional>

// The most controls a course may have: the courses table has a column for each, "1" to "121".
inline constexpr int CourseMaxControls = 121;

struct ImportedCourse {
  QString name;
  QString classes;       // the classes that run it, joined with ", "
  QString number;        // the course's id in the file, else its position there (from 1)
  QString length;        // metres, a whole number when the file's value is a number; empty when not given
  QString climb;         // the same
  QString start;         // the start's code; empty when not given
  QStringList controls;  // the controls' codes in the order they are punched
  QString finish;        // the finish's code; empty when not given
};

// The code a control unit is set to for `code`: a number of 1 to 255 that is not one of the codes of
// the finish, start and clearing units (240, 241, 243). Nothing for any other text ("S1", "0", "256").
std::optional<int> unitCodeOf(const QString& code);
