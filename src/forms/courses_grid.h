#pragma once
// The courses page's grid: its headings, its rows from a course file, and its cell painter, which widens
// a column to the text it paints there and paints a control's code that no unit can carry in red
// (event/courses_table.h has the rules).

#include <QStringList>
#include <vector>

#include "event/course_data.h"
#include "os/phrase.h"

class QPainter;
class QRect;
class StringGrid;
struct CourseImport;

// Heads each column of `grid` with the line of `headings` of the same index and hides column 0 ("ID")
// by giving it width 0.
void fillCoursesHeadings(StringGrid& grid, const QStringList& headings);

// Makes the grid's rows below the headings the courses', one row each ("Type" says "course"), and
// nothing else; with no course, one empty row. Columns keep their widths: they grow as they are painted.
void fillCoursesGrid(StringGrid& grid, const std::vector<ImportedCourse>& courses);

// The imported courses into the grid; a refused import leaves the grid as it was and returns why
// (naming the file). Empty when the courses were put in.
Phrase showCourseImport(StringGrid& grid, const CourseImport& import);

// Paints cell (ACol, ARow) in Rect: its text centred, in the grid's font, 10 points in the heading row;
// a control's code that no unit can carry in red. Column 0 is never painted. A column narrower than the
// text grows to the text's width plus 4 pixels; the cell is still painted in the Rect given, the wider
// column on the next repaint.
void CoursesGridDrawCell(StringGrid& grid, QPainter& canvas, int ACol, int ARow, const QRect& Rect);
