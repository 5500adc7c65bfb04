#pragma once
// Creates the main window and the hidden countdown window on `reader` and runs the message loop until
// the main window closes. Returns the program's exit code, 0.

class QApplication;
class ReaderLink;

int runMainWindow(QApplication& app, ReaderLink& reader);
