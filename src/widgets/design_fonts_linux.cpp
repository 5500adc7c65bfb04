// The design fonts on Linux: Wine's Tahoma clone, which fontconfig does not know.

#include <QFile>
#include <QFontDatabase>

#include "widgets/design_fonts.h"

namespace {
const char* const WineTahoma[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};
}

void addDesignFonts() {
  for (const char* file : WineTahoma) {
    if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
  }
}
