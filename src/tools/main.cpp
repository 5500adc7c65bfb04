// zyq-rumbel-card: reads, writes, dumps card cells and beeps, on the real reader or the virtual one.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "platform/computer_beep.h"
#include "reader/reader_link.h"
#include "sim/reader_ports.h"
#include "tools/card_commands.h"

namespace {
int fail(int code, const QString& message) {
  QTextStream(stderr) << "zyq-rumbel-card: " << message << Qt::endl;
  return code;
}
}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Reads and writes timing card cells.\n"
                     "Commands: read CELL | write CELL VALUE | dump | beep"));
  parser.addHelpOption();
  const QCommandLineOption readerOption(
      QStringLiteral("reader"), QStringLiteral("auto (the real reader), virtual-hid or virtual-ftdi."),
      QStringLiteral("kind"), QStringLiteral("auto"));
  const QCommandLineOption cardOption(QStringLiteral("card"),
                                      QStringLiteral("Card image file of the virtual reader."),
                                      QStringLiteral("file"));
  const QCommandLineOption noCardOption(QStringLiteral("no-card"),
                                        QStringLiteral("No card on the virtual reader."));
  const QCommandLineOption traceOption(QStringLiteral("trace"),
                                       QStringLiteral("Trace the reader's bytes to stderr."));
  const QCommandLineOption faultOption(
      QStringLiteral("fault"),
      QStringLiteral("Reader fault on the virtual reader, repeatable: %1. N counts the command frames sent, "
                     "from 1; beeps do not count.")
          .arg(QLatin1String(ReaderFaultForms)),
      QStringLiteral("spec"));
  parser.addOptions({readerOption, cardOption, noCardOption, traceOption, faultOption});
  parser.addPositionalArgument(QStringLiteral("command"),
                               QStringLiteral("read, write, dump or beep, with its arguments."));

  if (!parser.parse(app.arguments())) return fail(ExitUsage, parser.errorText());
  if (parser.isSet(QStringLiteral("help"))) {
    QTextStream(stdout) << parser.helpText();
    return ExitOk;
  }

  ReaderPortOptions options;
  const QString readerName = parser.value(readerOption);
  if (readerName != QLatin1String("auto")) {
    options.virtualReader = readerName.startsWith(QLatin1String("virtual-"))
                                ? virtualReaderKind(readerName.mid(int(qstrlen("virtual-"))))
                                : std::nullopt;
    if (!options.virtualReader)
      return fail(ExitUsage, QStringLiteral("unknown reader \"%1\"").arg(readerName));
  } else if (parser.isSet(cardOption) || parser.isSet(noCardOption)) {
    return fail(ExitUsage, QStringLiteral("--card and --no-card need a virtual reader"));
  }
  if (parser.isSet(faultOption) && !options.virtualReader)
    return fail(ExitUsage, QStringLiteral("--fault needs a virtual reader"));
  QString faultError;
  const auto faults = parseReaderFaults(parser.values(faultOption), &faultError);
  if (!faults) return fail(ExitUsage, faultError);
  options.faults = *faults;
  options.card.cardImagePath = parser.value(cardOption);
  options.card.noCard = parser.isSet(noCardOption);
  if (parser.isSet(traceOption))
    options.trace = [](const QString& line) { QTextStream(stderr) << line << Qt::endl; };

  QString error;
  const std::unique_ptr<ReaderPorts> ports = ReaderPorts::create(options, &error);
  if (!ports) return fail(ExitCardFailure, error);
  if (ports->virtualReader())
    QTextStream(stderr) << "zyq-rumbel-card: " << ports->virtualDescription() << Qt::endl;
  ReaderLink reader(ports->hid(), ports->d2xx(), [] { playComputerBeep([] { std::fputc('\a', stderr); }); });
  QTextStream out(stdout);
  CardCommands commands(reader, out);
  const CommandResult result = commands.run(parser.positionalArguments());
  if (result.exitCode != ExitOk) return fail(result.exitCode, result.message);
  return ExitOk;
}
