/*
 * Makes fonts by pixel size or by measured line height, and registers Wine's Tahoma files that
 * exist.
 */
#include "platform/design_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>

namespace {
const char* const WineTahoma[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};
}

QFont designFont(const QString& family, int height, Weight weight) {
  QFont font(family);
  font.setPixelSize(height);
  font.setBold(weight == Weight::Bold);
  return font;
}

// Starts at the cell height and shrinks pixel by pixel until the line fits; size 1 is the floor,
// even for a cell of 0.
QFont fontForCellHeight(QFont font, int cellHeight) {
  int size = qMax(1, cellHeight);
  font.setPixelSize(size);
  while (size > 1 && QFontMetrics(font).height() > cellHeight) font.setPixelSize(--size);
  return font;
}

void addDesignFonts() {
  for (const char* file : WineTahoma) {
    if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
  }
}
