#include "event/course_data.h"

#include "reader/unit_codes.h"

namespace {
constexpr int HighestCode = 255;
// More digits than an int holds are no unit's code either.
constexpr qsizetype MaxDigits = 9;
}  // namespace

std::optional<int> unitCodeOf(const QString& code) {
  if (code.isEmpty() || code.size() > MaxDigits) return std::nullopt;
  for (const QChar c : code)
    if (c < u'0' || c > u'9') return std::nullopt;
  const int value = code.toInt();
  if (value == EmptyEntryCode || value > HighestCode || value == FinishCode || value == StartCode ||
      value == ClearingCode)
    return std::nullopt;
  return value;
}
