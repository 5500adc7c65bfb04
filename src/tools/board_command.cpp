/*
 * Turns the words after "board" into a printed units board and an exit status. The options are
 * first collected into a map, then checked and completed with the options given before the
 * command, today's date and the default journal folder. Only after that are the course file and
 * the journal read, so a usage error is reported before either is opened. Rows and the count line
 * go to `out_`, the note about missing courses goes to `err_`, and error messages travel back in
 * the CommandResult.
 */
#include "tools/board_command.h"

#include <QDate>
#include <QDir>
#include <limits>
#include <map>

#include "board/unit_board.h"
#include "event/course_import.h"
#include "journal/journal_files.h"
#include "journal/journal_reader.h"
#include "os/time_of_day.h"

namespace {
const QString CoursesOption = QStringLiteral("--courses");
const QString JournalOption = QStringLiteral("--journal");
const QString DateOption = QStringLiteral("--date");
const QString ReaderOption = QStringLiteral("--reader");

CommandResult usage(const QString& message) {
  return {ExitUsage, message};
}

// The options after "board", each with its value ("--date 2026-05-02" or "--date=2026-05-02"); the
// usage error when one is unknown, lacks its value or is given twice.
std::optional<QString> boardOptions(const QStringList& arguments, std::map<QString, QString>* values) {
  const QStringList names{CoursesOption, JournalOption, DateOption, ReaderOption};
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    // Without an equals sign the section is the whole argument, so both spellings give the same
    // name.
    const QString name = arguments[i].section(QLatin1Char('='), 0, 0);
    if (!names.contains(name))
      return arguments[i].startsWith(QLatin1Char('-'))
                 ? QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.")
                       .arg(name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1))
                 : BoardCommand::tr(
                       "board takes --courses FILE, --journal DIR, --date YYYY-MM-DD and "
                       "--reader KIND, not \"%1\"")
                       .arg(arguments[i]);
    // The name is stored only at the end of a pass, so finding it here means an earlier argument
    // set it, in either spelling.
    if (values->count(name))
      return QCoreApplication::translate("ProgramOptions", "%1 is given more than once").arg(name);
    QString value;
    if (arguments[i].contains(QLatin1Char('='))) {
      // Takes everything after the first equals sign, so "--courses=a=b" gives "a=b"; "--courses="
      // gives an empty value, which is left to the caller to judge.
      value = arguments[i].section(QLatin1Char('='), 1);
    } else if (i + 1 < arguments.size()) {
      // Steps the loop index too, otherwise the value would be examined as the next option.
      value = arguments[++i];
    } else {
      return QCoreApplication::translate("QCommandLineParser", "Missing value after '%1'.").arg(name);
    }
    // Catches a forgotten value: in "--courses --date 2026-05-02", "--date" would otherwise become
    // the file name. Only the four known names are refused, so a value such as "-x" passes.
    if (names.contains(value.section(QLatin1Char('='), 0, 0)))
      return QCoreApplication::translate("ProgramOptions", "%1 needs a value, not the option %2")
          .arg(name, value.section(QLatin1Char('='), 0, 0));
    (*values)[name] = value;
  }
  return std::nullopt;
}
}  // namespace

CommandResult BoardCommand::run(const QStringList& arguments, const BoardOptionsGiven& given) {
  std::map<QString, QString> values;
  if (const std::optional<QString> error = boardOptions(arguments, &values)) return usage(*error);
  const auto value = [&values](const QString& name) -> std::optional<QString> {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional<QString>(found->second);
  };
  const QString twice = QCoreApplication::translate("ProgramOptions", "%1 is given more than once");
  // boardOptions sees only the words after the command, so a repeat across the two places has to
  // be caught here.
  if (given.journal && value(JournalOption)) return usage(twice.arg(JournalOption));
  if (given.reader && value(ReaderOption)) return usage(twice.arg(ReaderOption));

  const std::optional<QString> courseFile = value(CoursesOption);
  if (courseFile && courseFile->isEmpty()) return usage(tr("--courses needs a file name"));
  QDate day = currentDateTime().date();
  if (const std::optional<QString> date = value(DateOption)) {
    // A day that is not in the calendar, such as 2026-02-30, also gives an invalid date.
    day = QDate::fromString(*date, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) return usage(tr("--date takes a day as YYYY-MM-DD, not \"%1\"").arg(*date));
  }
  ReaderKind reader = given.reader.value_or(ReaderKind::Auto);
  if (const std::optional<QString> named = value(ReaderOption)) {
    const std::optional<ReaderKind> kind = readerKindNamed(*named);
    if (!kind)
      return usage(QCoreApplication::translate("ReaderOptions", "unknown reader \"%1\" (%2)")
                       .arg(*named, readerKindNames().join(QLatin1String(", "))));
    reader = *kind;
  }
  // At most one of the two is set by now. An empty folder name still counts as given: it does not
  // fall back to the default and is refused below.
  const std::optional<QString> journalGiven = given.journal ? given.journal : value(JournalOption);
  const QString folder = journalGiven.value_or(defaultJournalFolder());
  if (folder.isEmpty())
    return usage(journalGiven ? QCoreApplication::translate("CardTool", "--journal needs a folder")
                              : QCoreApplication::translate(
                                    "CardTool",
                                    "the journal has no folder: HOME is not set to an absolute path; give "
                                    "one with --journal DIR"));

  // Stays default-constructed without --courses; the board is built all the same.
  CourseImport courses;
  if (courseFile) {
    courses = importCourses(*courseFile);
    if (courses.refused()) return {ExitUnreadable, courses.refusal.shown};
  }
  // The whole day: a setting early in the morning still counts at the finish.
  const JournalDay journal =
      readJournal(QDir(folder).filePath(journalFileName(day)), std::numeric_limits<int>::max());
  if (!journal.error.isEmpty()) return {ExitUnreadable, journal.error};

  const BoardReaders readers =
      readerKindEntry(reader).virtualReader ? BoardReaders::Virtual : BoardReaders::Real;
  const UnitBoard board = buildUnitBoard(courses.courses, journal.lines, readers);
  if (board.withoutCourses) err_ << "zyq-rumbel-card: " << boardWithoutCoursesNote().shown << Qt::endl;
  // Starts true, so a board with no rows exits with ExitOk.
  bool allOk = true;
  for (const BoardRow& row : board.rows) {
    out_ << boardCodeText(row.code) << '\t' << row.setTime << '\t' << row.punchTime << '\t'
         << boardVerdictWords(row.verdict).shown << '\n';
    // Remembers a bad verdict without leaving the loop, so the remaining rows are still printed.
    allOk = allOk && row.verdict == BoardVerdict::Ok;
  }
  // Qt::endl also flushes the rows above, which end in a plain newline.
  out_ << boardCountLine(board).shown << Qt::endl;
  // The message stays empty even on ExitFailure, because the printed rows already show which
  // verdicts were not ok.
  return {allOk ? ExitOk : ExitFailure, {}};
}
