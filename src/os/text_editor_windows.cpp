// The text editor on Windows: Notepad from the system folder.

#include <windows.h>

#include <QDir>

#include "os/text_editor.h"

QString textEditorProgram() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  // Never a Notepad found elsewhere (the current folder comes first in Windows's search): without the
  // system folder nothing starts, and the operator is told that no editor could be started.
  if (length == 0 || length >= MAX_PATH) return {};
  return QString::fromWCharArray(folder, int(length)) + QStringLiteral("\\notepad.exe");
}

QStringList textEditorArguments(const QString& path) {
  return {QDir::toNativeSeparators(path)};
}
