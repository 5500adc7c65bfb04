// The text editor on Linux: the desktop's opener, which hands the file to the user's chosen editor.

#include "os/text_editor.h"

QString textEditorProgram() {
  return QStringLiteral("xdg-open");
}

QStringList textEditorArguments(const QString& path) {
  return {path};
}
