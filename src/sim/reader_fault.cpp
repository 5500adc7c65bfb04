#include "sim/reader_fault.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
struct Form {
  const char* name;
  ReaderFault::Kind kind;
};
constexpr Form ExchangeForms[] = {{"no-card", ReaderFault::Kind::NoCard},
                                  {"drop", ReaderFault::Kind::Drop},
                                  {"late", ReaderFault::Kind::Late},
                                  {"unplug", ReaderFault::Kind::Unplug}};
constexpr Form ByteForms[] = {{"cut", ReaderFault::Kind::Cut}, {"flip", ReaderFault::Kind::Flip}};

// Plain decimal digits only, bounded so that every number fits an int: no sign, no spaces.
const QString Exchange = QStringLiteral("([1-9][0-9]{0,8})");
const QString Small = QStringLiteral("([0-9]{1,3})");

// The longest reply frame, a read's: FD 01 cc b1 b2 b3 b4 cs FE. Cutting it to this many bytes or more, or
// flipping a byte from here on, would leave every reply as it is.
constexpr int LongestReplyFrame = 9;
}  // namespace

std::optional<ReaderFault> parseReaderFault(const QString& text, QString* error) {
  // Anchored at both ends of the whole text: a "$" would still match before a trailing line break.
  static const QRegularExpression exchangeOnly(
      QRegularExpression::anchoredPattern(QStringLiteral("([a-z-]+)@%1").arg(Exchange)));
  static const QRegularExpression withByte(
      QRegularExpression::anchoredPattern(QStringLiteral("([a-z-]+)@%1:%2").arg(Exchange, Small)));
  static const QRegularExpression latency(
      QRegularExpression::anchoredPattern(QStringLiteral("latency=([0-9]{1,6})")));

  if (text == QLatin1String("other-checksum")) return ReaderFault{ReaderFault::Kind::OtherChecksum, 0, 0};
  if (const QRegularExpressionMatch m = latency.match(text); m.hasMatch())
    return ReaderFault{ReaderFault::Kind::Latency, 0, m.captured(1).toInt()};
  if (const QRegularExpressionMatch m = exchangeOnly.match(text); m.hasMatch()) {
    for (const Form& form : ExchangeForms)
      if (m.captured(1) == QLatin1String(form.name)) return ReaderFault{form.kind, m.captured(2).toInt(), 0};
  }
  if (const QRegularExpressionMatch m = withByte.match(text); m.hasMatch()) {
    for (const Form& form : ByteForms) {
      if (m.captured(1) != QLatin1String(form.name)) continue;
      const ReaderFault fault{form.kind, m.captured(2).toInt(), m.captured(3).toInt()};
      if (fault.value < LongestReplyFrame) return fault;
      if (error)
        *error =
            QCoreApplication::translate("ReaderFault",
                                        "bad --fault \"%1\": a reply frame has at most %2 bytes, so %3 runs "
                                        "from 0 to %4")
                .arg(text)
                .arg(LongestReplyFrame)
                .arg(fault.kind == ReaderFault::Kind::Cut ? 'K' : 'B')
                .arg(LongestReplyFrame - 1);
      return std::nullopt;
    }
  }
  if (error)
    *error = QCoreApplication::translate("ReaderFault", "bad --fault \"%1\" (one of %2)")
                 .arg(text, QLatin1String(ReaderFaultForms));
  return std::nullopt;
}

std::optional<std::vector<ReaderFault>> parseReaderFaults(const QStringList& texts, QString* error) {
  std::vector<ReaderFault> faults;
  for (const QString& text : texts) {
    const std::optional<ReaderFault> fault = parseReaderFault(text, error);
    if (!fault) return std::nullopt;
    faults.push_back(*fault);
  }
  return faults;
}
