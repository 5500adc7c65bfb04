#pragma once
// The words of a Windows error code (GetLastError) in English whatever the user's language, as the
// POSIX side gives strerror's: they go into files and notices as they are.

#include <QString>

// "The system cannot find the file specified": FormatMessageW in English, without the final stop and
// line end; "Windows error N" where the system has no English text for the code.
QString windowsErrorText(unsigned long code);
