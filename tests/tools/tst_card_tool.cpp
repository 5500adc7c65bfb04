// The card tool end to end against the virtual readers: what it prints, what it sends, what the card holds;
// and its commands run in the test itself where the count of beeps matters.

#include <sys/stat.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "board/journal_descriptions.h"
#include "fakes/fake_ports.h"
#include "fakes/injected_clocks.h"
#include "os/time_of_day.h"
#include "reader/reader_link.h"
#include "sim/pty_ftdi_reader.h"
#include "sim/reader_fault.h"
#include "sim/reader_responder.h"
#include "sim/virtual_card.h"
#include "sim/virtual_reader.h"
#include "tools/card_commands.h"
#include "tools/card_operations.h"
#include "tools/doctor.h"

namespace {
// A HID report traces as 64 bytes: the read request takes 7 (3F, a 05 that equals the count of
// bytes from FD to FE, and those five), so 57 zeros fill it up. A write request takes 11, and its
// row therefore spells out 53 zeros instead of using this constant.
const QString Zeros57 = QStringLiteral(" 00").repeated(57);

// A course file in IOF XML 3.0 of one course per entry of `courses`, each control's code as given.
QByteArray courseFileOf(const QList<QStringList>& courses) {
  // The fixed head and tail make the result non-empty even for an empty `courses`, so a test that
  // checks `write(...) > 0` passes in the rows without courses as well. Those rows write the file
  // but never name it in their options.
  QByteArray xml =
      "<?xml version=\"1.0\"?>\n<CourseData xmlns=\"http://www.orienteering.org/datastandard/3.0\" "
      "iofVersion=\"3.0\"><Event><Name>E</Name></Event><RaceCourseData>";
  for (const QStringList& controls : courses) {
    xml += "<Course><Name>C</Name><CourseControl type=\"Start\"><Control>S1</Control></CourseControl>";
    // The code goes in unescaped, so a row must not use characters that mean something in XML,
    // such as & or <. Letters are fine: the code "A1" in the board test is passed on as it stands.
    for (const QString& control : controls)
      xml += "<CourseControl><Control>" + control.toUtf8() + "</Control></CourseControl>";
    xml += "<CourseControl type=\"Finish\"><Control>F1</Control></CourseControl></Course>";
  }
  return xml + "</RaceCourseData></CourseData>";
}

// Units 31 and 32 set and a card punched at 31 only, checked; unit 33 set and checked on the virtual
// reader.
const QStringList SetAndChecked{"10:00:00.100|control|31|10:00:04", "10:00:10.100|control|32|10:00:14",
                                "10:05:00.000|check||||31 10:04:30",
                                "10:06:00.000|control|33|10:06:04|||virtual-hid",
                                "10:07:00.000|check||||33 10:06:40|virtual-hid"};
// Every unit of a course of 31 set and punched, within the 5 s.
const QStringList AllSet{"09:00:00.000|start||09:00:04", "09:01:00.000|finish||09:01:04",
                         "09:02:00.000|clearing||09:02:04", "09:03:00.000|control|31|09:03:04",
                         "09:10:00.000|check||||Start 09:09:00; 31 09:09:30; Finish 09:10:04"};
}  // namespace

// Two kinds of test share this class. Most start the built program through tool() and judge its
// exit status, stdout, stderr and the card image; the others build CardCommands, CardOperations or
// runDoctor in this process, where clocks, devices and beep counters can be injected. One object
// serves the whole run, so the temporary folder is shared, and init() puts the card image back
// before each data row.
class TestCardTool : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  // Empty until the first init() has run. Qt Test calls a function's _data slot before init() for
  // its rows, so a data slot that runs first would still see the empty string here.
  QString cardFile;

  // What one run of the program left behind. `out` is kept byte for byte, since scripts read it;
  // `err` is cut into lines without the empty ones, so that traces and messages can be picked out.
  // An exit code of -1 means that the program did not start or did not finish.
  struct Run {
    int exitCode;
    QString out;
    QStringList err;
  };

  // Runs the program named by the CARD_TOOL macro and blocks until it ends. No event loop of this
  // thread runs meanwhile, so whatever answers the program during the run has to work without one.
  Run tool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(CARD_TOOL), arguments);
    // With its standard input closed, a program that tried to read from it would get end of file
    // at once instead of waiting until the time runs out.
    process.closeWriteChannel();
    // After 60 s without an end the run is reported as -1, which no test expects, so a hang fails
    // as a wrong exit code. The QProcess destructor then kills the program, so that it does not
    // outlive the test.
    if (!process.waitForFinished(60000)) return {-1, {}, {"did not finish"}};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts)};
  }

  // Line N of the image is cell N, so callers index by cell: `value(0x7E)` is cell 7E. An image
  // that cannot be opened gives an empty list, and `value()` then returns an empty string, which
  // fails the comparison rather than reading past the end.
  QStringList cardLines() {
    QFile file(cardFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
  }

  // The card image every test starts with: cell N holds 010203NN.
  void writeCard() {
    cardFile = dir.filePath(QStringLiteral("card.txt"));
    // The file object is local, so it is flushed and closed when the function returns, before a
    // program started afterwards reads the image. Truncate drops what the test before left in the
    // file.
    QFile file(cardFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The number is written as hexadecimal and loses its leading zero, so it is padded back to 8
    // digits: cell 7E is 0x01020300 + 0x7E = 0x0102037E, printed as "102037E" and stored as
    // "0102037E". A different value in each cell lets a read from the wrong cell show up.
    for (int cell = 0; cell < 128; ++cell)
      file.write(QByteArray::number(0x01020300 + cell, 16).toUpper().rightJustified(8, '0') + '\n');
  }

  // With --trace the program writes bytes sent as lines starting with > and bytes received as
  // lines starting with <, on stderr among its messages. The first character alone tells them
  // apart, so a message must not start with either sign.
  static bool isTraceLine(const QString& line) { return line.startsWith('>') || line.startsWith('<'); }
  // Takes the list by value: removing lines here leaves the caller's Run whole. Together with
  // messageLines() it splits stderr in two without losing a line, which lets one run be checked
  // for both.
  static QStringList traceLines(QStringList err) {
    err.removeIf([](const QString& line) { return !isTraceLine(line); });
    return err;
  }
  static QStringList messageLines(QStringList err) {
    err.removeIf(isTraceLine);
    return err;
  }

 private slots:
  // Qt Test calls this before every data row, so a cell written by one row is not seen by the
  // next.
  void init() { writeCard(); }

  // Both rows expect the same five-byte request, FD to FE, in different wrapping. On HID it
  // follows 3F and its length, 05, and is filled up with zeros to 64 bytes; on FTDI it goes out
  // bare with a single 00 after it.
  void readTracesTheExactBytes_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("written");
    QTest::newRow("HID") << "virtual-hid"
                         << "> 3F 05 FD 01 04 05 FE" + Zeros57;
    QTest::newRow("FTDI") << "virtual-ftdi"
                          << "> FD 01 04 05 FE 00";
  }
  void readTracesTheExactBytes() {
    QFETCH(QString, reader);
    QFETCH(QString, written);
    // The cell is given as "4", one digit, and goes out as 04. Options come before the command,
    // because the program refuses them after it.
    const Run run = tool({"--reader", reader, "--card", cardFile, "--trace", "read", "4"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QString("01020304\n"));
    const QStringList trace = traceLines(run.err);
    // A plain read is one exchange: one line sent and one received. A repeated read or an extra
    // request on opening the reader would raise the count and fail here, before the lines are
    // indexed.
    QCOMPARE(trace.size(), 2);
    QCOMPARE(trace[0], written);
    QVERIFY2(trace[1].startsWith("< "), qPrintable(trace[1]));
    // The note that a virtual reader stands in goes to stderr. The exact comparison of stdout
    // above shows that it does not mix with the value.
    QVERIFY(run.err.join('\n').contains("virtual"));
  }

  void writeIsReadBackAndKeptOnTheCard_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("written");
    QTest::newRow("HID") << "virtual-hid"
                         << "> 3F 09 FD 02 7E 80 00 00 00 FF FE" + QStringLiteral(" 00").repeated(53);
    QTest::newRow("FTDI") << "virtual-ftdi"
                          << "> FD 02 7E 80 00 00 00 FF FE 00";
  }
  // The value "8" is filled up with zeros on the right, not on the left: it becomes 80 00 00 00 in
  // the request and 80000000 in the image. The neighbouring cell 7D is compared too, so a write
  // that lands one cell off or spills over is noticed.
  void writeIsReadBackAndKeptOnTheCard() {
    QFETCH(QString, reader);
    QFETCH(QString, written);
    const Run run = tool({"--reader", reader, "--card", cardFile, "--trace", "write", "7E", "8"});
    QCOMPARE(run.exitCode, 0);
    // Compares the first traced line alone, the write request itself, and so leaves open how many
    // exchanges follow it.
    QCOMPARE(traceLines(run.err).value(0), written);
    QCOMPARE(cardLines().value(0x7E), QString("80000000"));
    QCOMPARE(cardLines().value(0x7D), QString("0102037D"));
  }

  void dumpPrintsEveryCell() {
    const Run run = tool({"--reader", "virtual-ftdi", "--card", cardFile, "dump"});
    QCOMPARE(run.exitCode, 0);
    // Each line is the cell in two hexadecimal digits, a space and the value. The count of 128
    // with the first and last lines pins the range 00 to 7F.
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 128);
    QCOMPARE(lines.first(), QString("00 01020300"));
    QCOMPARE(lines.last(), QString("7F 0102037F"));
  }

  // The rows for failures(), which stands further down. Each must end with exit status 1, nothing
  // on stdout and a message as the last line on stderr. The number after @ counts exchanges from
  // 1, so late@1 and unplug@1 strike a dump on its first cell, before it has a line to print.
  void failures_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("read without card") << QStringList{"--reader", "virtual-hid", "--no-card", "read", "04"};
    QTest::newRow("write without card")
        << QStringList{"--reader", "virtual-ftdi", "--no-card", "write", "04", "1"};
    QTest::newRow("dump without card") << QStringList{"--reader", "virtual-ftdi", "--no-card", "dump"};
    QTest::newRow("dump, first reply late")
        << QStringList{"--reader", "virtual-ftdi", "--fault", "late@1", "dump"};
    QTest::newRow("dump, reader unplugged")
        << QStringList{"--reader", "virtual-hid", "--fault", "unplug@1", "dump"};
  }

  // The board of a day's journal file and a course file: the rows and the count line on stdout, the
  // exit status 0 only when every row is ok. JOURNAL and COURSES in the options are the folder and the
  // file.
  void boardFollowsTheJournal_data() {
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<QList<QStringList>>("courses");  // none: no --courses
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    // Names the day outright, because the journal below is written for BoardTestDay; a board of
    // the current day would look for another file.
    const QStringList onTheDay{"board", "--journal", "JOURNAL", "--date", BoardTestDay};
    // 32 and 33 are in two courses each, yet the board has one row for each code. A1 gets no row
    // at all: with Start, Finish and Clearing the three numbers make the 6 rows counted below.
    const QList<QStringList> courses{{"31", "32"}, {"32", "33"}, {"33", "A1"}};
    // 31 is set at 10:00:04 and read at 10:04:30, so it is ok; 32 was set but is not on the
    // checked card. Unit 33 was handled on the virtual reader, so its lines do not count here.
    // Clearing has no check, hence "1 of 5" beside "2 of 6". Rows that are not ok make the exit
    // status 1.
    QTest::newRow("31 ok, 32 set, the rest not")
        << SetAndChecked << courses << onTheDay + QStringList{"--courses", "COURSES"} << 1
        << "Start\t\t\tnot set\n31\t10:00:04\t10:04:30\tok\n"
           "32\t10:00:14\t\tset, not checked\n33\t\t\tnot set\nFinish\t\t\tnot set\n"
           "Clearing\t\t\tnot set\nset 2 of 6, checked 1 of 5, 0 red\n";
    // The same journal seen from the other side: with a virtual reader chosen, only the lines
    // marked virtual-hid count, so 33 is ok while 31 and 32 are not set. The row also covers the
    // form --courses=FILE and a --reader given after the command.
    QTest::newRow("the virtual reader's lines")
        << SetAndChecked << courses << onTheDay + QStringList{"--courses=COURSES", "--reader", "virtual-hid"}
        << 1
        << "Start\t\t\tnot set\n31\t\t\tnot set\n32\t\t\tnot set\n33\t10:06:04\t10:06:40\tok\n"
           "Finish\t\t\tnot set\nClearing\t\t\tnot set\nset 1 of 6, checked 1 of 5, 0 red\n";
    // The journal lines are marked virtual-hid, yet --reader virtual-ftdi shows them: for the
    // board either virtual kind selects the virtual lines. Without courses the rows are Start,
    // Finish, Clearing and the one code in those lines, 33, which gives "1 of 4" and "1 of 3".
    QTest::newRow("--reader before the command")
        << SetAndChecked << QList<QStringList>{} << QStringList{"--reader", "virtual-ftdi"} + onTheDay << 1
        << "Start\t\t\tnot set\n33\t10:06:04\t10:06:40\tok\nFinish\t\t\tnot set\n"
           "Clearing\t\t\tnot set\nset 1 of 4, checked 1 of 3, 0 red\n";
    // The row that must end with exit status 0. Clearing is ok once it is set, with its check
    // column empty, and is left out of "3 of 3". Finish reads 09:10:04 on a check made at
    // 09:10:00, 4 s ahead, which is still accepted.
    QTest::newRow("every row ok") << AllSet << QList<QStringList>{{"31"}}
                                  << onTheDay + QStringList{"--courses", "COURSES"} << 0
                                  << "Start\t09:00:04\t09:09:00\tok\n31\t09:03:04\t09:09:30\tok\n"
                                     "Finish\t09:01:04\t09:10:04\tok\nClearing\t09:02:04\t\tok\n"
                                     "set 4 of 4, checked 3 of 3, 0 red\n";
    // The first four lines of AllSet are kept and the check is replaced: 31 reads 09:10:30 at
    // 09:10:00, 30 s ahead and so red. A red row still counts as checked, 3 of 3, but the exit
    // status becomes 1. --journal stands before the command here and the other options after it.
    QTest::newRow("a clock ahead")
        << QStringList{AllSet.mid(0, 4) +
                       QStringList{"09:10:00.000|check||||Start 09:09:00; 31 09:10:30; Finish 09:10:04"}}
        << QList<QStringList>{{"31"}}
        << QStringList{"--journal", "JOURNAL", "board", "--courses", "COURSES", "--date", BoardTestDay} << 1
        << "Start\t09:00:04\t09:09:00\tok\n31\t09:03:04\t09:10:30\tclock ahead\n"
           "Finish\t09:01:04\t09:10:04\tok\nClearing\t09:02:04\t\tok\n"
           "set 4 of 4, checked 3 of 3, 1 red\n";
    // The journal file holds the day before the one asked for, so nothing counts as set or
    // checked. The rows still come from the course file.
    QTest::newRow("another day") << AllSet << QList<QStringList>{{"31"}}
                                 << QStringList{"board",   "--journal", "JOURNAL",   "--courses",
                                                "COURSES", "--date",    "2026-05-03"}
                                 << 1
                                 << "Start\t\t\tnot set\n31\t\t\tnot set\nFinish\t\t\tnot set\n"
                                    "Clearing\t\t\tnot set\nset 0 of 4, checked 0 of 3, 0 red\n";
  }
  void boardFollowsTheJournal() {
    QFETCH(QStringList, journal);
    QFETCH(QList<QStringList>, courses);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QTemporaryDir folder;
    // The name comes from journalFileName(), so the program has to look for the day's file under
    // the same name.
    QFile day(folder.filePath(journalFileName(QDate::fromString(BoardTestDay, Qt::ISODate))));
    QVERIFY(day.open(QIODevice::WriteOnly) && day.write(journalFileOf(journal)) > 0);
    // Closing writes the buffered lines out; without it the program, a separate process, could
    // find the file empty.
    day.close();
    QFile courseFile(folder.filePath("courses.xml"));
    QVERIFY(courseFile.open(QIODevice::WriteOnly) && courseFile.write(courseFileOf(courses)) > 0);
    courseFile.close();
    // Replaces the word wherever it stands in an option, which is what makes "--courses=COURSES"
    // work. The match is case-sensitive, so the option names --journal and --courses stay as they
    // are.
    options.replaceInStrings("JOURNAL", folder.path()).replaceInStrings("COURSES", courseFile.fileName());
    const Run run = tool(options);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
    const QString note =
        "zyq-rumbel-card: no courses imported: the board shows every code set or checked today";
    // The whole of stderr is compared: the note and nothing else without courses, and not a single
    // line with them.
    QCOMPARE(run.err, courses.isEmpty() ? QStringList{note} : QStringList());
  }

  // What the board cannot read is named with the reason (exit 3); a usage error says what was wrong
  // (exit 2). Nothing is printed on stdout. JOURNAL is a folder with a day's file, DAYFOLDER one whose
  // day's file is a folder, BAD a course file with a wrong root.
  void boardRefusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");  // after "zyq-rumbel-card: "
    const QString day = BoardTestDay;
    QTest::newRow("course file missing")
        << QStringList{"board", "--journal", "JOURNAL", "--courses", "JOURNAL/none.xml"} << 3
        << "Courses not imported from JOURNAL/none.xml: there is no such file";
    QTest::newRow("not course data") << QStringList{"board", "--journal", "JOURNAL", "--courses", "BAD"} << 3
                                     << "Courses not imported from BAD: it is not course data (its first "
                                        "element is ResultList, not CourseData)";
    // The test makes a folder under the name of the day's file, so something is there but cannot
    // be read as a file. That must be an error, not an empty journal.
    QTest::newRow("day's file unreadable")
        << QStringList{"board", "--journal", "DAYFOLDER", "--date", day} << 3
        << "cannot read DAYFOLDER/journal-2026-05-02.csv: not a regular file";
    QTest::newRow("bad date") << QStringList{"board", "--date", "2.5.2026"} << 2
                              << "--date takes a day as YYYY-MM-DD, not \"2.5.2026\"";
    QTest::newRow("unknown reader") << QStringList{"board", "--reader", "usb"} << 2
                                    << "unknown reader \"usb\" (auto, hid, ftdi, virtual-hid, virtual-ftdi)";
    // This wording and that of "value missing" below come from Qt's command line parser; the other
    // messages are the program's own.
    QTest::newRow("unknown option") << QStringList{"board", "--csv"} << 2 << "Unknown option 'csv'.";
    QTest::newRow("argument") << QStringList{"board", "today"} << 2
                              << "board takes --courses FILE, --journal DIR, --date YYYY-MM-DD and --reader "
                                 "KIND, not \"today\"";
    QTest::newRow("option twice") << QStringList{"board", "--date", day, "--date", day} << 2
                                  << "--date is given more than once";
    QTest::newRow("journal before and after")
        << QStringList{"--journal", "JOURNAL", "board", "--journal", "JOURNAL"} << 2
        << "--journal is given more than once";
    // A forgotten value would otherwise make --date the name of the course file and leave the day
    // as a stray argument, so a value that looks like an option is refused.
    QTest::newRow("value forgotten") << QStringList{"board", "--courses", "--date", day} << 2
                                     << "--courses needs a value, not the option --date";
    QTest::newRow("value missing") << QStringList{"board", "--courses"} << 2
                                   << "Missing value after '--courses'.";
    QTest::newRow("empty file name") << QStringList{"board", "--courses="} << 2
                                     << "--courses needs a file name";
    QTest::newRow("empty folder") << QStringList{"board", "--journal", ""} << 2 << "--journal needs a folder";
  }
  void boardRefusals() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QFile bad(folder.filePath("bad.xml"));
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("<ResultList/>") > 0);
    bad.close();
    const QString dayFolder = folder.filePath("days");
    // mkpath creates the last part as a folder too, so the journal file's name is taken by a
    // folder.
    QVERIFY(QDir().mkpath(dayFolder + "/journal-2026-05-02.csv"));
    // Used for the arguments and for the expected message alike, since the messages repeat the
    // paths. It takes the text by value and returns the changed copy.
    const auto placed = [&](QString text) {
      return text.replace("DAYFOLDER", dayFolder)
          .replace("JOURNAL", folder.path())
          .replace("BAD", bad.fileName());
    };
    for (QString& argument : arguments) argument = placed(argument);
    const Run run = tool(arguments);
    message = placed(message);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QString());
    // The message is the last line on stderr. When stderr is empty the index is -1, and `value()`
    // returns an empty string instead of failing an assertion, so the comparison reports the
    // missing message.
    QCOMPARE(run.err.value(run.err.size() - 1), "zyq-rumbel-card: " + message);
  }

  // A usage error is refused before the reader is opened: exit 2, nothing is sent, the card keeps its
  // cells, and the message names what was wrong. CARD in the arguments is the card image.
  void refusedBeforeAnythingIsSent_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");  // after "zyq-rumbel-card: "
    // The name may point into a temporary, as in the set-unit loop below: QTest::newRow() makes
    // its own copy of it.
    const auto refused = [](const char* name, const QStringList& arguments, const QString& message) {
      QTest::newRow(name) << arguments << message;
    };
    // These rows use a virtual reader that would work, with --trace on, so an exchange that
    // slipped through before the refusal would show up in the trace.
    const QStringList onReader{"--reader", "virtual-ftdi", "--card", "CARD", "--trace"};
    const QString notACell = "cell \"%1\" is not a card cell: 1 or 2 hexadecimal digits, 00 to 7F";
    const QString notAValue = "value \"%1\" is not 1 to 8 hexadecimal digits";
    const QString virtualOnly = "--card, --no-card and --fault need the virtual reader";
    const QString oneCommand =
        "expected one command: read CELL | write CELL VALUE | dump | beep | doctor | set-unit N | "
        "active-mode on|off | check | number N | format | board";
    // "80" is two proper digits but one past the last cell, 7F. The next rows cover the other ways
    // to miss: far past the end, a digit that is not hexadecimal, and three digits.
    refused("read past the card", onReader + QStringList{"read", "80"}, notACell.arg("80"));
    refused("write past the card", onReader + QStringList{"write", "ff", "1"}, notACell.arg("ff"));
    refused("cell not hexadecimal", onReader + QStringList{"read", "0g"}, notACell.arg("0g"));
    refused("cell too long", onReader + QStringList{"read", "123"}, notACell.arg("123"));
    // "0" is taken as cell 00, so the short spelling does not get round the need for --force.
    // forceWritesCellZero() covers the write that is let through.
    refused("write cell 00", onReader + QStringList{"write", "0", "1"},
            "cell 00 is never written by the card operations; add --force to write it");
    // A value that starts with a dash has to reach the check of values as typed. Were it read as
    // an option, the message would speak of an unknown option instead.
    refused("negative value", onReader + QStringList{"write", "04", "-5"}, notAValue.arg("-5"));
    refused("value like an option", onReader + QStringList{"write", "04", "--5"}, notAValue.arg("--5"));
    refused("value too long", onReader + QStringList{"write", "04", "123456789"}, notAValue.arg("123456789"));
    refused("unknown command", onReader + QStringList{"erase"}, oneCommand);
    refused("missing value", onReader + QStringList{"write", "04"}, oneCommand);
    refused("option after the command", onReader + QStringList{"read", "04", "--no-card"},
            "options go before the command (--no-card)");
    // The bytes kept run from 0 to 8: with all 9 of them the reply would be whole and the fault
    // would do nothing, so 9 is refused.
    refused("cut that keeps a whole reply", onReader + QStringList{"--fault", "cut@1:9", "read", "04"},
            "bad --fault \"cut@1:9\": a reply frame has at most 9 bytes, so K runs from 0 to 8");
    refused("bad fault", onReader + QStringList{"--fault", "cut@1", "read", "04"},
            QString("bad --fault \"cut@1\" (one of %1)").arg(ReaderFaultForms));
    refused("unknown reader", {"--reader", "serial", "--card", "CARD", "dump"},
            "unknown reader \"serial\" (auto, hid, ftdi, virtual-hid, virtual-ftdi)");
    // No --reader is given here, and the default is not a virtual one. The card image and the
    // faults have no meaning for a real reader, so they are refused instead of being ignored.
    refused("card on the real reader", {"--card", "CARD", "dump"}, virtualOnly);
    refused("fault on the real reader", {"--fault", "drop@1", "dump"}, virtualOnly);
    refused("unknown option", {"--fast", "dump"}, "Unknown option 'fast'.");
    // The card operations refuse what the window refuses, with its words.
    const QString controlNumber = "Control %1 refused: a control number is 1 to 255, but not 240, 241 or 243";
    // 240, 241 and 243 are the codes of finish, start and clearing; 0 and 256 lie just outside the
    // range. The last number does not fit in 32 bits: it must be refused with its digits as typed,
    // not wrapped round to some other number.
    for (const QString unit : {"0", "240", "241", "243", "256", "123456789012"})
      refused(qPrintable("set-unit " + unit), onReader + QStringList{"set-unit", unit},
              controlNumber.arg(unit));
    // One above the highest number allowed, so the limit itself is tested.
    refused("number above the highest", onReader + QStringList{"number", "10240000"},
            "Write 10240000 refused: a card holds a number from 0 to 10239999");
    refused("set-unit of no unit", onReader + QStringList{"set-unit", "x1"},
            "unit \"x1\" is not a unit number, start, finish or clearing");
    refused("number with another choice", onReader + QStringList{"number", "12", "--clear"},
            "number takes a competitor number (digits) and, to keep the rest of the card, --keep-rest");
    refused("active mode neither on nor off", onReader + QStringList{"active-mode", "1"},
            "active-mode takes on or off, not \"1\"");
  }
  void refusedBeforeAnythingIsSent() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QStringList before = cardLines();
    // The pattern is anchored, so an argument becomes the path only when it is exactly CARD.
    arguments.replaceInStrings(QRegularExpression("^CARD$"), cardFile);
    const Run run = tool(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    // The last line on stderr, so lines printed before the refusal do not matter.
    QCOMPARE(run.err.value(run.err.size() - 1), "zyq-rumbel-card: " + message);
    QCOMPARE(traceLines(run.err), QStringList());
    QCOMPARE(cardLines(), before);
  }

  void forceWritesCellZero() {
    // Six digits are filled up with zeros on the right, as in every write: C0FFEE becomes
    // C0FFEE00. The line printed has the form of a dump line, cell and value.
    const Run run = tool({"--reader", "virtual-hid", "--card", cardFile, "--force", "write", "00", "C0FFEE"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QString("00 C0FFEE00\n"));
    QCOMPARE(cardLines().value(0), QString("C0FFEE00"));
  }

  // A read prints a value only when all its bytes came.
  void readUnderFaults_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    // Positions in a reply count from 0: the code is byte 1, the cell byte 2, the value bytes 3 to
    // 6, and two more bytes end it. A cut keeps that many bytes: 3 ends after the cell, 6 lacks
    // the last value byte, and 7 has the whole value but not the end, which a plain read accepts.
    for (const char* reader : {"virtual-hid", "virtual-ftdi"}) {
      QTest::addRow("%s, cut after the cell", reader) << reader << "cut@1:3" << 1 << "";
      QTest::addRow("%s, cut before the last value byte", reader) << reader << "cut@1:6" << 1 << "";
      QTest::addRow("%s, cut after the value", reader) << reader << "cut@1:7" << 0 << "01020305\n";
      QTest::addRow("%s, dropped", reader) << reader << "drop@1" << 1 << "";
      QTest::addRow("%s, no card", reader) << reader << "no-card@1" << 1 << "";
      // Byte 1 is the reply's code. With it changed the reply does not answer this request, so no
      // value is printed although all its bytes came.
      QTest::addRow("%s, code flipped", reader) << reader << "flip@1:1" << 1 << "";
      // A delay of this size must not be taken for a missing reply: the value is still printed and
      // the exit status is 0.
      QTest::addRow("%s, latency", reader) << reader << "latency=20" << 0 << "01020305\n";
    }
  }
  void readUnderFaults() {
    QFETCH(QString, reader);
    QFETCH(QString, fault);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    const Run run = tool({"--reader", reader, "--card", cardFile, "--fault", fault, "read", "05"});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
  }
  // --verify: a value is taken from one read only when the reader checksums its replies and the reply
  // passes that test; otherwise a second read confirms it and a third decides between two.
  void verifiedReads_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("error");  // the last line on stderr, when it fails
    for (const char* reader : {"virtual-hid", "virtual-ftdi"}) {
      // A flip inverts the byte: byte 4 is the second of the value, 02, and becomes FD, so
      // 01020304 is printed as 01FD0304 with exit status 0. This is what a read without --verify
      // lets through, and the row below is the same fault with it.
      QTest::addRow("%s, a flipped value byte without --verify", reader)
          << reader << QStringList{"--fault", "flip@1:4"} << "read" << 0 << "01FD0304\n"
          << "";
      // The first reply fails the checksum test, so its value is not taken from one read. The
      // reads after it carry no fault and agree on 01020304, which outvotes the first.
      QTest::addRow("%s, a flipped value byte", reader)
          << reader << QStringList{"--fault", "flip@1:4", "--verify"} << "read" << 0 << "01020304\n"
          << "";
      // Each of the three reads has a different value byte inverted: 02 to FD, 03 to FC, 04 to FB.
      // No two agree, so there is no value to choose; the message lists all three and nothing is
      // printed on stdout.
      QTest::addRow("%s, three different values", reader)
          << reader
          << QStringList{"--fault", "flip@1:4", "--fault", "flip@2:5", "--fault", "flip@3:6", "--verify"}
          << "read" << 1 << ""
          << "zyq-rumbel-card: cell 04 read three different values (01FD0304, 0102FC04, 010203FB)";
      // The second reply ends after the cell, so there is nothing to confirm the doubtful first
      // value with. The read fails instead of falling back on that value.
      QTest::addRow("%s, no value on the confirming read", reader)
          << reader << QStringList{"--fault", "flip@1:4", "--fault", "cut@2:3", "--verify"} << "read" << 1
          << ""
          << "zyq-rumbel-card: cell 04 could not be read (no card on the reader, or no whole reply)";
      // The third reply of the dump, for cell 02, is the one changed. The expected output stays
      // empty in the dump rows because verifiedReads() compares them with the card image.
      QTest::addRow("%s, dump with a flipped value byte", reader)
          << reader << QStringList{"--fault", "flip@3:6", "--verify"} << "dump" << 0 << ""
          << "";
      // With another checksum even sound replies fail the test, so no cell may be taken from one
      // read. The dump must still succeed, and a value byte changed on the way, in exchange 60,
      // must still be outvoted.
      QTest::addRow("%s, dump from a reader with another checksum", reader)
          << reader << QStringList{"--fault", "other-checksum", "--fault", "flip@60:5", "--verify"} << "dump"
          << 0 << ""
          << "";
    }
  }
  void verifiedReads() {
    QFETCH(QString, reader);
    QFETCH(QStringList, options);
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, error);
    // The options are placed before the command, the one order the program accepts.
    const QStringList arguments = QStringList{"--reader", reader, "--card", cardFile} + options +
                                  (command == "read" ? QStringList{"read", "04"} : QStringList{"dump"});
    const QStringList card = cardLines();
    const Run run = tool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // A run that succeeds may leave other lines on stderr, such as the note on the virtual reader,
    // so the last line is compared for failures alone.
    if (exitCode != 0) QCOMPARE(run.err.value(run.err.size() - 1), error);
    if (command == "read") {
      QCOMPARE(run.out, out);
      return;
    }
    // The dump is the card, cell for cell.
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // The sizes are compared first: the loop indexes both lists and would run past the end of a
    // short dump.
    QCOMPARE(lines.size(), card.size());
    for (int cell = 0; cell < card.size(); ++cell)
      QCOMPARE(lines[cell], QString::number(cell, 16).rightJustified(2, '0').toUpper() + ' ' + card[cell]);
  }

  // Its rows are in failures_data(), above the board tests; Qt Test pairs the two by name.
  void failures() {
    QFETCH(QStringList, arguments);
    const QStringList before = cardLines();
    const Run run = tool(arguments);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    // Checked before `last()`, which may not be called on an empty list.
    QVERIFY(!run.err.isEmpty());
    QVERIFY2(run.err.last().startsWith("zyq-rumbel-card: "), qPrintable(run.err.last()));
    QCOMPARE(cardLines(), before);
  }

  // A reader on a port that is not an FTDI one: the real serial code opens the pseudo-terminal given.
  void serialPortServesAsTheFtdiReader() {
    VirtualCard card;
    QString error;
    QVERIFY2(card.useImage(cardFile, &error), qPrintable(error));
    // The responder is built on the card and the pseudo-terminal on the responder, so the order of
    // these declarations matters: the locals are destroyed in reverse, and the terminal goes
    // first.
    ReaderResponder responder(card);
    const std::unique_ptr<PtyFtdiReader> pty = PtyFtdiReader::create(responder, &error);
    QVERIFY2(pty, qPrintable(error));
    const QStringList port{"--serial-port", pty->devicePath()};

    // The test thread is blocked in tool() while the program talks to the terminal, so the replies
    // have to come from outside this thread's event loop.
    const Run write = tool(port + QStringList{"--trace", "write", "7E", "8"});
    QCOMPARE(write.exitCode, 0);
    QCOMPARE(traceLines(write.err).value(0), QString("> FD 02 7E 80 00 00 00 FF FE 00"));
    // Read from the image file, not from `card`: the write has to travel through the terminal to
    // the card and on to disk.
    QCOMPARE(cardLines().value(0x7E), QString("80000000"));
    // A second process on the same terminal: the reader must go on serving after the first program
    // has closed the port.
    const Run read = tool(port + QStringList{"read", "7D"});
    QCOMPARE(read.exitCode, 0);
    QCOMPARE(read.out, QString("0102037D\n"));
  }

  // The port is named with the system's reason. Tests run as root, who may open any device file, so the
  // reasons here are a missing device and a file that is not a terminal.
  void serialPortThatCannotBeOpenedIsNamed_data() {
    QTest::addColumn<QString>("port");
    // An errno value. The test turns it into words with qt_error_string(), so the expected text is
    // that of the system it runs on.
    QTest::addColumn<int>("error");
    QTest::newRow("missing") << dir.filePath("no-such-tty") << ENOENT;
    QTest::newRow("plain file") << cardFile << ENOTTY;
  }
  void serialPortThatCannotBeOpenedIsNamed() {
    QFETCH(QString, port);
    QFETCH(int, error);
    const Run run = tool({"--serial-port", port, "read", "04"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    // Here it is the first line on stderr that is compared. It names both searches, HID and the
    // serial port, so a wrong port is not hidden behind a general "no reader".
    QCOMPARE(run.err.value(0), QString("zyq-rumbel-card: no reader found: no HID reader, and serial port %1 "
                                       "could not be opened (%2)")
                                   .arg(port, qt_error_string(error)));
  }

  // Without a reader every command fails and says why; beep still sounds the computer. A HID reader that
  // is there but does not open is named, not taken for no reader.
  void withoutAReaderEachCommandSaysWhy_data() {
    QTest::addColumn<bool>("hidFound");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    for (const char* command : {"read 04", "write 04 1", "dump", "beep"}) {
      QTest::addRow("%s, no reader", command) << false << command << "no reader found";
      QTest::addRow("%s, HID reader that does not open", command)
          << true << command << "the HID reader virtual:locked-reader was found but could not be opened";
    }
  }
  void withoutAReaderEachCommandSaysWhy() {
    QFETCH(bool, hidFound);
    QFETCH(QString, command);
    QFETCH(QString, message);
    QString error;
    const auto virtualReader = VirtualReader::create(VirtualReader::Kind::Hid, {}, &error);
    QVERIFY2(virtualReader, qPrintable(error));
    std::vector<VirtualHidDevice> devices;
    // The last field, false, makes a device that is listed but does not open. This is the case
    // that has to be named, not reported as no reader.
    if (hidFound) devices.push_back({"virtual:locked-reader", HidReaderVendorId, HidReaderProductId, false});
    // Replaces the list of devices, so without `hidFound` it becomes empty and the virtual reader
    // created above is no longer found.
    virtualReader->hidPort().setDevices(devices);
    int computerBeeps = 0;
    ReaderLink link(virtualReader->hidPort(), virtualReader->d2xx(), [&computerBeeps] { ++computerBeeps; });
    QString printed;
    QTextStream out(&printed);
    CardCommands commands(link, out);
    const CommandResult result = commands.run(command.split(' '));
    QCOMPARE(result.exitCode, int(ExitFailure));
    QCOMPARE(result.message, message);
    QCOMPARE(printed, QString());
    // Beep fails like the other commands, yet the computer sounds once; the others stay silent.
    QCOMPARE(computerBeeps, command == "beep" ? 1 : 0);
    // Nothing may reach the card's side. Without this check, a command that talked to the reader
    // and failed afterwards would pass as well.
    QCOMPARE(virtualReader->responder().exchangeCount(), 0);
  }

  // The doctor as a process on this machine, which has no USB: no reader (exit 1) unless the virtual
  // reader stands in (exit 0). It opens nothing: no byte is traced, the card keeps its cells.
  void doctorSaysWhatAPressWouldUse_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("status");
    QTest::newRow("real readers") << QStringList() << 1 << "Reader: No reader found";
    QTest::newRow("serial port that is not there")
        << QStringList{"--serial-port", dir.filePath("no-such-tty")} << 1 << "Reader: No reader found";
    // /dev/null can be opened, so opening alone is not enough to count as a reader: the file must
    // also be a terminal.
    QTest::newRow("serial port that is no terminal")
        << QStringList{"--serial-port", "/dev/null"} << 1 << "Reader: No reader found";
    QTest::newRow("virtual HID") << QStringList{"--reader", "virtual-hid", "--card", cardFile} << 0
                                 << "Reader: virtual reader";
    QTest::newRow("virtual FTDI") << QStringList{"--reader", "virtual-ftdi", "--card", cardFile} << 0
                                  << "Reader: virtual reader";
  }
  void doctorSaysWhatAPressWouldUse() {
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, status);
    const QStringList before = cardLines();
    const Run run = tool(options + QStringList{"--trace", "doctor"});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out.section('\n', 0, 0), status);
    QCOMPARE(traceLines(run.err), QStringList());
    QCOMPARE(cardLines(), before);
    // With no reader the report must also say what to do about it.
    if (exitCode == 1) QVERIFY2(run.out.contains("Fix: plug the reader in"), qPrintable(run.out));
  }

  // A pseudo-terminal given with --serial-port is a serial reader root may open; nothing is sent to it.
  void doctorFindsTheSerialPortGiven() {
    VirtualCard card;
    ReaderResponder responder(card);
    QString error;
    const std::unique_ptr<PtyFtdiReader> pty = PtyFtdiReader::create(responder, &error);
    QVERIFY2(pty, qPrintable(error));
    const Run run = tool({"--serial-port", pty->devicePath(), "doctor"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.section('\n', 0, 0), "Reader: serial reader " + pty->devicePath());
    QVERIFY2(run.out.contains(pty->devicePath() + ": owner "), qPrintable(run.out));
    // The doctor finds the port and reports it as usable without a single exchange, so running it
    // does not disturb a card on the reader.
    QCOMPARE(responder.exchangeCount(), 0);
  }

  // The doctor's verdict and details on injected devices and access rights: root may open anything, so
  // "not allowed" comes from the injected check. The device files are plain files of mode 0640.
  void doctorTellsWhatIsWrong_data() {
    QTest::addColumn<bool>("hidFound");
    QTest::addColumn<bool>("ftdiPort");
    // Zero means allowed; otherwise it is an errno value, whose text must appear in the report.
    QTest::addColumn<int>("accessError");    // what the check says of every device file
    QTest::addColumn<int>("terminalError");  // what the terminal check says of the serial port
    QTest::addColumn<bool>("ruleInstalled");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");  // %1: the folder of the device files; %owner: their details
    const QString user = currentUserName();
    QTest::newRow("HID usable")
        << true << false << 0 << 0 << true << 0
        << QStringList{"Reader: HID reader\n", "  %1/hidraw0: %owner this user may open it\n",
                       "udev rule 60-zyq-rumbel.rules: installed as %1/rules/60-zyq-rumbel.rules"};
    QTest::newRow("HID not allowed") << true << false << EACCES << 0 << false << 1
                                     << QStringList{
                                            "Reader: HID reader found, but this user may not open it",
                                            "Fix: install the package's udev rule 60-zyq-rumbel.rules",
                                            "  %1/hidraw0: %owner this user may NOT open it (" +
                                                qt_error_string(EACCES) + ")\n",
                                            "udev rule 60-zyq-rumbel.rules: not installed"};
    // The 1 ms comes from the file sys/ttyUSB0/latency_timer, which the test fills with "1". The
    // missing udev rule does not spoil the verdict for a serial reader.
    QTest::newRow("serial usable") << false << true << 0 << 0 << false << 0
                                   << QStringList{
                                          "Reader: serial reader %1/ttyUSB0\n",
                                          "  %1/ttyUSB0: %owner this user may open it; latency timer 1 ms"};
    // Both checks fail here, and the refusal of access must win: a port the user may not open is
    // still reported as a reader, with the group to join. In the second string `arg(user)` fills
    // %1 at once, so the folder does not land there.
    QTest::newRow("serial not allowed")
        << false << true << EACCES << ENOTTY << true << 1
        << QStringList{"Reader: serial reader %1/ttyUSB0 found, but this user may not open it",
                       QString("Fix: sudo adduser %1 dialout, then log out and in again").arg(user),
                       "this user may NOT open it (" + qt_error_string(EACCES) + "); latency timer 1 ms"};
    // The user may open the file, but it is no terminal, so it does not count as a reader. It is
    // still listed with the reason.
    QTest::newRow("serial port that is no terminal")
        << false << true << 0 << ENOTTY << true << 1
        << QStringList{"Reader: No reader found",
                       "  %1/ttyUSB0: %owner not a serial port (" + qt_error_string(ENOTTY) + ")"};
    QTest::newRow("nothing") << false << false << 0 << 0 << true << 1
                             << QStringList{"Reader: No reader found", "HID readers (2047:0301):\n  none",
                                            "FTDI serial ports (USB vendor 0403):\n  none",
                                            "User " + user + ", groups of this login: "};
  }
  void doctorTellsWhatIsWrong() {
    QFETCH(bool, hidFound);
    QFETCH(bool, ftdiPort);
    QFETCH(int, accessError);
    QFETCH(int, terminalError);
    QFETCH(bool, ruleInstalled);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QTemporaryDir devices;
    const QString folder = devices.path();
    for (const char* name :
         {"hidraw0", "ttyUSB0", "sys/ttyUSB0/latency_timer", "rules/60-zyq-rumbel.rules"}) {
      // Without its file the rule is missing from both places searched, which is what "not
      // installed" needs.
      if (!ruleInstalled && QString(name).startsWith("rules")) continue;
      QVERIFY(QDir(folder).mkpath(QFileInfo(devices.filePath(name)).path()));
      QFile file(devices.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("1\n");
      // The mode is set explicitly, because the one given on creation depends on the umask and the
      // report is compared with "mode 0640" exactly.
      QVERIFY(::chmod(qPrintable(file.fileName()), 0640) == 0);
    }
    const QFileInfo node(devices.filePath("hidraw0"));
    // Taken from hidraw0 but used for ttyUSB0 as well: this process created both, with the same
    // mode. The trailing space belongs to the text, which is why "%owner " is replaced together
    // with its space.
    const QString owner = QString("owner %1, group %2, mode 0640; ").arg(node.owner(), node.group());
    FakeHidPort hid;
    if (hidFound) hid.devices = {hidReader(qPrintable(folder + "/hidraw0"))};
    DoctorSources sources;
    if (ftdiPort) sources.ftdiPorts = {folder + "/ttyUSB0"};
    sources.access = [&](const QString&) { return accessError; };
    sources.terminal = [&](const QString&) { return terminalError; };
    // The first path never exists, so a rule that is found shows that the search goes on to the
    // next place.
    sources.udevRules = {folder + "/no-rules/60-zyq-rumbel.rules", folder + "/rules/60-zyq-rumbel.rules"};
    sources.usbSerialSysfs = folder + "/sys";
    QString printed;
    QTextStream out(&printed);
    QCOMPARE(runDoctor(hid, sources, out), exitCode);
    // The loop copies each line because `replace()` changes it in place.
    for (QString line : lines)
      QVERIFY2(printed.contains(line.replace("%1", folder).replace("%owner ", owner)), qPrintable(printed));
    // No device is left open after the doctor has finished.
    QCOMPARE(hid.openDevices, 0);
  }

  // HID devices that hidapi cannot list (under Wine) are named in the status and in the list; the serial
  // reader still serves.
  void doctorNamesHidReadersThatCannotBeListed() {
    // The list of devices stays empty, and enumerateError() gives the reason. That is what sets
    // "cannot be listed" apart from "none".
    struct UnlistedHidPort : FakeHidPort {
      std::string enumerateError() override { return "resolve DLL functions: not found"; }
    } hid;
    QTemporaryDir devices;
    QFile port(devices.filePath("ttyUSB0"));
    QVERIFY(port.open(QIODevice::WriteOnly));
    DoctorSources sources;
    sources.ftdiPorts = {port.fileName()};
    sources.access = [](const QString&) { return 0; };
    sources.terminal = [](const QString&) { return 0; };
    QString printed;
    QTextStream out(&printed);
    // A failed listing of HID devices does not change the exit status while a serial reader is
    // usable.
    QCOMPARE(runDoctor(hid, sources, out), int(ExitOk));
    QVERIFY2(printed.startsWith("Reader: serial reader " + port.fileName() +
                                "; HID readers cannot be listed: resolve DLL functions: not found\n"),
             qPrintable(printed));
    QVERIFY2(
        printed.contains("HID readers (2047:0301):\n  cannot be listed: resolve DLL functions: not found\n"),
        qPrintable(printed));
  }

  // What a person reads comes in Russian with --language ru, from every source of it: the commands, the
  // doctor and the reader status, the virtual reader's description, the card image and the fault option.
  void humanMessagesInRussian_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("onStdout");
    QTest::addColumn<QStringList>("lines");  // each printed as a whole line
    // Built from `dir`, which exists from the start, so the path is right even when this function
    // is the first or the only one run.
    const QString card = dir.filePath("card.txt");
    QTest::newRow("cell past the card")
        << QStringList{"--reader", "virtual-ftdi", "--card", card, "read", "80"} << false
        << QStringList{
               "zyq-rumbel-card: «80» — не ячейка чипа: нужны 1 или 2 шестнадцатеричные цифры, от 00 до 7F"};
    QTest::newRow("unknown command")
        << QStringList{"--reader", "virtual-hid", "erase"} << false
        << QStringList{
               "zyq-rumbel-card: нужна одна команда: read CELL | write CELL VALUE | dump | beep | doctor | "
               "set-unit N | active-mode on|off | check | number N | format | board"};
    QTest::newRow("read without card")
        << QStringList{"--reader", "virtual-hid", "--no-card", "read", "04"} << false
        << QStringList{
               "zyq-rumbel-card: виртуальный HID-считыватель, без чипа (настоящий чип не читается и не "
               "пишется)",
               "zyq-rumbel-card: ячейка 04 не прочитана (на считывателе нет чипа или ответ пришёл не "
               "целиком)"};
    // The temporary folder itself is given as the image: it exists but is no regular file, so it
    // must be refused rather than started as a new card.
    QTest::newRow("card image that is a folder")
        << QStringList{"--reader", "virtual-ftdi", "--card", dir.path(), "read", "04"} << false
        << QStringList{"zyq-rumbel-card: образ чипа " + dir.path() + " не читается: это не обычный файл"};
    QTest::newRow("cut that keeps a whole reply")
        << QStringList{"--reader", "virtual-hid", "--fault", "cut@1:9", "read", "04"} << false
        << QStringList{
               "zyq-rumbel-card: неверный --fault «cut@1:9»: в кадре ответа не больше 9 байт, поэтому K "
               "— от 0 до 8"};
    QTest::newRow("doctor, no reader")
        << QStringList{"doctor"} << true
        << QStringList{"Считыватель: Считыватель не найден",
                       "Что сделать: подключите его к USB (HID-считыватель 2047:0301 или FTDI USB-serial)",
                       "HID-считыватели (2047:0301):", "  нет",
                       "Последовательные порты FTDI (USB-производитель 0403):"};
    QTest::newRow("doctor, virtual reader") << QStringList{"--reader", "virtual-ftdi", "--no-card", "doctor"}
                                            << true << QStringList{"Считыватель: виртуальный считыватель"};
  }
  void humanMessagesInRussian() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, onStdout);
    QFETCH(QStringList, lines);
    const Run run = tool(QStringList{"--language", "ru"} + arguments);
    const QStringList printed = onStdout ? run.out.split('\n') : run.err;
    // The expected lines need to be among those printed, whole and in any order. The other lines
    // are not looked at; the next test compares stderr in full.
    for (const QString& line : lines)
      QVERIFY2(printed.contains(line), qPrintable(line + "\nnot among:\n" + printed.join('\n')));
  }

  // What scripts and other programs read is the same in either language, byte for byte: the exit status,
  // the values and cells on stdout, the reader trace, and the card image left behind. What a person reads
  // beside them on stderr is in Russian, every line as the translation words it.
  void machineOutputIsTheSameInEveryLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("russian");  // the lines on stderr other than the trace, with --language ru
    const QString card = dir.filePath("card.txt");
    // The description names the image by its file name without the folder, so these texts can be
    // constants although the temporary folder changes from run to run.
    const QString onHid =
        "zyq-rumbel-card: виртуальный HID-считыватель, чип card.txt (настоящий чип не "
        "читается и не пишется)";
    const QString onFtdi =
        "zyq-rumbel-card: виртуальный FTDI-считыватель, чип card.txt (настоящий чип не "
        "читается и не пишется)";
    QTest::newRow("read, HID") << QStringList{"--reader", "virtual-hid", "--card", card,
                                              "--trace",  "read",        "4"}
                               << QStringList{onHid};
    QTest::newRow("write, FTDI") << QStringList{"--reader", "virtual-ftdi", "--card", card,
                                                "--trace",  "write",        "7E",     "8"}
                                 << QStringList{onFtdi};
    QTest::newRow("write cell 00") << QStringList{"--reader", "virtual-hid", "--card", card,
                                                  "--force",  "write",       "00",     "C0FFEE"}
                                   << QStringList{onHid};
    QTest::newRow("dump") << QStringList{"--reader", "virtual-ftdi", "--card", card, "dump"}
                          << QStringList{onFtdi};
    QTest::newRow("read, reply cut short")
        << QStringList{"--reader", "virtual-hid", "--card", card, "--trace",
                       "--fault",  "cut@1:6",     "read",   "05"}
        << QStringList{onHid,
                       "zyq-rumbel-card: ячейка 05 не прочитана (на считывателе нет чипа или ответ пришёл не "
                       "целиком)"};
    // A dump reads from cell 00 on, so exchange 3 is cell 02, the one the message names. The cells
    // printed before that must be the same in both languages too.
    QTest::newRow("dump, reader unplugged")
        << QStringList{"--reader", "virtual-ftdi", "--card", card, "--trace", "--fault", "unplug@3", "dump"}
        << QStringList{onFtdi,
                       "zyq-rumbel-card: ячейка 02 не прочитана (чип убран или ответ пришёл не целиком)"};
    QTest::newRow("version") << QStringList{"--version"} << QStringList{};
  }
  void machineOutputIsTheSameInEveryLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, russian);
    const Run english = tool(QStringList{"--language", "en"} + arguments);
    const QStringList englishCard = cardLines();
    // The second run has to start from the same card. Otherwise a Russian run that wrote nothing
    // would find the English run's cells in place and pass.
    writeCard();
    const Run ru = tool(QStringList{"--language", "ru"} + arguments);
    QCOMPARE(ru.exitCode, english.exitCode);
    QCOMPARE(ru.out, english.out);
    QCOMPARE(traceLines(ru.err), traceLines(english.err));
    QCOMPARE(cardLines(), englishCard);
    // Every remaining line is compared, in order, so a message left in English or an extra one
    // fails.
    QCOMPARE(messageLines(ru.err), russian);
  }

  // The HID reader beeps itself; the FTDI reader cannot, so the computer beeps.
  void setUnitCountsDownToTheTimeWritten_data();
  void setUnitCountsDownToTheTimeWritten();

  void beepSucceedsWithAnyReader_data() {
    // `kind` and `reader` name the same reader twice: the number for the one built in this
    // process, the text for the program's option.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("readerBeeps");
    QTest::addColumn<int>("computerBeeps");
    QTest::newRow("HID") << int(VirtualReader::Kind::Hid) << "virtual-hid" << 1 << 0;
    QTest::newRow("FTDI") << int(VirtualReader::Kind::Ftdi) << "virtual-ftdi" << 0 << 1;
  }
  void beepSucceedsWithAnyReader() {
    QFETCH(int, kind);
    QFETCH(QString, reader);
    QFETCH(int, readerBeeps);
    QFETCH(int, computerBeeps);
    // The program shows that beep succeeds without a card, but not who beeped. The second half
    // repeats it in this process, where the reader's beeps and the computer's are counted apart.
    QCOMPARE(tool({"--reader", reader, "--no-card", "beep"}).exitCode, 0);

    QString error;
    const auto virtualReader =
        VirtualReader::create(VirtualReader::Kind(kind), {QString(), true, {}}, &error);
    QVERIFY2(virtualReader, qPrintable(error));
    int computer = 0;
    ReaderLink link(virtualReader->hidPort(), virtualReader->d2xx(), [&computer] { ++computer; });
    QString printed;
    QTextStream out(&printed);
    CardCommands commands(link, out);
    QCOMPARE(commands.run({"beep"}).exitCode, int(ExitOk));
    QCOMPARE(virtualReader->beepCount(), readerBeeps);
    QCOMPARE(computer, computerBeeps);
  }
};

// set-unit's countdown, looked at on each tick with the clocks set by the test: the time written, one
// line a second, the beep and the end at zero; a failure at zero when the time of day was stepped.
void TestCardTool::setUnitCountsDownToTheTimeWritten_data() {
  QTest::addColumn<int>("stepMs");  // the time of day stepped 1.5 s after the card was written
  QTest::addColumn<int>("exitCode");
  QTest::newRow("steady clock") << 0 << int(ExitOk);
  // The failing row puts the time of day 2 s behind the steady clock. The row after it differs by
  // 0.9 s, which passes as drift and must not spoil the setting.
  QTest::newRow("clock stepped back 2 s") << -2000 << int(ExitFailure);
  QTest::newRow("clock stepped by 0.9 s: drift") << 900 << int(ExitOk);
}
void TestCardTool::setUnitCountsDownToTheTimeWritten() {
  QFETCH(int, stepMs);
  QFETCH(int, exitCode);
  // Two seconds before midnight: the time written lies 4 s ahead, so the countdown crosses into
  // the next day and the card must say 00:00:02.
  InjectedClocks clocks(QTime(23, 59, 58));
  // The references move the injected clocks directly: `now` is the time of day, `steady` the clock
  // that is never stepped.
  QTime& now = clocks.now;
  qint64& steady = clocks.steady;
  QString error;
  const auto virtualReader = VirtualReader::create(VirtualReader::Kind::Hid, {}, &error);
  QVERIFY2(virtualReader, qPrintable(error));
  ReaderLink link(virtualReader->hidPort(), virtualReader->d2xx(), [] {});
  QString printed;
  QTextStream out(&printed);
  QStringList recorded;
  CardOperations operations(link, out, [&recorded](const CardOutcome& outcome) { recorded << outcome.kind; });

  // run() returns success as soon as the card is written, with the countdown still going. The
  // outcome is recorded then too, before the first tick.
  QCOMPARE(operations.run({"set-unit", "start"}).exitCode, int(ExitOk));
  QCOMPARE(recorded, QStringList{"start"});
  QVERIFY(operations.counting());
  // The unit's code F1 (241, the start) followed by hours, minutes and seconds, here 00:00:02.
  QCOMPARE(virtualReader->card().cells()[5], (VirtualCard::Cell{0xF1, 0x00, 0x00, 0x02}));
  std::optional<CommandResult> result;
  // Four ticks for the 4 s between 23:59:58 and 00:00:02. A result before the last one fails at
  // the top of the loop, since the countdown must not end early.
  for (int tick = 1; tick <= 4; ++tick) {
    QVERIFY(!result);
    steady += 1000;
    // QTime wraps at midnight, so the second tick arrives at 00:00:00 on its own.
    now = now.addSecs(1);
    // Steps the time of day alone. The steady clock keeps its pace, and the difference between the
    // two is what gives the step away at zero.
    if (tick == 2) now = now.addMSecs(stepMs);
    result = operations.tick();
    // The beep comes at zero and not before, and in the failing row too.
    QCOMPARE(virtualReader->beepCount(), tick == 4 ? 1 : 0);
  }
  QVERIFY(result);
  QCOMPARE(result->exitCode, exitCode);
  if (exitCode != ExitOk)
    QCOMPARE(result->message, "Start: the computer's clock changed during the countdown: set the unit again");
  // The same lines are expected in all three rows: a step of the time of day neither skips nor
  // repeats a second, so the count follows the steady clock.
  QCOMPARE(printed, QString("Start 00:00:02\n3\n2\n1\n0\n"));
  QVERIFY(!operations.counting());
}

QTEST_GUILESS_MAIN(TestCardTool)
#include "tst_card_tool.moc"
