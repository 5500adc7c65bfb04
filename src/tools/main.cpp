// zyq-rumbel-card: reads, writes, dumps card cells and beeps, on the real reader or the virtual one.

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "os/computer_beep.h"
#include "os/language.h"
#include "os/program_options.h"
#include "reader/reader_link.h"
#include "sim/reader_options.h"
#include "sim/reader_ports.h"
#include "tools/card_commands.h"
#include "tools/doctor.h"

namespace {
// The translation context of the card tool's help and messages.
struct CardTool {
  Q_DECLARE_TR_FUNCTIONS(CardTool)
};

int fail(int code, const QString& message) {
  QTextStream(stderr) << "zyq-rumbel-card: " << message << Qt::endl;
  return code;
}
}  // namespace

int main(int argc, char* argv[]) {
  const QStringList arguments = argumentList(argc, argv);
  Translations translations(chosenLanguage(arguments));
  QCoreApplication app(argc, argv);
  translations.install();
  ProgramOptions parser(
      QStringLiteral("zyq-rumbel-card"),
      {QStringLiteral("[--reader auto|hid|ftdi|virtual-hid|virtual-ftdi] [options] COMMAND")},
      CardTool::tr("Reads and writes timing card cells. Commands:\n"
                     "  read CELL          print the cell's value (8 hexadecimal digits)\n"
                     "  write CELL VALUE   write the value, read it back and compare\n"
                     "  dump               print all 128 cells as CC VVVVVVVV\n"
                     "  beep               beep the reader (or the computer)\n"
                     "  doctor             say which reader a press would use, or why none\n"
                     "                     and the fix, with the device files' details;\n"
                     "                     opens nothing; exit 0 when a reader is usable\n"
                     "CELL runs from 00 to 7F (1 or 2 hexadecimal digits); cell 00 is\n"
                     "written only with --force. VALUE is 1 to 8 hexadecimal digits; a\n"
                     "short value gets zeros behind: write 04 5 writes 50000000.\n"
                     "--verify makes read and dump confirm each value by a second read,\n"
                     "and decide two that differ by a third, unless the reader checksums\n"
                     "its replies and the reply passes that test.\n"
                     "Options go before the command.\n"
                     "Exit status: 0 success, 1 reader or card failure, 2 usage error."));
  parser.endOptionsAtCommand();
  const QCommandLineOption traceOption =
      parser.add({QStringLiteral("trace")}, CardTool::tr("Trace the reader's bytes to stderr."));
  const QCommandLineOption forceOption =
      parser.add({QStringLiteral("force")}, CardTool::tr("Let write change cell 00, which no card "
                                                           "operation writes."));
  const QCommandLineOption verifyOption =
      parser.add({QStringLiteral("verify")},
                 CardTool::tr("Confirm each value read or dumped by a second read (and a third when they "
                              "differ)."));
  const ReaderOptions readerOptions(parser);

  if (const std::optional<int> exit = parser.parse(arguments)) return *exit;
  ReaderPortOptions options;
  if (const std::optional<QString> error = readerOptions.read(parser, &options))
    return parser.usageError(*error);
  if (parser.isSet(traceOption))
    options.trace = [](const QString& line) { QTextStream(stderr) << line << Qt::endl; };

  QString error;
  const std::unique_ptr<ReaderPorts> ports = ReaderPorts::create(options, &error);
  if (!ports) return fail(ExitFailure, error);
  VirtualCard* card = ports->virtualReader() ? &ports->virtualReader()->card() : nullptr;
  if (card) QTextStream(stderr) << "zyq-rumbel-card: " << ports->virtualDescription() << Qt::endl;
  if (parser.positionalArguments().value(0) == QLatin1String("doctor")) {
    if (parser.positionalArguments().size() > 1)
      return parser.usageError(CardTool::tr("doctor takes no arguments"));
    QTextStream out(stdout);
    if (ports->virtualReader()) return runVirtualDoctor(out);
    return runDoctor(ports->hid(), systemDoctorSources(options.serialPort), out);
  }
  // A write needs a card image it can save; reading works on a read-only one.
  const bool writes = parser.positionalArguments().value(0) == QLatin1String("write");
  if (card && writes && !card->imageSavable(&error)) return fail(ExitFailure, error);
  // The card file is this program's for the whole run, so that no other program changes it between the
  // tool's exchanges or undoes its write. Where the image cannot be saved, no lock file can be made
  // beside it either, and no program can change the card: a read goes on without the lock.
  bool held = true;
  if (card) {
    const std::optional<Phrase> refused = card->hold();
    if (refused && (writes || card->imageSavable(&error))) return fail(ExitFailure, refused->shown);
    held = !refused;
  }
  ReaderLink reader(ports->transports(), [] { playComputerBeep([] { std::fputc('\a', stderr); }); });
  if (held) reader.setClaim(ports->cardClaim());
  QTextStream out(stdout);
  CardCommands commands(reader, out, options.serialPort);
  commands.setWriteCellZero(parser.isSet(forceOption));
  commands.setConfirmedReads(parser.isSet(verifyOption));
  const CommandResult result = commands.run(parser.positionalArguments());
  if (result.exitCode == ExitUsage) return parser.usageError(result.message);
  // A card image that could not be saved or read again is the reason, not the card.
  if (card && !card->imageError().isEmpty()) return fail(ExitFailure, card->imageError());
  if (result.exitCode != ExitOk) return fail(result.exitCode, result.message);
  return ExitOk;
}
