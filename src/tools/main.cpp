// zyq-rumbel-card: reads, writes, dumps card cells and beeps, on the real reader or the virtual one.

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "journal/journal_files.h"
#include "journal/journal_writer.h"
#include "operations/press_record.h"
#include "os/computer_beep.h"
#include "os/console.h"
#include "os/language.h"
#include "os/program_options.h"
#include "os/time_of_day.h"
#include "reader/reader_link.h"
#include "sim/reader_options.h"
#include "sim/reader_ports.h"
#include "tools/board_command.h"
#include "tools/card_commands.h"
#include "tools/card_operations.h"
#include "tools/doctor.h"

namespace {
// The translation context of the card tool's help and messages.
struct CardTool {
  // Gives the struct a static tr(), so the free functions here can translate text without a
  // QObject.
  Q_DECLARE_TR_FUNCTIONS(CardTool)
};

// Returns the code it was given, so that main can print the reason and end in one return
// statement. The message goes to stderr, which leaves stdout to the command's results.
int fail(int code, const QString& message) {
  QTextStream(stderr) << "zyq-rumbel-card: " << message << Qt::endl;
  return code;
}

// The tick falls this long after the next whole second begins, as the window's clock tick does.
constexpr int TicksAfterSecondMs = 1020;

// Runs the countdown a set-unit left running, one look a second, until it gives its result.
CommandResult countDown(CardOperations& operations) {
  // Filled in by the timer's lambda, which holds it by reference. That works because this frame
  // stays alive until exec() returns.
  CommandResult result;
  QTimer ticks;
  // Qt's default coarse timer may be off by about 5%, some 50 ms on a wait of a second. That is
  // more than the 20 ms margin, so a tick could land before the new second begins.
  ticks.setTimerType(Qt::PreciseTimer);
  // Each tick works out its own wait, so a late one does not push back those that follow.
  ticks.setSingleShot(true);
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    // An empty result means the count goes on. Once a value comes, the timer is not started again
    // and exit() ends the loop below.
    if (const std::optional<CommandResult> ended = operations.tick()) {
      result = *ended;
      QCoreApplication::exit();
      return;
    }
    // The wait runs to 20 ms past the next whole second: at 300 ms into a second it is 720 ms, at
    // 999 ms it is 21 ms.
    ticks.start(TicksAfterSecondMs - currentTimeOfDay().msec());
  });
  ticks.start(TicksAfterSecondMs - currentTimeOfDay().msec());
  QCoreApplication::exec();
  return result;
}
}  // namespace

int main(int argc, char* argv[]) {
  showUtf8OnConsole();
  const QStringList arguments = argumentList(argc, argv);
  // The language is taken from the raw arguments, because the parser below can't be built before
  // its help text is translated.
  Translations translations(chosenLanguage(arguments));
  QCoreApplication app(argc, argv);
  // Must follow the application object, which translators are installed on, and precede the
  // parser: the tr() calls in its constructor run at once and would otherwise give the source
  // text.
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
                   "The window's card operations, recorded in its journal:\n"
                   "  set-unit N|start|finish|clearing\n"
                   "                     write the station setting card with this computer's\n"
                   "                     time + 4 s, count down to it, beep at zero\n"
                   "  active-mode on|off switch a unit's active mode\n"
                   "  check              print the unit log the card carries, as the export\n"
                   "  number N           write the competitor number N, clear the rest\n"
                   "  number N --keep-rest  write N, keep the cells after cell 06\n"
                   "  format             format the card\n"
                   "CELL runs from 00 to 7F (1 or 2 hexadecimal digits); cell 00 is\n"
                   "written only with --force. VALUE is 1 to 8 hexadecimal digits; a\n"
                   "short value gets zeros behind: write 04 5 writes 50000000.\n"
                   "--verify makes read and dump confirm each value by a second read,\n"
                   "and decide two that differ by a third, unless the reader checksums\n"
                   "its replies and the reply passes that test.\n"
                   "Options go before the command.\n"
                   "Exit status: 0 success, 1 reader or card failure, 2 usage error.") +
          QLatin1Char('\n') +
          CardTool::tr("The units board, from a course file and the journal (opens no reader):\n"
                       "  board [--courses FILE] [--journal DIR] [--date YYYY-MM-DD] [--reader KIND]\n"
                       "                     print every code (a number, Start, Finish, Clearing),\n"
                       "                     its set time, its punch time and its verdict, separated\n"
                       "                     by tabs, one a line, and the count line last. FILE is\n"
                       "                     IOF XML 3.0 or 2.0.3; the day is today unless --date\n"
                       "                     names one; the lines of the real readers count unless\n"
                       "                     KIND is virtual-hid or virtual-ftdi. board's options\n"
                       "                     follow it. Exit status: 0 every row ok, 1 a row that\n"
                       "                     is not, 2 usage error, 3 the course file or the journal\n"
                       "                     cannot be read."));
  // Leaves what follows the command to the command itself: --keep-rest after number N, and board's
  // own options.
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
  // Serves both the card operations and board. For board it may stand before the command, and is
  // then handed over in BoardOptionsGiven.
  const QCommandLineOption journalOption =
      parser.add({QStringLiteral("journal")},
                 CardTool::tr("Keep the preparation journal (journal-YYYY-MM-DD.csv) in DIR instead of the "
                              "application's data folder, as the window does."),
                 QStringLiteral("DIR"));
  const ReaderOptions readerOptions(parser);

  // A value means that the run ends here with that exit status; an empty one lets it go on.
  if (const std::optional<int> exit = parser.parse(arguments)) return *exit;
  ReaderPortOptions options;
  if (const std::optional<QString> error = readerOptions.read(parser, &options))
    return parser.usageError(*error);
  if (parser.isSet(traceOption))
    options.trace = [](const QString& line) { QTextStream(stderr) << line << Qt::endl; };
  // value(0) gives an empty string when there is no command, so the comparisons below need no size
  // check.
  const QString verb = parser.positionalArguments().value(0);
  const bool operation = CardOperations::isOperation(verb);
  const QString journalFolder =
      parser.isSet(journalOption) ? parser.value(journalOption) : defaultJournalFolder();
  // Tested before any reader is made, so an operation that could not be recorded never reaches the
  // card. The plain commands, such as read and dump, run without a journal folder.
  if (operation && journalFolder.isEmpty())
    return parser.usageError(
        parser.isSet(journalOption)
            ? CardTool::tr("--journal needs a folder")
            : CardTool::tr("the journal has no folder: HOME is not set to an absolute path; give one with "
                           "--journal DIR"));

  // The board opens no reader: it reads a course file and the journal.
  if (verb == QLatin1String("board")) {
    // Only what the command line really gave is filled in, so that a default reader kind is not
    // taken for a choice.
    BoardOptionsGiven given;
    if (parser.isSet(journalOption)) given.journal = parser.value(journalOption);
    if (readerOptions.readerGiven(parser)) given.reader = options.reader;
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the verb: from "board --date D" the command gets "--date D".
    const CommandResult result = BoardCommand(out, err).run(parser.positionalArguments().mid(1), given);
    if (result.exitCode == ExitUsage) return parser.usageError(result.message);
    // A result other than 0 may come without a message; its exit code is then returned with
    // nothing added on stderr.
    if (!result.message.isEmpty()) return fail(result.exitCode, result.message);
    return result.exitCode;
  }

  QString error;
  // Declared before the link that uses its transports, and so destroyed after it.
  const std::unique_ptr<ReaderPorts> ports = ReaderPorts::create(options, &error);
  if (!ports) return fail(ExitFailure, error);
  // Null on a real reader, so each use below tests it first. It points into the virtual reader
  // that ports holds.
  VirtualCard* card = ports->virtualReader() ? &ports->virtualReader()->card() : nullptr;
  if (card) QTextStream(stderr) << "zyq-rumbel-card: " << ports->virtualDescription() << Qt::endl;
  // Handled before the card is held and the link is made, since doctor opens nothing.
  if (parser.positionalArguments().value(0) == QLatin1String("doctor")) {
    if (parser.positionalArguments().size() > 1)
      return parser.usageError(CardTool::tr("doctor takes no arguments"));
    QTextStream out(stdout);
    if (ports->virtualReader()) return runVirtualDoctor(out);
    return runDoctor(ports->hid(), systemDoctorSources(options.serialPort), out);
  }
  // A write needs a card image it can save; reading works on a read-only one.
  const bool writes = verb == QLatin1String("write") || CardOperations::writes(verb);
  // Asked before the card is touched: a write to a read-only image ends here with exit status 1
  // instead of failing halfway.
  if (card && writes && !card->imageSavable(&error)) return fail(ExitFailure, error);
  // The card file is this program's for the whole run, so that no other program changes it between the
  // tool's exchanges or undoes its write. Where the image cannot be saved, no lock file can be made
  // beside it either, and no program can change the card: a read goes on without the lock.
  bool held = true;
  if (card) {
    const std::optional<Phrase> refused = card->hold();
    // A refused hold stops a write, and also a read of an image that can be saved, as another
    // program may be changing it. A dump of a read-only image goes on with held false.
    if (refused && (writes || card->imageSavable(&error))) return fail(ExitFailure, refused->shown);
    held = !refused;
  }
  // The bell character goes to stderr, so it never mixes with values piped from stdout.
  ReaderLink reader(ports->transports(), [] { playComputerBeep([] { std::fputc('\a', stderr); }); });
  // held is also true when there is no virtual card; only a refused hold leaves the link without a
  // claim.
  if (held) reader.setClaim(ports->cardClaim());
  QTextStream out(stdout);
  if (operation) {
    // Opens nothing until the press is recorded; records it before the program ends.
    JournalWriter journal(journalFolder);
    QObject::connect(&journal, &JournalWriter::failed, [](const QString& reason) {
      fail(ExitFailure, CardTool::tr("journal: %1").arg(reason));
    });
    // The lambda keeps references to the journal and the reader, both declared earlier and so
    // still alive. The reader's name is asked for at the outcome, because no reader is open before
    // the press.
    CardOperations operations(reader, out, [&](const CardOutcome& outcome) {
      recordPress(journal, outcome, ports->recordName(reader.openedReader()));
    });
    CommandResult result = operations.run(parser.positionalArguments());
    // While a set-unit is counting, the result of run() is not yet the final one; the countdown's
    // result replaces it.
    if (operations.counting()) result = countDown(operations);
    // The wait comes before the events are processed; the other way round, a failure reported
    // during the wait could go untold.
    journal.waitForQueued();
    QCoreApplication::processEvents();  // a line that could not be recorded is told
    if (result.exitCode == ExitUsage) return parser.usageError(result.message);
    // Looked at even when the operation succeeded: a write that the card took but the image file
    // did not ends with exit status 1.
    if (card && !card->imageError().isEmpty()) return fail(ExitFailure, card->imageError());
    if (result.exitCode != ExitOk) return fail(result.exitCode, result.message);
    return ExitOk;
  }
  CardCommands commands(reader, out, options.serialPort);
  // --force and --verify act on the plain commands alone; the card operations have returned by
  // now.
  commands.setWriteCellZero(parser.isSet(forceOption));
  commands.setConfirmedReads(parser.isSet(verifyOption));
  const CommandResult result = commands.run(parser.positionalArguments());
  if (result.exitCode == ExitUsage) return parser.usageError(result.message);
  // A card image that could not be saved or read again is the reason, not the card.
  if (card && !card->imageError().isEmpty()) return fail(ExitFailure, card->imageError());
  if (result.exitCode != ExitOk) return fail(result.exitCode, result.message);
  return ExitOk;
}
