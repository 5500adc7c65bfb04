/*
 * Connects a windowed program to its starter's console and switches console output to UTF-8,
 * remembering the former code page so that release or exit can restore it.
 */
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "os/console.h"

namespace {
// 0 means there is nothing to restore, which also makes a second restore do nothing.
UINT codePageBefore = 0;
bool attached = false;

bool goesSomewhere(DWORD stream) {
  const HANDLE handle = GetStdHandle(stream);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void restoreCodePage() {
  if (codePageBefore != 0) SetConsoleOutputCP(codePageBefore);
}
}  // namespace

void attachStarterConsole() {
  // Redirected streams (a pipe, a file) are kept: a script reads them.
  const bool out = goesSomewhere(STD_OUTPUT_HANDLE);
  const bool err = goesSomewhere(STD_ERROR_HANDLE);
  // Attaching is skipped when both streams already lead somewhere; with only one redirected, just
  // the other is reopened below.
  if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  attached = true;
  FILE* reopened = nullptr;
  if (!out) freopen_s(&reopened, "CONOUT$", "w", stdout);
  if (!err) freopen_s(&reopened, "CONOUT$", "w", stderr);
  showUtf8OnConsole();
}

void releaseConsole() {
  if (!attached) return;
  std::fflush(stdout);
  std::fflush(stderr);
  // The code page belongs to the console, so it must be restored before FreeConsole lets go of it.
  restoreCodePage();
  codePageBefore = 0;
  FreeConsole();
  attached = false;
}

void showUtf8OnConsole() {
  DWORD mode = 0;
  const bool console = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) ||
                       GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode);
  if (!console || codePageBefore != 0) return;
  codePageBefore = GetConsoleOutputCP();
  if (codePageBefore == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8)) {
    codePageBefore = 0;
    return;
  }
  std::atexit(restoreCodePage);
}
