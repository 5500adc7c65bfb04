#include "app/display_scale.h"

// X11 and the offscreen platform give the window the screen's pixels already.
void useScreenPixels() {}
