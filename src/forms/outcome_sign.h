#pragma once
// The outcome of a card operation shown on the button that was pressed, for noisy places where the beep
// is missed: green for success, red for failure or refusal, for 1.5 s; then the button's own colour.

#include <QColor>

class Panel;

inline constexpr QRgb SuccessColor = qRgb(0, 160, 0);
inline constexpr QRgb FailureColor = qRgb(200, 0, 0);
inline constexpr int OutcomeShownMs = 1500;

// Shows green when `succeeded`, red otherwise. Nothing waits for it; a second outcome within the 1.5 s
// replaces the first and is shown for its own 1.5 s.
void showOutcome(Panel* button, bool succeeded);
// Shows red when the operation failed; a success shows nothing (the station buttons: the countdown
// window is their sign of success).
void showFailure(Panel* button, bool succeeded);
