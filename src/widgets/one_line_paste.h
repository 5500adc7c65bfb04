#pragma once
// Pasting into a one-line field: a pasted text keeps to one line.

class QLineEdit;

// From now on a paste into `field` (the paste keys, the Paste of its context menu, the middle mouse
// button) inserts the clipboard's text with each CR LF, CR or LF turned into one blank. Text that
// reaches the field in any other way is left as it is.
void pasteAsOneLine(QLineEdit* field);
