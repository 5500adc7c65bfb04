/*
 * Sets the headings of the courses grid and paints its cells. Painting also measures: each visible
 * cell drawn may widen its column, so widths settle as cells are painted.
 */
#include "forms/courses_grid.h"

#include <QFontMetrics>
#include <QPainter>

#include "event/courses_table.h"
#include "widgets/string_grid.h"

void fillCoursesHeadings(StringGrid& grid, const QStringList& headings) {
  // value() gives an empty heading where the list is shorter than the grid.
  for (int c = 0; c < grid.colCount(); ++c) grid.setCell(c, 0, headings.value(c));
  grid.setColWidth(CoursesHiddenColumn, 0);
}

void CoursesGridDrawCell(StringGrid& grid, QPainter& canvas, int ACol, int ARow, const QRect& Rect) {
  const QString text = grid.cell(ACol, ARow);
  QFont font = grid.font();
  if (ARow == 0) font.setPointSize(CoursesHeadingPointSize);
  canvas.setFont(font);
  if (ACol <= CoursesHiddenColumn) return;
  const QFontMetrics metrics = canvas.fontMetrics();
  const int w = metrics.horizontalAdvance(text);
  if (const int width = coursesColumnWidth(grid.colWidth(ACol), w); width != grid.colWidth(ACol))
    grid.setColWidth(ACol, width);
  canvas.fillRect(Rect, canvas.brush());
  // A 40-pixel text in a 30-pixel Rect starts 5 pixels left of it, overhanging both sides.
  const int left = Rect.left() + (Rect.width() - w) / 2;
  const int top = Rect.top() + (Rect.height() - metrics.height()) / 2;
  canvas.drawText(left, top + metrics.ascent(), text);
}
