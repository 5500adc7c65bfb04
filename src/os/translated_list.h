#pragma once
// A table of texts marked with QT_TRANSLATE_NOOP(context, ...), translated in that context.

#include <QCoreApplication>
#include <QStringList>
#include <initializer_list>

inline QStringList translatedList(const char* context, std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) list << QCoreApplication::translate(context, text);
  return list;
}
