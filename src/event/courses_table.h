#pragma once
// The courses table's rules, apart from its painting: a grid headed by 130 course data names whose
// column 0 ("ID") is hidden, whose heading row is set in 10 points, and whose columns widen to the texts
// painted in them; one row per imported course.

#include <QStringList>

#include "event/course_data.h"

// The hidden column: width 0, never painted.
inline constexpr int CoursesHiddenColumn = 0;
// The point size of the heading row; the data rows keep the grid's font.
inline constexpr int CoursesHeadingPointSize = 10;

// The columns: "ID", "Type", "Class", "Course", "Number", "Length", "Climb", "Start", "1" to "121",
// "Finish".
inline constexpr int CoursesTypeColumn = 1;
inline constexpr int CoursesClassColumn = 2;
inline constexpr int CoursesCourseColumn = 3;
inline constexpr int CoursesNumberColumn = 4;
inline constexpr int CoursesLengthColumn = 5;
inline constexpr int CoursesClimbColumn = 6;
inline constexpr int CoursesStartColumn = 7;
inline constexpr int CoursesFirstControlColumn = 8;
inline constexpr int CoursesFinishColumn = CoursesFirstControlColumn + CourseMaxControls;
inline constexpr int CoursesColumnCount = CoursesFinishColumn + 1;

// The width of a column `width` pixels wide once a text `textWidth` pixels wide is painted in it: a
// narrower column grows to the text's width plus 4 pixels, any other keeps its width.
int coursesColumnWidth(int width, int textWidth);

// The texts of a course's row, one per column; `type` is the "Type" column's word, `id` the hidden
// column's.
QStringList coursesRow(const ImportedCourse& course, const QString& type, const QString& id);

// Whether the text in column `column` of a course's row is a control's code that no unit can carry
// ("S1", "0", "256", 240, 241, 243). The start's and the finish's codes never are: their units carry the
// start and finish whatever the course file calls them.
bool coursesCellFlagged(int column, const QString& text);
