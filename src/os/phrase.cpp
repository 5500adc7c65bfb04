/*
 * Pairs start in phrase() or verbatim(); after that each half is only combined with its own
 * language's half or a shared value.
 */
#include "os/phrase.h"

#include <QCoreApplication>

Phrase Phrase::arg(const QString& value) const {
  return {english.arg(value), shown.arg(value)};
}

// One pass fills both: "%1 %2" with "%2" and "x" gives "%2 x", where chained calls would give "x
// x".
Phrase Phrase::arg(const QString& value1, const QString& value2) const {
  return {english.arg(value1, value2), shown.arg(value1, value2)};
}

Phrase Phrase::arg(const QString& value1, const QString& value2, const QString& value3) const {
  return {english.arg(value1, value2, value3), shown.arg(value1, value2, value3)};
}

Phrase Phrase::arg(const Phrase& value) const {
  return {english.arg(value.english), shown.arg(value.shown)};
}

Phrase Phrase::arg(const Phrase& value1, const Phrase& value2) const {
  return {english.arg(value1.english, value2.english), shown.arg(value1.shown, value2.shown)};
}

Phrase& Phrase::operator+=(const Phrase& more) {
  english += more.english;
  shown += more.shown;
  return *this;
}

// Translated at the call, so a translator installed later changes nothing; without a translation,
// shown equals the source.
Phrase phrase(const char* context, const char* source) {
  return {QString::fromUtf8(source), QCoreApplication::translate(context, source)};
}

Phrase verbatim(const QString& text) {
  return {text, text};
}
