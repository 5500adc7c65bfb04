#include "event/courses_table.h"

#include <QFontMetrics>
#include <QPainter>

#include "widgets/string_grid.h"

namespace {
constexpr int HeadingPointSize = 10;
constexpr int ColumnPadding = 4;
}  // namespace

void fillCoursesHeadings(StringGrid& grid, const QStringList& headings) {
  for (int c = 0; c < grid.colCount(); ++c) grid.setCell(c, 0, headings.value(c));
  grid.setColWidth(0, 0);
}

void CoursesGridDrawCell(StringGrid& grid, QPainter& canvas, int ACol, int ARow, const QRect& Rect) {
  const QString text = grid.cell(ACol, ARow);
  QFont font = grid.font();
  if (ARow == 0) font.setPointSize(HeadingPointSize);
  canvas.setFont(font);
  if (ACol <= 0) return;
  const QFontMetrics metrics = canvas.fontMetrics();
  const int w = metrics.horizontalAdvance(text);
  if (grid.colWidth(ACol) < w) grid.setColWidth(ACol, w + ColumnPadding);
  canvas.fillRect(Rect, canvas.brush());
  const int left = Rect.left() + (Rect.width() - w) / 2;
  const int top = Rect.top() + (Rect.height() - metrics.height()) / 2;
  canvas.drawText(left, top + metrics.ascent(), text);
}
