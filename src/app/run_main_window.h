#pragma once
// Creates the main window and the hidden countdown window on `reader`, which works through `ports`, and
// runs the message loop until the main window closes. Returns the message loop's exit code: 0 once the
// main window has closed, or the code the loop was ended with. On the virtual reader the main window
// says that it stands in for the real one, and when its card image file cannot be read again or saved.
// The status line finds the reader through `ports`. Of `options`:
// showNewEvent shows the start page's "Start new event", which the window keeps hidden otherwise; every
// card press is recorded in the preparation journal in journalFolder; trainer shows the trainer window
// beside the main window (on the virtual reader only); coursesFile is imported at start, and a file
// refused is told on stderr and in a message box over the window, which starts all the same. A `trace`
// file that ends cut short is named in the title row too.

#include "app/command_line.h"

class QApplication;
class ReaderLink;
class TraceFile;

int runMainWindow(QApplication& app, ReaderLink& reader, ReaderPorts& ports, const MainOptions& options,
                  TraceFile* trace = nullptr);
