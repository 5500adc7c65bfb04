#pragma once
// Scrolling by dragging, for a finger on the touch panel.

class QAbstractScrollArea;

// A press and drag on `area`'s viewport moves its contents with the finger, and neither the press nor
// the drag reach the area. A tap (lifted where it was pressed, give or take the platform's drag
// distance) reaches it as a press and release where it was pressed, once the finger is lifted; the
// second tap of a double tap does not reach it at all, so that a tap that opened a folder never taps
// what then lies under the finger.
void scrollByDragging(QAbstractScrollArea* area);
