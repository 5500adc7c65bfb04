#pragma once
// Showing a window over its whole screen, with or without a window manager.

class QWidget;

// Gives `window` the geometry of its screen (its parent's screen when it has a parent), shows it and
// maximises it. Without a window manager maximising alone leaves the window as it was, so the geometry
// comes first. A window whose parent is shown but not maximised (the main window beside the
// trainer) covers its parent instead.
void showCoveringScreen(QWidget* window);
