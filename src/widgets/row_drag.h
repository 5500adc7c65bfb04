#pragma once
// Scrolling a string grid by dragging, for a finger on the touch panel: the grid scrolls by whole rows,
// so the rows follow the finger row by row.

#include <QPoint>
#include <functional>

class StringGrid;

// A finger dragged up or down over `grid`'s viewport moves its rows with it; a touch that did not drag
// calls `touched` (if given) with the point in the viewport where it was lifted. Neither the press nor
// the drag reach the grid.
void scrollRowsByDragging(StringGrid* grid, std::function<void(QPoint at)> touched = {});
