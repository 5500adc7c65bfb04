#pragma once
// Creates the main window and the hidden countdown window on `reader` and runs the message loop until
// the main window closes. Returns the program's exit code, 0. A non-empty virtualNotice says on the
// main window that the virtual reader stands in for the real one; with `card`, the virtual reader's
// card, the notice also says when its image file cannot be read again or saved. showNewEvent shows the
// start page's "Start new event", which the window keeps hidden otherwise.

#include <QString>

class QApplication;
class ReaderLink;
class VirtualCard;

int runMainWindow(QApplication& app, ReaderLink& reader, const QString& virtualNotice = {},
                  bool showNewEvent = false, VirtualCard* card = nullptr);
