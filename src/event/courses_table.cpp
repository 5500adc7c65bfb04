/*
 * Columns only grow: a 40-pixel text widens 30 to 44, leaves 40 alone.
 */
#include "event/courses_table.h"

namespace {
constexpr int ColumnPadding = 4;
}  // namespace

int coursesColumnWidth(int width, int textWidth) {
  return width < textWidth ? textWidth + ColumnPadding : width;
}
