#pragma once
// How the window's design pixels meet the screen's. Called before the application object is made.

// On Windows the display's scaling (125 %, 150 %) would shrink a 1024 x 600 panel to a logical 820 x 480
// or 683 x 400, where the window, laid out in the panel's pixels, no longer fits: the program draws in
// the screen's own pixels instead, as it does on Linux. Elsewhere it changes nothing.
void useScreenPixels();
