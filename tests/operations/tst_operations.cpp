// The card operations on a virtual reader, without a window: the cells each writes, the outcome it
// returns with its data, and what it refuses before the reader is touched.

#include <QRegularExpression>
#include <QTest>

#include "fakes/injected_clocks.h"
#include "operations/active_mode.h"
#include "operations/countdown.h"
#include "operations/participant_card.h"
#include "operations/press_record.h"
#include "operations/reader_bench.h"
#include "operations/station_setting.h"
#include "operations/unit_check.h"
#include "operations/unit_log.h"
#include "os/time_of_day.h"

// Each test puts input rows through one operation and compares the returned outcome with what the
// virtual card then holds and what the trace and beep count show. The card tests build a new
// ReaderBench for every row, so no cell, frame or beep carries over; the countdown test uses the
// injected clocks alone. In the station and participant tables an empty expected cell marks a
// refused input, and the test then checks the refusal and the empty trace and returns before the
// cell checks.
Q_DECLARE_METATYPE(StationRole)

namespace {
// The three numbers left out are the bytes the other roles put in cell 05: F0 (240) for Finish, F1
// (241) for Start and F3 (243) for Clearing. 242 stays an ordinary control number, as its row
// shows.
const QString ControlRefusal = "a control number is 1 to 255, but not 240, 241 or 243";
// The limit follows from how cell 03 holds a number, in base 200 with the lowest digit first: 1234
// = 6 * 200 + 34 gives 22 06 00. With a third byte up to FF the highest is 255 * 40000 + 199 * 200
// + 199 = 10239999, or C7 C7 FF.
const QString NumberRefusal = "a card holds a number from 0 to 10239999";
}  // namespace

class TestOperations : public QObject {
  Q_OBJECT

  InjectedClocks clocks{QTime(10, 0, 0)};
  // References into clocks, so a test moves time by plain assignment. They must stay declared
  // after clocks, because members are initialised in the order of declaration.
  QTime& now = clocks.now;
  qint64& steady = clocks.steady;

 private slots:
  // Qt Test calls this before every data row, so the hour added in one countdown row does not
  // reach the next row or test.
  void init() {
    now = QTime(10, 0, 0);
    steady = 0;
  }

  void stationSetting_data() {
    QTest::addColumn<StationRole>("role");
    QTest::addColumn<QString>("unitNumber");
    QTest::addColumn<QString>("cell05");  // empty: refused before the reader is touched
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("next");
    // Cell 05 is the unit's byte and then the time's digits: 31 is 1F, and 10:00:04, four seconds
    // after the time handed in, is 10 00 04.
    QTest::newRow("Control 31") << StationRole::Control << "31"
                                << "1F100004"
                                << "Control 31"
                                << "31"
                                << "32";
    QTest::newRow("empty is 31") << StationRole::Control << ""
                                 << "1F100004"
                                 << "Control 31"
                                 << "31"
                                 << "32";
    // Leading zeros go once the number is accepted: the outcome names unit 7, and the next number
    // is 8, not 008.
    QTest::newRow("007") << StationRole::Control << "007"
                         << "07100004"
                         << "Control 7"
                         << "7"
                         << "8";
    // The next number is a plain plus one and is not held to the range: 256 is offered here
    // although its own row below is refused, and 242 likewise offers 243.
    QTest::newRow("Control 255") << StationRole::Control << "255"
                                 << "FF100004"
                                 << "Control 255"
                                 << "255"
                                 << "256";
    QTest::newRow("Control 242") << StationRole::Control << "242"
                                 << "F2100004"
                                 << "Control 242"
                                 << "242"
                                 << "243";
    // 256 would be refused for a control. For the other roles the number is not looked at: the
    // outcome's unit stays empty and the number comes back as it was, not counted up.
    QTest::newRow("Start, the number aside") << StationRole::Start << "256"
                                             << "F1100004"
                                             << "Start"
                                             << ""
                                             << "256";
    QTest::newRow("Finish") << StationRole::Finish << "5"
                            << "F0100004"
                            << "Finish"
                            << ""
                            << "5";
    QTest::newRow("Clearing") << StationRole::Clearing << "0"
                              << "F3100004"
                              << "Clearing"
                              << ""
                              << "0";
    // A refused number is reported as typed, 000 and not 0, while the next number is still worked
    // out from its value.
    QTest::newRow("0 refused") << StationRole::Control << "000"
                               << ""
                               << "Control 000"
                               << "000"
                               << "1";
    QTest::newRow("240 refused") << StationRole::Control << "240"
                                 << ""
                                 << "Control 240"
                                 << "240"
                                 << "241";
    QTest::newRow("241 refused") << StationRole::Control << "241"
                                 << ""
                                 << "Control 241"
                                 << "241"
                                 << "242";
    QTest::newRow("243 refused") << StationRole::Control << "243"
                                 << ""
                                 << "Control 243"
                                 << "243"
                                 << "244";
    QTest::newRow("256 refused") << StationRole::Control << "256"
                                 << ""
                                 << "Control 256"
                                 << "256"
                                 << "257";
    // This number does not fit 32 bits, so there is no plus one: the next number falls back to 32,
    // the same as after the empty field's 31.
    QTest::newRow("12 digits refused") << StationRole::Control << "123456789012"
                                       << ""
                                       << "Control 123456789012"
                                       << "123456789012"
                                       << "32";
  }
  void stationSetting() {
    QFETCH(StationRole, role);
    QFETCH(QString, unitNumber);
    QFETCH(QString, cell05);
    QFETCH(QString, operation);
    QFETCH(QString, unit);
    QFETCH(QString, next);
    ReaderBench bench;

    StationOutcome station = setStation(*bench.link, *bench.cells, {role, unitNumber, "10:00:00"});

    QCOMPARE(station.card.operation, operation);
    QCOMPARE(station.card.kind, stationKind(role));
    QCOMPARE(station.card.unit, unit);
    QCOMPARE(station.nextUnitNumber, next);
    QCOMPARE(bench.beeps(), 0);  // the beep comes with the countdown's zero
    if (cell05.isEmpty()) {
      QCOMPARE(station.card.result, CardOutcome::Result::Refused);
      QVERIFY(station.card.inputRefused);
      QCOMPARE(station.card.reason.english, ControlRefusal);
      // An empty trace shows that the check of the number comes before any frame is sent.
      QCOMPARE(bench.trace, QStringList());
      return;
    }
    QVERIFY(station.card.ok());
    QCOMPARE(bench.cell(4), QString("00010000"));
    QCOMPARE(bench.cell(5), cell05);
    QCOMPARE(bench.cell(6), QString("00250000"));
    // A write and a read-back for each of the three cells 04, 05 and 06.
    QCOMPARE(bench.commandFrames(), 6);
    QCOMPARE(station.card.cardTime, QString("10:00:04"));
    QCOMPARE(station.card.cellsVerified, 3);
    // Exact to the millisecond because the injected clocks stand still while the operation runs.
    QCOMPARE(station.countdown.msToZero(), 4000);
  }

  // A read-back that differs at cell 05: cell 06 is not written and no countdown is of use.
  void stationSettingStopsAtTheCellThatDiffers() {
    ReaderBench bench;
    // Replies count from 1: write 04, read 04, write 05, read 05, so the fourth is the read-back
    // wanted. The flip inverts the whole byte, and F1 becomes the 0E in the expected reason.
    bench.reader().responder().flipReplyByte(4, 3);  // the read-back of cell 05
    const StationOutcome station =
        setStation(*bench.link, *bench.cells, {StationRole::Start, {}, "10:00:00"});
    QCOMPARE(station.card.result, CardOutcome::Result::Failed);
    QCOMPARE(station.card.stoppedAt, 5);
    QCOMPARE(station.card.reason.english,
             QString("cell 05 reads back 0E100004, written F1100004. Cell 04 rewritten."));
    // Still a new card's zeros; a finished setting would have left 00250000 here.
    QCOMPARE(bench.cell(6), QString("00000000"));
  }

  // The seconds shown, zero given at the first look that finds it, and a step of the time of day told
  // once; the countdown keeps its seconds on the monotonic clock.
  void countdown_data() {
    QTest::addColumn<QList<int>>("looksMs");  // monotonic ms after the start
    QTest::addColumn<int>("stepAtMs");        // the time of day stepped by 1 h from this look on; -1 never
    // The time left is rounded up to whole seconds: at 3020 ms, 980 ms are left and 1 is shown.
    // Past zero the same rounding keeps 0 until a full second has gone, so 4990 ms shows 0 and
    // 5000 ms shows -1.
    QTest::addColumn<QList<int>>("seconds");
    QTest::addColumn<int>("zeroAt");     // the look that gives zero
    QTest::addColumn<int>("steppedAt");  // the look that tells the step; -1 none
    QTest::newRow("a look a second") << QList<int>{0, 1000, 2000, 3000, 4000, 5000} << -1
                                     << QList<int>{4, 3, 2, 1, 0, -1} << 4 << -1;
    // Three looks show 0 seconds, but only the first of them gives zero; whatever hangs on zero
    // would otherwise happen more than once.
    QTest::newRow("two looks within zero's second")
        << QList<int>{3020, 4020, 4500, 4990} << -1 << QList<int>{1, 0, 0, 0} << 1 << -1;
    // From the look at 2000 ms the time of day reads an hour ahead. That look alone tells of the
    // step, though the later ones are an hour ahead too, and the seconds run on 2, 1, 0.
    QTest::newRow("clock stepped an hour")
        << QList<int>{1000, 2000, 3000, 4000} << 2000 << QList<int>{3, 2, 1, 0} << 3 << 1;
  }
  void countdown() {
    QFETCH(QList<int>, looksMs);
    QFETCH(int, stepAtMs);
    QFETCH(QList<int>, seconds);
    QFETCH(int, zeroAt);
    QFETCH(int, steppedAt);
    Countdown countdown;
    // Started with the clocks as init left them, 10:00:00 and 0 ms, so zero lies 4000 ms ahead.
    countdown.start(QTime(10, 0, 4).msecsSinceStartOfDay());
    for (int look = 0; look < looksMs.size(); ++look) {
      steady = looksMs[look];
      // Both clocks are set before step() looks at them. Without a step they move on by the same
      // amount, so a difference between them can only come from the added hour.
      now = QTime(10, 0, 0).addMSecs(looksMs[look] +
                                     (stepAtMs >= 0 && looksMs[look] >= stepAtMs ? 3'600'000 : 0));
      const Countdown::Step step = countdown.step();
      const QString where = QString("look %1").arg(look);
      QVERIFY2(step.seconds == seconds[look], qPrintable(where));
      QVERIFY2(step.zero == (look == zeroAt), qPrintable(where));
      QVERIFY2(step.clockStepped == (look == steppedAt), qPrintable(where));
    }
  }

  void activeMode_data() {
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("card");
    QTest::addColumn<QString>("cell04");
    QTest::addColumn<QString>("reason");
    QTest::newRow("On") << true << true << "05020000"
                        << "";
    QTest::newRow("Off") << false << true << "03030303"
                         << "";
    QTest::newRow("no card")
        << true << false << "00000000"
        << "the reader finds no card at cell 04 — is the card on the reader? No cell rewritten.";
  }
  void activeMode() {
    QFETCH(bool, on);
    QFETCH(bool, card);
    QFETCH(QString, cell04);
    QFETCH(QString, reason);
    ReaderPortOptions options;
    // Has to be set before the bench is built, since its constructor creates the reader from these
    // options.
    options.card.noCard = !card;
    ReaderBench bench(VirtualReader::Kind::Hid, options);
    const CardOutcome outcome = setActiveMode(*bench.link, *bench.cells, on);
    QCOMPARE(outcome.kind, QString(on ? "active-on" : "active-off"));
    QCOMPARE(outcome.ok(), card);
    QCOMPARE(outcome.reason.english, reason);
    QCOMPARE(bench.cell(4), cell04);
    // The beep tells of success: without a card there is none.
    QCOMPARE(bench.beeps(), card ? 1 : 0);
  }

  // The entries in the log's order, empty ones left out; the lines as the export writes them; the
  // entries as the journal records them; and a last log cell past the card's end.
  void unitCheck_data() {
    QTest::addColumn<QStringList>("log");  // cell 04, then the log cells from 05
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("reason");
    // The first byte of cell 04 names the last log cell, here 08, so the entries are read from 05
    // to 08. An entry is the unit's byte and the time's digits: 1F 10 30 15 is control 31 at
    // 10:30:15.
    QTest::newRow("three entries, one empty")
        << QStringList{"08000000", "1F103015", "00000000", "F1090000", "F0104500"}
        << QStringList{"31\t10:30:15", "   Start\t09:00:00", "   Finish\t10:45:00"}
        << "31 10:30:15; Start 09:00:00; Finish 10:45:00"
        << "";
    // Last log cell 04 lies before the first entry at 05, so nothing is listed. That is a success,
    // with its beep, not an error.
    QTest::newRow("empty log") << QStringList{"04000000"} << QStringList{} << ""
                               << "";
    QTest::newRow("log cell past the card's end")
        << QStringList{"85000000"} << QStringList{} << ""
        << "cell 04 names log cell 85, past the card's last cell 7F. 0 entries listed.";
  }
  void unitCheck() {
    QFETCH(QStringList, log);
    QFETCH(QStringList, lines);
    QFETCH(QString, recorded);
    QFETCH(QString, reason);
    ReaderBench bench;
    for (int i = 0; i < log.size(); ++i) bench.putCell(4 + i, log[i]);
    const CardOutcome outcome = checkUnit(*bench.link, *bench.cells);
    QCOMPARE(outcome.reason.english, reason);
    QCOMPARE(unitLogLines(outcome.entries), lines);
    const JournalEntry entry = pressRecord(outcome, QDateTime(), ClockSync::Synchronised, "virtual-hid");
    QCOMPARE(entry.entries, recorded);
    // The count is kept as text, and an empty log gives "0", not an empty string.
    QCOMPARE(entry.entryCount, QString::number(lines.size()));
    QCOMPARE(bench.beeps(), reason.isEmpty() ? 1 : 0);
    QCOMPARE(bench.trace.filter(QRegularExpression("^> .*FD 02 ")), QStringList());  // nothing written
  }

  void participantCard_data() {
    QTest::addColumn<bool>("format");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("clearing");
    QTest::addColumn<QString>("cell03");  // empty: refused before the reader is touched
    // Cell 00 is left alone and writing begins at 01, so this is also the number of cells
    // verified: 6 up to cell 06, 127 up to 7F.
    QTest::addColumn<int>("lastWritten");
    QTest::addColumn<QString>("next");
    QTest::newRow("1234, clearing") << false << "1234" << true << "22060000" << 0x7F << "1235";
    QTest::newRow("1234, rest kept") << false << "1234" << false << "22060000" << 0x06 << "1235";
    QTest::newRow("empty is 15") << false << "" << false << "0F000000" << 0x06 << "16";
    // As with the stations, the next number may pass the limit: 10240000 is offered here and
    // refused two rows below.
    QTest::newRow("the highest") << false << "10239999" << false << "C7C7FF00" << 0x06 << "10240000";
    // Format overrides both inputs: the number 1234 is not written, no next number comes back, and
    // the card is cleared to 7F although clearing is false.
    QTest::newRow("format clears whatever is asked") << true << "1234" << false << "00000000" << 0x7F << "";
    QTest::newRow("above the highest refused") << false << "10240000" << true << "" << 0 << "";
    QTest::newRow("20 digits refused") << false << "12345678901234567890" << true << "" << 0 << "";
  }
  void participantCard() {
    QFETCH(bool, format);
    QFETCH(QString, number);
    QFETCH(bool, clearing);
    QFETCH(QString, cell03);
    QFETCH(int, lastWritten);
    QFETCH(QString, next);
    ReaderBench bench;
    // A filler other than zero tells a cell written with zeros from one left untouched; on a new
    // card both would read 00000000.
    for (int cell = 0; cell < CardCellCount; ++cell) bench.putCell(cell, "5A5A5A5A");

    const ParticipantOutcome participant = writeParticipantCard(
        *bench.link, *bench.cells, {format, number, "14:05:09", clearing, CardCellCount});

    // Checked ahead of the branch because it holds for refusals too: they give no next number,
    // unlike a refused station number.
    QCOMPARE(participant.nextNumber, next);
    if (cell03.isEmpty()) {
      QVERIFY(participant.card.inputRefused);
      QCOMPARE(participant.card.reason.english, NumberRefusal);
      QCOMPARE(participant.card.unit, number);
      QCOMPARE(bench.trace, QStringList());
      return;
    }
    QVERIFY(participant.card.ok());
    QCOMPARE(participant.card.kind, QString(format ? "format" : "write"));
    QCOMPARE(participant.card.cardTime, QString("14:05:09"));
    QCOMPARE(participant.card.cellsVerified, lastWritten);
    QCOMPARE(bench.cell(0), QString("5A5A5A5A"));
    QCOMPARE(bench.cell(1), QString("00140509"));
    QCOMPARE(bench.cell(3), cell03);
    QCOMPARE(bench.cell(4), QString("05000000"));
    // Without clearing, cells 05 and 06 are zero and 07 onwards must still hold the filler; with
    // it, everything up to 7F is zero.
    for (int cell = 5; cell < CardCellCount; ++cell)
      QCOMPARE(bench.cell(cell), QString(cell <= lastWritten || cell == 2 ? "00000000" : "5A5A5A5A"));
    QCOMPARE(bench.cell(2), QString("00000000"));
    // One beep for the whole card, however many cells were written.
    QCOMPARE(bench.beeps(), 1);
  }
};

QTEST_GUILESS_MAIN(TestOperations)
#include "tst_operations.moc"
