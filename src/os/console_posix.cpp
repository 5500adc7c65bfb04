#include "os/console.h"

// A terminal takes the program's UTF-8 as it is, and the standard streams are always there.
void attachStarterConsole() {}
void releaseConsole() {}
void showUtf8OnConsole() {}
