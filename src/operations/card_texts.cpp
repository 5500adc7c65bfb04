/*
 * Converts between numbers, clock texts and the hexadecimal digits of cell values, by position and
 * without checking the input.
 */
#include "operations/card_texts.h"

QString hexText(std::int32_t value, int width) {
  return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

QString timeBytes(const QString& timeText) {
  return timeText.mid(0, 2) + timeText.mid(3, 2) + timeText.mid(6, 2);
}

// The first byte is skipped: 00102030 gives 10:20:30.
QString unitTimeText(const QString& valueText) {
  return valueText.mid(2, 2) + QLatin1Char(':') + valueText.mid(4, 2) + QLatin1Char(':') +
         valueText.mid(6, 2);
}
