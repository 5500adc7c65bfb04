/*
 * Reads typed numbers in two ways: as a 32-bit value with a fallback, and as a comparison that
 * also works for numbers too long for that type.
 */
#include "operations/number_field.h"

#include <QStringView>
#include <algorithm>

namespace {
// A number of more digits than this is above any limit we have.
constexpr int LongestNumber = 18;
}  // namespace

std::int32_t decimalOr(const QString& text, std::int32_t fallback) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  return ok ? value : fallback;
}

bool numberAbove(const QString& text, std::int64_t limit) {
  const bool wholeNumber = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
  });
  if (!wholeNumber) return false;
  // Leading zeros must not count as length. At most 18 digits are then converted, which a signed
  // 64-bit integer can hold; longer numbers count as above the limit unconverted.
  QStringView digits = text;
  while (digits.size() > 1 && digits.front() == QLatin1Char('0')) digits = digits.mid(1);
  return digits.size() > LongestNumber || digits.toLongLong() > limit;
}
