#pragma once
// A text held in two languages at once: English, for what is recorded (the journal, the card tool's
// machine-readable lines), and the window's language, for what the operator reads. Both are built from
// the same pieces, so a reason put together from parts reads the same in either.

#include <QString>

struct Phrase {
  QString english;
  QString shown;

  bool isEmpty() const { return english.isEmpty(); }
  // %1, %2, … replaced in both languages by the same values.
  Phrase arg(const QString& value) const;
  Phrase arg(const QString& value1, const QString& value2) const;
  Phrase arg(const QString& value1, const QString& value2, const QString& value3) const;
  // %1, %2 replaced by phrases, each language by its own.
  Phrase arg(const Phrase& value) const;
  Phrase arg(const Phrase& value1, const Phrase& value2) const;
  Phrase& operator+=(const Phrase& more);
  Phrase operator+(const Phrase& more) const { return Phrase(*this) += more; }
  bool operator==(const Phrase&) const = default;
};

// `source` in English and as the installed translation gives it for `context`. lupdate collects its
// texts as it does QCoreApplication::translate's (its -tr-function-alias option names it).
Phrase phrase(const char* context, const char* source);

// A text that is the same in every language: a number, a cell, a file name, a separator.
Phrase verbatim(const QString& text);
