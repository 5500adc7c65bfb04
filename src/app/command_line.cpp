#include "app/command_line.h"

#include <QCommandLineParser>

const char MainUsage[] =
    "usage: zyq-rumbel [--show-new-event]\n"
    "       zyq-rumbel [--show-new-event] --virtual-reader hid|ftdi [--card FILE] [--no-card]\n"
    "                  [--trace FILE]\n"
    "  --show-new-event  shows \"Start new event\" on the start page, to make an event file";

std::optional<MainOptions> parseMainOptions(const QStringList& arguments, QString* error) {
  QCommandLineParser parser;
  const QCommandLineOption virtualOption(QStringLiteral("virtual-reader"), {}, QStringLiteral("kind"));
  const QCommandLineOption cardOption(QStringLiteral("card"), {}, QStringLiteral("file"));
  const QCommandLineOption noCardOption(QStringLiteral("no-card"));
  const QCommandLineOption traceOption(QStringLiteral("trace"), {}, QStringLiteral("file"));
  const QCommandLineOption showNewEventOption(QStringLiteral("show-new-event"));
  parser.addOptions({virtualOption, cardOption, noCardOption, traceOption, showNewEventOption});
  if (!parser.parse(arguments)) {
    *error = parser.errorText();
    return std::nullopt;
  }
  if (!parser.positionalArguments().isEmpty()) {
    *error = QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first());
    return std::nullopt;
  }
  MainOptions options;
  options.showNewEvent = parser.isSet(showNewEventOption);
  if (!parser.isSet(virtualOption)) {
    if (parser.isSet(cardOption) || parser.isSet(noCardOption) || parser.isSet(traceOption)) {
      *error = QStringLiteral("--card, --no-card and --trace need --virtual-reader");
      return std::nullopt;
    }
    return options;
  }
  options.ports.virtualReader = virtualReaderKind(parser.value(virtualOption));
  if (!options.ports.virtualReader) {
    *error = QStringLiteral("unknown virtual reader \"%1\" (hid or ftdi)").arg(parser.value(virtualOption));
    return std::nullopt;
  }
  options.ports.card.cardImagePath = parser.value(cardOption);
  options.ports.card.noCard = parser.isSet(noCardOption);
  options.traceFile = parser.value(traceOption);
  return options;
}
