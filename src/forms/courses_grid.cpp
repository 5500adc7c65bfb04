/*
 * Headings and course texts are written into the grid's cells, and the painter later reads them
 * back, measures them and widens the columns. Row 0 holds the headings, so course n, counted from
 * 1, sits in row n. A refused import returns before any cell is touched.
 */
#include "forms/courses_grid.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include "event/course_import.h"
#include "event/courses_table.h"
#include "forms/outcome_sign.h"
#include "widgets/string_grid.h"

namespace {
constexpr int HeadingRows = 1;
}  // namespace

void fillCoursesHeadings(StringGrid& grid, const QStringList& headings) {
  for (int c = 0; c < grid.colCount(); ++c) grid.setCell(c, 0, headings.value(c));
  grid.setColWidth(CoursesHiddenColumn, 0);
}

void fillCoursesGrid(StringGrid& grid, const std::vector<ImportedCourse>& courses) {
  // With no courses this is 1, and the empty list below blanks that row's cells.
  const int rows = std::max<int>(int(courses.size()), 1);
  grid.setRowCount(HeadingRows + rows);
  const QString type = QCoreApplication::translate("CoursesGrid", "course");
  for (int row = 0; row < rows; ++row) {
    const QStringList texts =
        row < int(courses.size()) ? coursesRow(courses[row], type, QString::number(row + 1)) : QStringList();
    for (int col = 0; col < grid.colCount(); ++col) grid.setCell(col, HeadingRows + row, texts.value(col));
  }
}

Phrase showCourseImport(StringGrid& grid, const CourseImport& import) {
  if (import.refused()) return import.refusal;
  fillCoursesGrid(grid, import.courses);
  return {};
}

void CoursesGridDrawCell(StringGrid& grid, QPainter& canvas, int ACol, int ARow, const QRect& Rect) {
  const QString text = grid.cell(ACol, ARow);
  QFont font = grid.font();
  if (ARow == 0) font.setPointSize(CoursesHeadingPointSize);
  canvas.setFont(font);
  // Leaves before the measuring below, which would widen the hidden column from 0 to fit its id.
  if (ACol <= CoursesHiddenColumn) return;
  const QFontMetrics metrics = canvas.fontMetrics();
  const int w = metrics.horizontalAdvance(text);
  if (const int width = coursesColumnWidth(grid.colWidth(ACol), w); width != grid.colWidth(ACol))
    grid.setColWidth(ACol, width);
  canvas.fillRect(Rect, canvas.brush());
  if (ARow >= HeadingRows && coursesCellFlagged(ACol, text)) canvas.setPen(QColor(FailureColor));
  // In a 30 pixel wide Rect a 41 pixel text starts 5 pixels left of it, while the column grows to
  // 45.
  const int left = Rect.left() + (Rect.width() - w) / 2;
  const int top = Rect.top() + (Rect.height() - metrics.height()) / 2;
  canvas.drawText(left, top + metrics.ascent(), text);
}
