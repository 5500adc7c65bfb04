/*
 * Declares the options, parses the arguments, then checks them against one another while filling
 * *options. The first problem found ends the work with an exit code, so *options may be half
 * filled and counts only when nullopt comes back. The order carries meaning: the reader kind is
 * settled before the card options are read, and the card paths and the journal folder are known
 * before the trace file is compared with them.
 */
#include "app/command_line.h"

#include <QCoreApplication>

#include "journal/journal_entry.h"
#include "journal/journal_files.h"
#include "os/file_status.h"
#include "os/program_options.h"
#include "sim/reader_options.h"

namespace {
// The translation context of the program's help and usage errors.
struct CommandLine {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// A name whose bytes were not valid UTF-8 came in with them replaced: it names some other file.
bool lostBytes(const QString& name) {
  // A name that really contains U+FFFD is refused too, since it cannot be told from a damaged one
  // here.
  return name.contains(QChar::ReplacementCharacter);
}
}  // namespace

// options must point to an object, as it is written without a test. It is still untouched when
// parse() ends the run.
std::optional<int> parseMainOptions(const QStringList& arguments, MainOptions* options) {
  ProgramOptions parser(
      QStringLiteral("zyq-rumbel"),
      {QStringLiteral("[--serial-port PORT] [--trace FILE] [--show-new-event] [--journal DIR] [--courses FILE]"),
       QStringLiteral("--virtual-reader hid|ftdi [--card FILE] [--no-card] [--trace FILE] [--fault FAULT]... "
                      "[--show-new-event] [--journal DIR]"),
       QStringLiteral("--trainer [--virtual-reader hid|ftdi] [--card FILE] [--competitor-card FILE] ..."),
       QStringLiteral("--reader auto|hid|ftdi|virtual-hid|virtual-ftdi [options]")},
      CommandLine::tr("The touch-screen station and card utility. Without options it uses the real USB "
                     "readers:\nthe HID reader 2047:0301 first, otherwise the first FTDI serial port."));
  const QCommandLineOption virtualOption = parser.add(
      {QStringLiteral("virtual-reader")},
      CommandLine::tr("Use the virtual reader, hid or ftdi, instead of the real ones (training, tests)."),
      QStringLiteral("KIND"));
  const QCommandLineOption traceOption = parser.add(
      {QStringLiteral("trace")}, CommandLine::tr("Write every byte exchanged with the reader to FILE."),
      QStringLiteral("FILE"));
  const QCommandLineOption showNewEventOption = parser.add(
      {QStringLiteral("show-new-event")},
      CommandLine::tr("Show the start page's hidden \"Start new event\" entry, to make an event file."));
  const QCommandLineOption journalOption = parser.add(
      {QStringLiteral("journal")},
      CommandLine::tr("Keep the preparation journal (journal-YYYY-MM-DD.csv) in DIR instead of the "
                     "application's data folder."),
      QStringLiteral("DIR"));
  const QCommandLineOption trainerOption = parser.add(
      {QStringLiteral("trainer")},
      CommandLine::tr("Show the trainer beside the main window: two cards, the card on the virtual reader and "
                     "five virtual units to touch it to (the virtual HID reader unless --virtual-reader ftdi)."));
  const QCommandLineOption competitorCardOption = parser.add(
      {QStringLiteral("competitor-card")},
      CommandLine::tr("Keep the trainer's competitor card in FILE (as --card keeps the service card)."),
      QStringLiteral("FILE"));
  const QCommandLineOption coursesOption = parser.add(
      {QStringLiteral("courses")},
      CommandLine::tr("Import the courses of FILE (IOF XML 3.0 or 2.0.3) at start, for the courses page and the "
                      "units board."),
      QStringLiteral("FILE"));
  // Built before parse(): --card, --reader and the like are not added above, and the parser has to
  // know an option by the time it reads the arguments.
  const ReaderOptions readerOptions(parser);

  if (const std::optional<int> exit = parser.parse(arguments)) return exit;
  if (!parser.positionalArguments().isEmpty())
    return parser.usageError(
        CommandLine::tr("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
  // Stays empty unless --virtual-reader or --trainer settles the kind.
  std::optional<ReaderKind> chosen;
  if (parser.isSet(virtualOption)) {
    if (readerOptions.readerGiven(parser))
      return parser.usageError(CommandLine::tr("--reader and --virtual-reader both choose the reader: give one"));
    // --virtual-reader hid is --reader virtual-hid.
    chosen = readerKindNamed(QStringLiteral("virtual-") + parser.value(virtualOption));
    // The prefix keeps the real readers out of reach of this option: "ftdi" is looked up as
    // "virtual-ftdi", never as "ftdi".
    if (!chosen)
      return parser.usageError(
          CommandLine::tr("unknown virtual reader \"%1\" (hid or ftdi)").arg(parser.value(virtualOption)));
  }
  options->trainer = parser.isSet(trainerOption);
  // The trainer never runs on a real reader: without a reader chosen it has the virtual HID reader.
  if (options->trainer && !chosen) chosen = ReaderKind::VirtualHid;
  // Fills options->ports, whose reader kind and card path the checks below use, so none of those
  // can move above this call.
  if (const std::optional<QString> error = readerOptions.read(parser, &options->ports, chosen))
    return parser.usageError(*error);
  // Tests the kind that read() left in ports rather than chosen, so the rule holds whichever
  // option decided it.
  if (options->trainer && !readerKindEntry(options->ports.reader).virtualReader)
    return parser.usageError(CommandLine::tr("--trainer needs a virtual reader (virtual-hid or virtual-ftdi)"));
  if (parser.isSet(competitorCardOption) && !options->trainer)
    return parser.usageError(CommandLine::tr("--competitor-card needs --trainer"));
  const QString competitorCard = parser.value(competitorCardOption);
  // value() is empty both for an option left out and for one given as "", and only isSet() tells
  // them apart. The same pair of tests serves --trace, --courses and --journal below.
  if (parser.isSet(competitorCardOption) && competitorCard.isEmpty())
    return parser.usageError(CommandLine::tr("--competitor-card needs a file name"));
  // With one file for both, saving one card would replace the other. sameFile() is asked instead
  // of comparing the strings, because one file can be spelt in several ways, such as card.bin and
  // ./card.bin. An empty path stands for no file and is not compared.
  if (!competitorCard.isEmpty() && !options->ports.card.cardImagePath.isEmpty() &&
      sameFile(competitorCard, options->ports.card.cardImagePath))
    return parser.usageError(CommandLine::tr("the two cards cannot share the file %1").arg(competitorCard));
  options->ports.card.competitorCardImagePath = competitorCard;
  options->traceFile = parser.value(traceOption);
  if (parser.isSet(traceOption) && options->traceFile.isEmpty())
    return parser.usageError(CommandLine::tr("--trace needs a file name"));
  // The trace is written under this name, so a damaged one would create or overwrite a file the
  // user never named.
  if (lostBytes(options->traceFile))
    return parser.usageError(
        CommandLine::tr("the trace file name %1 is not valid UTF-8").arg(options->traceFile));
  // Either card path may be empty. With a trace t, a card a and no competitor card, only t and a
  // are compared.
  for (const QString& card : {options->ports.card.cardImagePath, competitorCard}) {
    if (!options->traceFile.isEmpty() && !card.isEmpty() && sameFile(options->traceFile, card))
      return parser.usageError(
          CommandLine::tr("the trace file %1 is the card image %2: the trace would overwrite the card")
              .arg(options->traceFile, card));
  }
  options->showNewEvent = parser.isSet(showNewEventOption);
  options->coursesFile = parser.value(coursesOption);
  if (parser.isSet(coursesOption) && options->coursesFile.isEmpty())
    return parser.usageError(CommandLine::tr("--courses needs a file name"));
  // The default is asked for only when --journal is absent: an empty name given with the option is
  // refused below, not quietly replaced by the default folder.
  options->journalFolder = parser.isSet(journalOption) ? parser.value(journalOption) : defaultJournalFolder();
  if (parser.isSet(journalOption) && options->journalFolder.isEmpty())
    return parser.usageError(CommandLine::tr("--journal needs a folder"));
  // After the check above, an empty folder can only have come from defaultJournalFolder(), which
  // is why the message speaks of HOME.
  if (options->journalFolder.isEmpty())
    return parser.usageError(
        CommandLine::tr("the journal has no folder: HOME is not set to an absolute path; give one with "
                        "--journal DIR"));
  // Covers the default folder as well as one given with --journal.
  if (lostBytes(options->journalFolder))
    return parser.usageError(
        CommandLine::tr("the journal folder name %1 is not valid UTF-8").arg(options->journalFolder));
  // Needs the final journal folder, so it comes after both ways of choosing one.
  if (!options->traceFile.isEmpty() && isJournalDayFile(options->traceFile, options->journalFolder))
    return parser.usageError(
        CommandLine::tr("the trace file %1 is a day's file of the journal: the trace would overwrite it")
            .arg(options->traceFile));
  return std::nullopt;
}
