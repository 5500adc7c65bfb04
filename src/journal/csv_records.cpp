/*
 * Writes and reads single comma-separated records, quoting where needed, and finds where the
 * complete lines of a byte buffer end.
 */
#include "journal/csv_records.h"

namespace {
constexpr QChar Quote = u'"';
constexpr QChar Comma = u',';

// A field a"b,c becomes "a""b,c"; one without commas, quotes or line breaks is left bare.
QString csvField(const QString& field) {
  if (!field.contains(Comma) && !field.contains(Quote) && !field.contains(u'\r') && !field.contains(u'\n'))
    return field;
  QString quoted = field;
  quoted.replace(Quote, QStringLiteral("\"\""));
  return Quote + quoted + Quote;
}
}  // namespace

QString csvRecord(const QStringList& fields) {
  QStringList texts;
  texts.reserve(fields.size());
  for (const QString& field : fields) texts.append(csvField(field));
  return texts.join(Comma);
}

// Gives at least one field: an empty record is one empty field, and "a," with its closing comma
// gives "a" and an empty one.
std::optional<QStringList> csvFields(const QString& record) {
  QStringList fields;
  QString field;
  qsizetype i = 0;
  while (true) {
    if (i < record.size() && record[i] == Quote) {
      // A quoted field: up to the quote that is not doubled.
      for (++i;; ++i) {
        // The record ended inside the quotes, as a cut-off line does.
        if (i >= record.size()) return std::nullopt;
        if (record[i] == Quote) {
          if (i + 1 < record.size() && record[i + 1] == Quote) {
            field.append(Quote);
            ++i;
          } else {
            ++i;
            break;
          }
        } else {
          field.append(record[i]);
        }
      }
      // Only a comma or the end may follow a closing quote.
      if (i < record.size() && record[i] != Comma) return std::nullopt;
    } else {
      const qsizetype comma = record.indexOf(Comma, i);
      const qsizetype end = comma < 0 ? record.size() : comma;
      field = record.mid(i, end - i);
      i = end;
    }
    fields.append(field);
    field.clear();
    if (i >= record.size()) return fields;
    ++i;  // the comma
  }
}

// Counts through the last newline: 3 for "ab\ncd", and 0 without a newline, as lastIndexOf gives
// -1.
qsizetype wholeLinesLength(const QByteArray& bytes) {
  return bytes.lastIndexOf('\n') + 1;
}
