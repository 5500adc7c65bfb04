#pragma once
// The look the program's dialogs (the message boxes and the save dialog) share on the touch panel: the
// design font, buttons, fields and drop-down lists a finger can hit, and a line round the dialog.

#include <QFont>

class QWidget;

// The least height of a control pressed with a finger; a push button is at least twice as wide.
inline constexpr int TouchHeight = 48;

// The dialogs' font.
QFont dialogFont();

// Gives `dialog` the dialogs' font, and every button, entry field and drop-down list in it at least
// TouchHeight of height (the keys of an on-screen keyboard keep the widths it gives them); a push button
// gets twice that of width, a tool button a square of it, its icon grown to match; and a line in the
// buttons' colour round its edge. Call once the dialog's controls are made, again if it makes new ones.
void makeTouchSized(QWidget* dialog);
