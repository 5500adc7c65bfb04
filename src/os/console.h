#pragma once
// The console the programs' text goes to. On Linux the standard streams are the terminal or whatever
// they were redirected to, and there is nothing to do. On Windows the text is UTF-8 (Qt's streams write
// it), which a console shows only on its UTF-8 code page; and a windowed program has no console at all
// unless it takes its starter's.

// For a windowed program: when its standard output and error go nowhere (started from a console, not
// redirected), they go to the console of the program that started it, if there is one. Until
// releaseConsole() or the program's end.
void attachStarterConsole();

// Lets go of the console attachStarterConsole() took, so that closing that console never ends the
// window's program. Text written afterwards is dropped.
void releaseConsole();

// While the program runs, a console its text goes to shows UTF-8 (Russian included); the console's own
// code page comes back at exit. Output to a pipe or a file stays plain UTF-8 bytes.
void showUtf8OnConsole();
