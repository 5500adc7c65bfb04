/*
 * Asks Windows for the message, then trims it to a bare phrase; a failed or blank answer falls
 * through to the number.
 */
#include "os/windows_error.h"

#include <windows.h>

QString windowsErrorText(unsigned long code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  QString words = length > 0 ? QString::fromWCharArray(text, int(length)).trimmed() : QString();
  // After a failed call text is still null, which LocalFree accepts.
  LocalFree(text);
  if (words.endsWith(u'.')) words.chop(1);
  return words.isEmpty() ? QStringLiteral("Windows error %1").arg(code) : words;
}
