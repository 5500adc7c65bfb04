#pragma once
// The courses table's rules, apart from its painting: a grid headed by 130 course data names whose
// column 0 ("ID") is hidden, whose heading row is set in 10 points, and whose columns widen to the texts
// painted in them.

// The hidden column: width 0, never painted.
inline constexpr int CoursesHiddenColumn = 0;
// The point size of the heading row; the data rows keep the grid's font.
inline constexpr int CoursesHeadingPointSize = 10;

// The width of a column `width` pixels wide once a text `textWidth` pixels wide is painted in it: a
// narrower column grows to the text's width plus 4 pixels, any other keeps its width.
int coursesColumnWidth(int width, int textWidth);
