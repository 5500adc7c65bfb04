/*
 * Turns a Windows error code into text, with the number itself as the fallback, so the result is
 * never empty.
 */
#include "reader/transport/windows_error.h"

#include <windows.h>

QString windowsErrorText(unsigned long error) {
  wchar_t* text = nullptr;
  // The system allocates the buffer and stores its address through the cast pointer, so LocalFree
  // must release it.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const QString message = length > 0 ? QString::fromWCharArray(text, int(length)).trimmed() : QString();
  if (text) LocalFree(text);
  return message.isEmpty() ? QStringLiteral("error %1").arg(error) : message;
}
