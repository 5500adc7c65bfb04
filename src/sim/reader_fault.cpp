#include "sim/reader_fault.h"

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
}  // namespace

std::optional<ReaderFault> parseReaderFault(const QString& text) {
  static const QRegularExpression exchangeOnly(QStringLiteral("^([a-z-]+)@%1$").arg(Exchange));
  static const QRegularExpression withByte(QStringLiteral("^([a-z-]+)@%1:%2$").arg(Exchange, Small));
  static const QRegularExpression latency(QStringLiteral("^latency=([0-9]{1,6})$"));

  if (const QRegularExpressionMatch m = latency.match(text); m.hasMatch())
    return ReaderFault{ReaderFault::Kind::Latency, 0, m.captured(1).toInt()};
  if (const QRegularExpressionMatch m = exchangeOnly.match(text); m.hasMatch()) {
    for (const Form& form : ExchangeForms)
      if (m.captured(1) == QLatin1String(form.name)) return ReaderFault{form.kind, m.captured(2).toInt(), 0};
  }
  if (const QRegularExpressionMatch m = withByte.match(text); m.hasMatch()) {
    for (const Form& form : ByteForms)
      if (m.captured(1) == QLatin1String(form.name))
        return ReaderFault{form.kind, m.captured(2).toInt(), m.captured(3).toInt()};
  }
  return std::nullopt;
}

std::optional<std::vector<ReaderFault>> parseReaderFaults(const QStringList& texts, QString* error) {
  std::vector<ReaderFault> faults;
  for (const QString& text : texts) {
    const std::optional<ReaderFault> fault = parseReaderFault(text);
    if (!fault) {
      *error = QStringLiteral("bad --fault \"%1\" (one of %2)").arg(text, QLatin1String(ReaderFaultForms));
      return std::nullopt;
    }
    faults.push_back(*fault);
  }
  return faults;
}
