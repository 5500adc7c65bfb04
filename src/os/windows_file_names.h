#pragma once
// The file names Windows refuses. Only the rule: it is the same on every system, so it is tested
// anywhere; which system applies it is fileNameRefusal's business (os/file_status.h).

#include <QString>

// Why Windows does not take `name` (one part of a path) as a file's name, translated, or an empty
// string when it does. Refused: a name holding < > : " / \ | ? * or a control character; a name that
// ends in a dot or a space; a device's name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, also with
// superscript 1-3), in any case, alone or before an extension ("con.txt", "Nul .tar.gz").
QString windowsFileNameRefusal(const QString& name);
