/*
 * Converts between time texts and milliseconds through one table of digit positions and weights,
 * which both directions share. Parsing does no range check, while formatting first wraps the value
 * into one day.
 */
#include "operations/time_texts.h"

#include <array>

namespace {
// Milliseconds per unit of the digits at positions 1, 2, 4, 5, 7, 8 of a time text.
constexpr std::array<std::pair<int, std::int32_t>, 6> DigitWeights = {{
    {0, 36'000'000},
    {1, 3'600'000},
    {3, 600'000},
    {4, 60'000},
    {6, 10'000},
    {7, 1'000},
}};
constexpr int TenthsAt = 9;
constexpr std::int32_t TenthMs = 100;
constexpr int TimeTextLength = 8;

std::int32_t digitAt(const QString& text, int at) {
  // Indexing needs a position inside the text; the callers' length checks ensure that.
  const QChar c = text[at];
  return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - u'0' : 0;
}
}  // namespace

std::int32_t TimeTextToMs(const QString& text) {
  if (text.size() < TimeTextLength) return 0;
  std::int32_t ms = 0;
  for (const auto& [at, weight] : DigitWeights) ms += digitAt(text, at) * weight;
  if (text.size() > TenthsAt) ms += digitAt(text, TenthsAt) * TenthMs;
  return ms;
}

QString MsToTimeText(std::int32_t ms) {
  // The second remainder brings negative values into the day: -1000 becomes 86,399,000, which is
  // 23:59:59.
  const std::int32_t inDay = (ms % DayMs + DayMs) % DayMs;
  QString text;
  std::int32_t modulus = DayMs;  // each digit counts what the digit before it leaves
  for (const auto& [at, weight] : DigitWeights) {
    if (at == 3 || at == 6) text += QLatin1Char(':');
    // For 37,804,000 the first digit is 1, leaving 1,804,000; that gives 0 hours, then 3 tens of
    // minutes, and the last 4,000 gives 4 seconds: 10:30:04.
    text += QChar(u'0' + inDay % modulus / weight);
    modulus = weight;
  }
  return text;
}

QString clockText(const QTime& time) {
  return time.toString(QStringLiteral("HH:mm:ss"));
}
