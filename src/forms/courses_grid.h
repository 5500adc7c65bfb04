#pragma once
// The courses page's grid: its headings and its cell painter, which widens a column to the text it
// paints there (event/courses_table.h has the rules).

#include <QStringList>

class QPainter;
class QRect;
class StringGrid;

// Heads each column of `grid` with the line of `headings` of the same index and hides column 0 ("ID")
// by giving it width 0.
void fillCoursesHeadings(StringGrid& grid, const QStringList& headings);

// Paints cell (ACol, ARow) in Rect: its text centred, in the grid's font, 10 points in the heading row.
// Column 0 is never painted. A column narrower than the text grows to the text's width plus 4 pixels;
// the cell is still painted in the Rect given, the wider column on the next repaint.
void CoursesGridDrawCell(StringGrid& grid, QPainter& canvas, int ACol, int ARow, const QRect& Rect);
