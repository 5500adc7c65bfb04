#include "event/courses_table.h"

namespace {
constexpr int ColumnPadding = 4;
}  // namespace

int coursesColumnWidth(int width, int textWidth) {
  return width < textWidth ? textWidth + ColumnPadding : width;
}

QStringList coursesRow(const ImportedCourse& course, const QString& type, const QString& id) {
  QStringList row{id,           type,        course.classes, course.name, course.number, course.length,
                  course.climb, course.start};
  // An import refuses a course of more controls than the columns hold; the finish stays in its column.
  row << course.controls.mid(0, CourseMaxControls);
  while (row.size() < CoursesFinishColumn) row << QString();
  row << course.finish;
  return row;
}

bool coursesCellFlagged(int column, const QString& text) {
  return column >= CoursesFirstControlColumn && column < CoursesFinishColumn && !text.isEmpty() &&
         !unitCodeOf(text);
}
