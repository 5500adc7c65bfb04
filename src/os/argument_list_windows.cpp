/*
 * Takes the arguments from the UTF-16 command line, so characters outside the local code page
 * survive; argv serves only when splitting fails.
 */
#include <windows.h>
#include <shellapi.h>

#include "os/program_options.h"

QStringList argumentList(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  QStringList arguments;
  if (!wide) {
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
  }
  for (int i = 0; i < count; ++i) arguments << QString::fromWCharArray(wide[i]);
  LocalFree(wide);
  return arguments;
}
