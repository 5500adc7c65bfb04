// The units board on journal lines made as the journal writes them: each verdict and the order in which
// its rules apply, which lines count, which codes get a row, the count line and the CSV file.

#include <QTest>

#include "board/board_csv.h"
#include "board/journal_descriptions.h"
#include "board/unit_board.h"
#include "fakes/berlin_time.h"

namespace {
// Makes one course per list of codes, named C1, C2 and so on: the size is read before the push, so
// the first gets 1. Start and finish are the same in each.
std::vector<ImportedCourse> coursesWith(const QList<QStringList>& controls) {
  std::vector<ImportedCourse> courses;
  for (const QStringList& codes : controls) {
    ImportedCourse course;
    course.name = "C" + QString::number(courses.size() + 1);
    course.start = "S1";
    course.controls = codes;
    course.finish = "F1";
    courses.push_back(course);
  }
  return courses;
}

// A row as "code set punch verdict".
QString described(const BoardRow& row) {
  // A missing time stays as an empty part, so the spaces around it remain: a code with neither
  // time reads "32   not set", with three spaces.
  return QStringList{boardCodeText(row.code), row.setTime, row.punchTime,
                     boardVerdictWords(row.verdict).english}
      .join(' ');
}

// Keeps the board's own order, so comparing the whole list checks the order of the rows too.
QStringList described(const UnitBoard& board) {
  QStringList rows;
  for (const BoardRow& row : board.rows) rows << described(row);
  return rows;
}

// The text for a missing row matches no expected row, so a code without one fails the comparison
// and shows why.
QString rowOf(const UnitBoard& board, const QString& code) {
  for (const BoardRow& row : board.rows)
    if (boardCodeText(row.code) == code) return described(row);
  return "(no row)";
}

// Written at 10:00:00.100 with card time 10:00:04. It stops after the card time, so a case can
// append "|||" and a reader: result and entries stay empty and take their defaults.
const QString Set31 = "10:00:00.100|control|31|10:00:04";
}  // namespace

// Most cases go from descriptions through journalOf and buildUnitBoard to text; only the reader
// rule is asked for directly.
class TestBoard : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the first test, so the zone is set before lines written at +02:00 are judged.
  void initTestCase() { useBerlinTime(); }

  // One code's row on a day's lines (the board of a course of 31 and 32, on the real readers' lines).
  void verdicts_data() {
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("row");  // code, set time, punch time, verdict
    const auto verdict = [](const char* name, const QStringList& journal, const QString& code,
                            const QString& row) { QTest::newRow(name) << journal << code << row; };
    // Ends where the entries begin, so the text appended is the card's entries, and one more bar
    // adds the reader.
    const QString check = "10:05:00.000|check||||";
    verdict("punched and checked", {Set31, check + "31 10:04:30; Finish 10:04:50"}, "31",
            "31 10:00:04 10:04:30 ok");
    verdict("set, not checked", {Set31, "10:01:00.000|control|32|10:01:04", check + "31 10:04:30"}, "32",
            "32 10:01:04  set, not checked");
    verdict("not set", {Set31, check + "31 10:04:30"}, "32", "32   not set");
    // The limit is inclusive: 10:05:05 against a Check at 10:05:00 still passes, and the next
    // case, one second later, does not.
    verdict("punch 5 s after the check card was read", {Set31, check + "31 10:05:05"}, "31",
            "31 10:00:04 10:05:05 ok");
    verdict("punch 6 s after", {Set31, check + "31 10:05:06"}, "31", "31 10:00:04 10:05:06 clock ahead");
    verdict("clock 30 s ahead", {Set31, check + "31 10:05:25"}, "31", "31 10:00:04 10:05:25 clock ahead");
    // 10:05:00+05:00 is 07:05:00 in Berlin, against which the punch would be hours ahead. Against
    // the line's own clock it is 3 s ahead, within the limit.
    verdict("the check line's own offset",
            {"10:00:00.000+05:00|control|31|10:00:04", "10:05:00.000+05:00|check||||31 10:05:03"}, "31",
            "31 10:00:04 10:05:03 ok");
    verdict("never set", {check + "31 10:04:30"}, "31", "31  10:04:30 punched before any setting today");
    // The Check at 10:07 is later than the setting, so the punch itself is judged: 10:05:00 lies
    // before 10:06:04.
    verdict("punched before the only setting",
            {"10:06:00.000|control|31|10:06:04", "10:07:00.000|check||||31 10:05:00"}, "31",
            "31 10:06:04 10:05:00 punched before any setting today");
    verdict("a punch time that is no time of day", {Set31, check + "31 1A:04:30"}, "31",
            "31 10:00:04 1A:04:30 punched before any setting today");
    verdict("set again after the Check", {Set31, check + "31 10:04:30", "10:06:00.000|control|31|10:06:04"},
            "31", "31 10:06:04 10:04:30 set, not checked");
    // Here too the punch is older than the only setting, but the Check is older as well, and that
    // decides first: the unit waits for a new Check.
    verdict("set at last, after the Check", {check + "31 10:04:30", "10:06:00.000|control|31|10:06:04"}, "31",
            "31 10:06:04 10:04:30 set, not checked");
    // The punch lies between the settings of 10:00:04 and 10:03:04, so it says nothing about the
    // latest one, though the Check came after both.
    verdict("set again after the punch, checked later",
            {Set31, "10:03:00.000|control|31|10:03:04", check + "31 10:02:30"}, "31",
            "31 10:03:04 10:02:30 set, not checked");
    verdict("set again, then punched", {Set31, "10:03:00.000|control|31|10:03:04", check + "31 10:04:30"},
            "31", "31 10:03:04 10:04:30 ok");
    // The failed line has no card time, so the row keeps the time of the last good setting while
    // the verdict reports the failure.
    verdict("latest setting failed", {Set31, check + "31 10:04:30", "10:06:00.000|control|31||failed"}, "31",
            "31 10:00:04 10:04:30 last setting failed");
    verdict("a failed setting, then a good one",
            {"09:59:00.000|control|31||failed", Set31, check + "31 10:04:30"}, "31",
            "31 10:00:04 10:04:30 ok");
    verdict("a refused setting touched no card",
            {Set31, check + "31 10:04:30", "10:06:00.000|control|31||refused"}, "31",
            "31 10:00:04 10:04:30 ok");
    verdict("a failed Check does not count", {Set31, "10:05:00.000|check|||failed|31 10:04:30"}, "31",
            "31 10:00:04  set, not checked");
    // The first Check alone would give "clock ahead", its punch being 30 s late; the second, read
    // at 10:06:00, replaces it.
    verdict("the latest Check holding the code",
            {Set31, check + "31 10:05:30", "10:06:00.000|check||||31 10:05:50"}, "31",
            "31 10:00:04 10:05:50 ok");
    verdict("a later Check without the code",
            {Set31, check + "31 10:04:30", "10:06:00.000|check||||32 10:05:50"}, "31",
            "31 10:00:04 10:04:30 ok");
    // The first entry of 31 would be ok; the last is 40 s after the reading, so the verdict shows
    // which one was taken.
    verdict("the card's last entry of the code", {Set31, check + "31 10:04:30; 32 10:04:40; 31 10:05:40"},
            "31", "31 10:00:04 10:05:40 clock ahead");
    // The second line wins the tie. With the first one's 10:00:09 the punch at 10:00:06 would come
    // before the setting.
    verdict("lines of one moment keep the file's order",
            {"10:00:00.000|control|31|10:00:09", "10:00:00.000|control|31|10:00:04", check + "31 10:00:06"},
            "31", "31 10:00:04 10:00:06 ok");
    // Neither line counts here, yet the row stays because the course uses 31.
    verdict("a rehearsal on the virtual reader",
            {Set31 + "|||virtual-hid", check + "31 10:04:30|virtual-ftdi"}, "31", "31   not set");
    verdict("start units", {"09:00:00.000|start||09:00:04", check + "Start 10:04:10"}, "Start",
            "Start 09:00:04 10:04:10 ok");
    verdict("finish units share the code",
            {"09:00:00.000|finish||09:00:04", "09:02:00.000|finish||09:02:04", check + "Finish 10:04:50"},
            "Finish", "Finish 09:02:04 10:04:50 ok");
    // Clearing needs no punch: a good setting alone makes it ok.
    verdict("clearing, set", {"09:00:00.000|clearing||09:00:04"}, "Clearing", "Clearing 09:00:04  ok");
    verdict("clearing, not set", {Set31}, "Clearing", "Clearing   not set");
    verdict("clearing, failed", {"09:00:00.000|clearing||09:00:04", "09:01:00.000|clearing|||failed"},
            "Clearing", "Clearing 09:00:04  last setting failed");
    // Set and then punched would be ok for a course's code; being in no course comes first.
    verdict("punched, in no course", {"09:00:00.000|control|77|09:00:04", check + "77 10:04:30"}, "77",
            "77 09:00:04 10:04:30 not in any course");
  }
  void verdicts() {
    QFETCH(QStringList, journal);
    QFETCH(QString, code);
    QFETCH(QString, row);
    const UnitBoard board =
        buildUnitBoard(coursesWith({{"31", "32"}}), journalOf(journal), BoardReaders::Real);
    QCOMPARE(rowOf(board, code), row);
  }

  // Virtual-reader lines count on the virtual reader, and only there; so do lines of no reader found on
  // the real readers' side.
  void readerKinds_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<bool>("real");
    QTest::addColumn<bool>("virtualReader");
    QTest::newRow("hid") << "hid" << true << false;
    QTest::newRow("serial") << "serial /dev/ttyUSB0" << true << false;
    // Asked of countsOnBoard itself, since journalLineOf would turn an empty reader into "hid".
    QTest::newRow("no reader found") << "" << true << false;
    QTest::newRow("virtual-hid") << "virtual-hid" << false << true;
    QTest::newRow("virtual-ftdi") << "virtual-ftdi" << false << true;
  }
  void readerKinds() {
    QFETCH(QString, reader);
    QFETCH(bool, real);
    QFETCH(bool, virtualReader);
    QCOMPARE(countsOnBoard(reader, BoardReaders::Real), real);
    QCOMPARE(countsOnBoard(reader, BoardReaders::Virtual), virtualReader);
  }

  // With courses: the codes the courses' controls use (those a unit can carry), Start, Finish, Clearing,
  // and the codes punched that no course uses, never one only set. Without: every code set or checked.
  void rowsOfTheBoard() {
    // One code per situation: 99 only set, 57 only failed, 35 set and punched, 77 only punched, 12
    // only on the virtual reader.
    const QStringList journal{"09:00:00.000|control|99|09:00:04", "09:01:00.000|control|57||failed",
                              "09:02:00.000|control|35|09:02:04",
                              "10:05:00.000|check||||77 10:04:30; 35 10:04:40",
                              "10:06:00.000|control|12|10:06:04|||virtual-hid"};
    // A7, 300 and 241 get no row, 040 becomes 40, and 31, used by both courses, gets one row.
    UnitBoard board = buildUnitBoard(coursesWith({{"35", "31", "A7", "300", "241"}, {"31", "040"}}),
                                     journalOf(journal), BoardReaders::Real);
    QVERIFY(!board.withoutCourses);
    QCOMPARE(described(board),
             (QStringList{"Start   not set", "31   not set", "35 09:02:04 10:04:40 ok", "40   not set",
                          "77  10:04:30 not in any course", "Finish   not set", "Clearing   not set"}));
    // Set is 35; checked are 35 and 77, out of six because Clearing is never punched; red is 77.
    QCOMPARE(boardCountLine(board).english, "set 1 of 7, checked 2 of 6, 1 red");

    board = buildUnitBoard({}, journalOf(journal), BoardReaders::Real);
    QVERIFY(board.withoutCourses);
    QCOMPARE(described(board),
             (QStringList{"Start   not set", "35 09:02:04 10:04:40 ok", "57   last setting failed",
                          "77  10:04:30 punched before any setting today", "99 09:00:04  set, not checked",
                          "Finish   not set", "Clearing   not set"}));
    // Set are 35 and 99, as the failed 57 does not count; red are 57 and 77.
    QCOMPARE(boardCountLine(board).english, "set 2 of 7, checked 2 of 6, 2 red");
    QCOMPARE(boardWithoutCoursesNote().english,
             QString("no courses imported: the board shows every code set or checked today"));
  }

  // The journal's quoting: a field with a comma in double quotes; CR LF after every line.
  void csvFile() {
    const UnitBoard board = buildUnitBoard(
        coursesWith({{"31"}}), journalOf({"09:00:00.000|clearing||09:00:04", Set31}), BoardReaders::Real);
    // A missing time leaves its field empty, so each row keeps five columns.
    QCOMPARE(boardCsv(board), QByteArray("code,set,checked,verdict,colour\r\n"
                                         "Start,,,not set,grey\r\n"
                                         "31,10:00:04,,\"set, not checked\",amber\r\n"
                                         "Finish,,,not set,grey\r\n"
                                         "Clearing,09:00:04,,ok,green\r\n"));
  }
};

// Runs without a GUI application, so this test needs no display.
QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
