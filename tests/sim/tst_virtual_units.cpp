// The virtual units: a card touched to a unit sets its code and clock, switches its active mode, or is
// punched or cleared as the unit check reads it. This computer's clock is the test's own.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "sim/virtual_card.h"
#include "sim/virtual_unit.h"

// Registers Touched with Qt's meta-type system, which carries a row's values to QFETCH. The macro
// specializes a Qt template, so it stands outside any namespace.
Q_DECLARE_METATYPE(VirtualUnit::Touched)

namespace {
using Touched = VirtualUnit::Touched;

// Marks a row whose unit is not set up first. 0 is free for this because a station card with code
// 00 sets nothing, as a row below expects.
constexpr int Unset = 0;

qint64 ms(int hours, int minutes, int seconds, int milliseconds = 0) {
  return QTime(hours, minutes, seconds, milliseconds).msecsSinceStartOfDay();
}

// What touch() does to the card beforehand: leaves it on the unit, marks it as not present, or
// removes the folder its image is saved in.
enum CardState { OnUnit, Away, RefusingWrites };

// The value indexes the list directly, so the names must stay in the order of
// VirtualUnit::Touched, and a new value there needs a name here.
QString touchedName(Touched touched) {
  static const char* const names[] = {"Nothing",  "StationSet",   "ActiveModeSet", "Punched",     "Cleared",
                                      "CardFull", "NotFormatted", "NoCard",        "WriteRefused"};
  return QString::fromLatin1(names[int(touched)]);
}

// Fills the cell from its first byte and leaves the rest zero: "0102" gives 01 02 00 00, and an
// empty text gives four zeros.
VirtualCard::Cell cellValue(const QString& hex) {
  const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
  VirtualCard::Cell cell{};
  // At most a cell's bytes: a longer value in a case would otherwise write past the cell.
  std::copy_n(bytes.begin(), std::min<qsizetype>(bytes.size(), qsizetype(cell.size())), cell.begin());
  return cell;
}

// Cells as "CC:VVVVVVVV" or, for a run of cells of one value, "CC-DD:VVVVVVVV", separated by spaces.
std::vector<std::pair<int, VirtualCard::Cell>> cellList(const QString& text) {
  std::vector<std::pair<int, VirtualCard::Cell>> list;
  for (const QString& item : text.split(' ', Qt::SkipEmptyParts)) {
    const QStringList parts = item.split(':');
    // Without a dash the range has one part, so first and last are the same cell and the loop runs
    // once; "05-08" gives 05, 06, 07 and 08.
    const QStringList range = parts[0].split('-');
    const int first = range[0].toInt(nullptr, 16);
    const int last = range.last().toInt(nullptr, 16);
    for (int cell = first; cell <= last; ++cell) list.emplace_back(cell, cellValue(parts[1]));
  }
  return list;
}

// Writes in the order of the text. A refused write fails the test, but QVERIFY returns from this
// helper alone and the caller goes on.
void writeCells(VirtualCard& card, const QString& text) {
  for (const auto& [cell, value] : cellList(text)) QVERIFY(card.write(cell, value));
}

// Every cell as "CC VVVVVVVV", so that a failure names the cell that differs.
QStringList dump(const VirtualCard::Cells& cells) {
  // The index in the list is the cell number; punchesFollowOneAnother relies on that to cut out
  // cells 04 to 08.
  QStringList lines;
  for (int cell = 0; cell < VirtualCard::CellCount; ++cell) {
    const auto& value = cells[cell];
    lines << QStringLiteral("%1 %2")
                 .arg(cell, 2, 16, QLatin1Char('0'))
                 .arg(QString(QByteArray(reinterpret_cast<const char*>(value.data()), 4).toHex()))
                 .toUpper();
  }
  return lines;
}

// "31 Control 31, -3200 ms, 12:34:53.900, active off, 1 punches": code(), codeText(), offsetMs(), clock(),
// activeMode() and punches().
QString unitState(const VirtualUnit& unit) {
  // The first arg() fills %1 and %2 in one step, so the calls after it start at %3. A unit without
  // a code gives "none".
  return QStringLiteral("%1 %2, %3 ms, %4, active %5, %6 punches")
      .arg(unit.code() ? QString::number(*unit.code()) : QStringLiteral("none"), unit.codeText())
      .arg(unit.offsetMs())
      .arg(unit.clock().toString("HH:mm:ss.zzz"))
      .arg(unit.activeMode() ? "on" : "off")
      .arg(unit.punches());
}

// The three cells of a station card, as text for writeCells(): code 0x1F with "100004" puts
// 1F100004 in cell 05, the code and then hours, minutes and seconds of two digits each.
QString stationCard(int code, const char* time) {
  return QStringLiteral("04:00010000 05:%1%2 06:00250000").arg(code, 2, 16, QLatin1Char('0')).arg(time);
}
}  // namespace

class TestVirtualUnits : public QObject {
  Q_OBJECT

 private slots:
  void touch_data() {
    QTest::addColumn<int>("unitCode");       // the code a station card gave the unit first; 0 for unset
    QTest::addColumn<bool>("activeBefore");  // an active mode on card touched first
    QTest::addColumn<QString>("card");
    QTest::addColumn<CardState>("cardState");
    QTest::addColumn<qint64>("touchedAt");  // this computer's time of day at the touch
    QTest::addColumn<Touched>("touched");
    QTest::addColumn<QString>("changed");  // the cells that differ afterwards
    QTest::addColumn<QString>("unit");     // the unit afterwards, as unitState() gives it

    const QString log = "04:08123456 05-08:1F101010 09:1F111111";
    const qint64 punchAt = ms(12, 34, 57, 100);
    // A unit set up for the row is 3.2 s behind, which it counts as 3 whole seconds: at 12:34:57.100 its
    // entry says 12:34:54.
    const auto at = [](const char* code, const char* active = "off", int punches = 0) {
      return QStringLiteral("%1, -3200 ms, 12:34:54.100, active %2, %3 punches")
          .arg(code, active)
          .arg(punches);
    };
    const auto setTo = [](const char* code, int offsetMs, const char* clock) {
      return QStringLiteral("%1, %2 ms, %3, active off, 0 punches").arg(code).arg(offsetMs).arg(clock);
    };

    QTest::newRow("station set at the countdown's zero")
        << Unset << false << stationCard(0x1F, "100004") << OnUnit << ms(10, 0, 4) << Touched::StationSet
        << "" << setTo("31 Control 31", 0, "10:00:04.000");
    QTest::newRow("station set three seconds late")
        << Unset << false << stationCard(0x1F, "100004") << OnUnit << ms(10, 0, 7, 200) << Touched::StationSet
        << "" << setTo("31 Control 31", -3200, "10:00:04.200");
    QTest::newRow("station set for just after midnight")
        << Unset << false << stationCard(0xF1, "000002") << OnUnit << ms(23, 59, 59) << Touched::StationSet
        << "" << setTo("241 Start", 3000, "00:00:02.000");
    QTest::newRow("station set for just before midnight")
        << Unset << false << stationCard(0xF0, "235958") << OnUnit << ms(0, 0, 1, 400) << Touched::StationSet
        << "" << setTo("240 Finish", -3400, "23:59:58.400");
    QTest::newRow("station set resets a set unit")
        << 0xF1 << false << stationCard(0xF3, "100004") << OnUnit << ms(10, 0, 5) << Touched::StationSet << ""
        << setTo("243 Clearing", -1000, "10:00:04.000");
    QTest::newRow("station card with hours that are not decimal digits")
        << Unset << false << stationCard(0x1F, "1A0004") << OnUnit << ms(10, 0, 4) << Touched::Nothing << ""
        << setTo("none unset", 0, "10:00:04.000");
    QTest::newRow("station card past 23:59:59")
        << Unset << false << stationCard(0x1F, "240004") << OnUnit << ms(10, 0, 4) << Touched::Nothing << ""
        << setTo("none unset", 0, "10:00:04.000");
    QTest::newRow("station card with code 00")
        << Unset << false << stationCard(0x00, "100004") << OnUnit << ms(10, 0, 4) << Touched::Nothing << ""
        << setTo("none unset", 0, "10:00:04.000");
    QTest::newRow("station mode in cell 04 without the settings in cell 06 is not a station card")
        << 0x1F << false << "04:00010000 05:1F100004 06:00240000" << OnUnit << punchAt
        << Touched::NotFormatted << "" << at("31 Control 31");

    QTest::newRow("active mode on, no punch") << 0x1F << false << "04:05020000" << OnUnit << punchAt
                                              << Touched::ActiveModeSet << "" << at("31 Control 31", "on");
    QTest::newRow("active mode off") << 0x1F << true << "04:03030303" << OnUnit << punchAt
                                     << Touched::ActiveModeSet << "" << at("31 Control 31");

    QTest::newRow("punch by a control") << 0x1F << false << log << OnUnit << punchAt << Touched::Punched
                                        << "04:09123456 09:1F123454" << at("31 Control 31", "off", 1);
    QTest::newRow("punch by the start")
        << 0xF1 << true << "04:06000000 05-06:1F101010" << OnUnit << punchAt << Touched::Punched
        << "04:07000000 07:F1123454" << at("241 Start", "on", 1);
    QTest::newRow("punch by the finish into the last cell")
        << 0xF0 << false << "04:7E000000 05-7E:1F101010" << OnUnit << punchAt << Touched::Punched
        << "04:7F000000 7F:F0123454" << at("240 Finish", "off", 1);
    QTest::newRow("punch by a unit just past midnight")
        << 0x20 << false << log << OnUnit << ms(0, 0, 2, 100) << Touched::Punched << "04:09123456 09:20235959"
        << "32 Control 32, -3200 ms, 23:59:59.100, active off, 1 punches";
    QTest::newRow("punch goes past the empty entry of a cleared card")
        << 0x1F << false << "04:05000000" << OnUnit << punchAt << Touched::Punched
        << "04:06000000 06:1F123454" << at("31 Control 31", "off", 1);
    QTest::newRow("full card: its log ends in cell 7F")
        << 0x1F << false << "04:7F000000 05-7F:1F101010" << OnUnit << punchAt << Touched::CardFull << ""
        << at("31 Control 31");
    QTest::newRow("card never formatted: cell 04 names cell 04")
        << 0x1F << false << "04:04000000" << OnUnit << punchAt << Touched::NotFormatted << ""
        << at("31 Control 31");

    QTest::newRow("clearing empties the log and resets cell 04")
        << 0xF3 << false << log << OnUnit << punchAt << Touched::Cleared << "04:05000000 05-08:00000000"
        << at("243 Clearing", "off", 1);
    QTest::newRow("clearing a full card")
        << 0xF3 << false << "04:7F000000 05-7F:1F101010" << OnUnit << punchAt << Touched::Cleared
        << "04:05000000 05-7F:00000000" << at("243 Clearing", "off", 1);
    QTest::newRow("clearing a card never formatted")
        << 0xF3 << false << "04:00000000 05:1F101010" << OnUnit << punchAt << Touched::NotFormatted << ""
        << at("243 Clearing");

    QTest::newRow("unset unit does nothing")
        << Unset << false << log << OnUnit << punchAt << Touched::Nothing << ""
        << "none unset, 0 ms, 12:34:57.100, active off, 0 punches";
    QTest::newRow("no card on the unit")
        << 0x1F << false << log << Away << punchAt << Touched::NoCard << "" << at("31 Control 31");
    QTest::newRow("no card on the unit for a station card")
        << Unset << false << stationCard(0x1F, "100004") << Away << ms(10, 0, 4) << Touched::NoCard << ""
        << setTo("none unset", 0, "10:00:04.000");
    QTest::newRow("a punch the card does not keep") << 0x1F << false << log << RefusingWrites << punchAt
                                                    << Touched::WriteRefused << "" << at("31 Control 31");
    QTest::newRow("a clearing the card does not keep") << 0xF3 << false << log << RefusingWrites << punchAt
                                                       << Touched::WriteRefused << "" << at("243 Clearing");
  }

  // Sets the unit up by touches of its own, prepares the card, lays the expected changes over a
  // copy of its cells, and then makes the one touch the row is about.
  void touch() {
    QFETCH(int, unitCode);
    QFETCH(bool, activeBefore);
    QFETCH(QString, card);
    QFETCH(CardState, cardState);
    QFETCH(qint64, touchedAt);
    QFETCH(Touched, touched);
    QFETCH(QString, changed);

    // A unit set up for the row is set by a card saying 10:00:04 when this computer says 10:00:07.200.
    qint64 now = ms(10, 0, 7, 200);
    // The lambda holds now by reference, so a later assignment moves the unit's clock; now is
    // declared before the unit in order to outlive it.
    VirtualUnit unit([&now] { return now; });
    if (unitCode != Unset) {
      VirtualCard station;
      writeCells(station, stationCard(unitCode, "100004"));
      QCOMPARE(touchedName(unit.touch(station)), touchedName(Touched::StationSet));
    }
    if (activeBefore) {
      VirtualCard activeOn;
      writeCells(activeOn, "04:05020000");
      QCOMPARE(touchedName(unit.touch(activeOn)), touchedName(Touched::ActiveModeSet));
    }

    QTemporaryDir dir;
    const QString folder = dir.filePath("card");
    VirtualCard touchedCard;
    QString error;
    if (cardState == RefusingWrites) {
      QVERIFY(QDir().mkdir(folder));
      QVERIFY2(touchedCard.useImage(folder + "/card.txt", &error), qPrintable(error));
    }
    // The cells go in while the image can still be saved: once the folder is gone, these writes
    // would be refused too.
    writeCells(touchedCard, card);
    if (cardState == RefusingWrites) QVERIFY(QDir(folder).removeRecursively());  // no save succeeds now
    touchedCard.setPresent(cardState != Away);
    // Copied after the preparation, so a cell the row does not list must keep its value, and a
    // stray write anywhere on the card fails the comparison.
    VirtualCard::Cells expected = touchedCard.cells();
    for (const auto& [cell, value] : cellList(changed)) expected[cell] = value;

    // Moved after the set-up touches, which need 10:00:07.200 to give the -3200 ms.
    now = touchedAt;
    QCOMPARE(touchedName(unit.touch(touchedCard)), touchedName(touched));
    QCOMPARE(dump(touchedCard.cells()), dump(expected));
    QTEST(unitState(unit), "unit");
  }

  // A unit counts this computer's seconds, off by the whole seconds its setting was: touched a fraction
  // of a second after the countdown's zero (10:00:04), it shows the computer's second all through the
  // second, from its first millisecond to its last.
  void clockTicksWithTheComputersSeconds_data() {
    QTest::addColumn<qint64>("touchedAt");  // this computer's time at the touch of a card saying 10:00:04
    QTest::addColumn<int>("secondsOff");    // the unit's second less the computer's, all through a second
    QTest::newRow("at zero") << ms(10, 0, 4) << 0;
    QTest::newRow("0.3 s late") << ms(10, 0, 4, 300) << 0;
    QTest::newRow("0.499 s late") << ms(10, 0, 4, 499) << 0;
    QTest::newRow("half a second late") << ms(10, 0, 4, 500) << -1;
    QTest::newRow("1.4 s late") << ms(10, 0, 5, 400) << -1;
    QTest::newRow("3.2 s late") << ms(10, 0, 7, 200) << -3;
    QTest::newRow("0.3 s early") << ms(10, 0, 3, 700) << 0;
    QTest::newRow("0.6 s early") << ms(10, 0, 3, 400) << 1;
  }
  void clockTicksWithTheComputersSeconds() {
    QFETCH(qint64, touchedAt);
    QFETCH(int, secondsOff);
    qint64 now = touchedAt;
    VirtualUnit unit([&now] { return now; });
    VirtualCard station;
    writeCells(station, stationCard(0x1F, "100004"));
    QCOMPARE(touchedName(unit.touch(station)), touchedName(Touched::StationSet));
    QCOMPARE(unit.offsetMs(), ms(10, 0, 4) - touchedAt);
    for (const int msIntoSecond : {0, 20, 500, 999}) {
      now = ms(10, 5, 0, msIntoSecond);
      QCOMPARE(unit.clock().toString("HH:mm:ss"), QTime(10, 5, 0).addSecs(secondsOff).toString("HH:mm:ss"));
    }
  }

  // Punches count up, each in the cell after the last, and the unit check's reading of cell 04 follows.
  void punchesFollowOneAnother() {
    qint64 now = ms(10, 0, 4);
    VirtualUnit unit([&now] { return now; });
    VirtualCard station;
    writeCells(station, stationCard(0x1F, "100004"));
    unit.touch(station);
    VirtualCard card;
    writeCells(card, "04:05000000");
    for (int second = 10; second < 13; ++second) {
      now = ms(10, 1, second);
      QCOMPARE(touchedName(unit.touch(card)), touchedName(Touched::Punched));
    }
    QCOMPARE(unit.punches(), 3);
    // The card starts with 05 in cell 04; three punches take it to 08 and fill cells 06, 07 and
    // 08, while 05 stays zero. The offset is 0, so the entries show the times set in the loop.
    QCOMPARE(dump(card.cells()).mid(4, 5),
             (QStringList{"04 08000000", "05 00000000", "06 1F100110", "07 1F100111", "08 1F100112"}));
  }
};

QTEST_GUILESS_MAIN(TestVirtualUnits)
#include "tst_virtual_units.moc"
