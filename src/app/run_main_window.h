#pragma once
// Creates the main window and the hidden countdown window on `reader`, which works through `ports`, and
// runs the message loop until the main window closes. Returns the program's exit code, 0. On the
// virtual reader the main window says that it stands in for the real one, and when its card image file
// cannot be read again or saved. The status line finds the reader through `ports`. showNewEvent shows
// the start page's "Start new event", which the window keeps hidden otherwise. Every card press is
// recorded in the preparation journal in journalFolder (empty: the application's data folder).

#include <QString>

class QApplication;
class ReaderLink;
class ReaderPorts;

int runMainWindow(QApplication& app, ReaderLink& reader, ReaderPorts& ports, bool showNewEvent = false,
                  const QString& journalFolder = {});
