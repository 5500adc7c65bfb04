// The design fonts on Windows: the system's own. Tahoma and Arial come with Windows, Arial Narrow with
// Microsoft Office; nothing is added, and no Linux font folder is looked in.

#include "widgets/design_fonts.h"

void addDesignFonts() {}
