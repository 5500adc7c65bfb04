#pragma once
// Windows: the system's own text for an error code that a Windows call left (GetLastError()).

#include <QString>

// "The system cannot find the file specified."; "error N" when the system has no text for it.
QString windowsErrorText(unsigned long error);
