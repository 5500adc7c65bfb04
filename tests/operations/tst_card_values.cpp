// The values the card operations write and the texts they list and export, on their own.

#include <QTest>

#include "operations/card_texts.h"
#include "operations/participant_card.h"
#include "operations/unit_log.h"

// Compares conversions with fixed expected texts: a number or a time of day into a cell's eight
// hex digits, a log cell back into a unit and a time, and list lines into the export's bytes. Qt
// Test runs a test once for each row of the function named like it plus _data, and QFETCH picks
// that row's columns by name. No reader or card takes part.
class TestCardValues : public QObject {
  Q_OBJECT

 private slots:
  void numberCell_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("value");
    QTest::newRow("0") << 0 << "00000000";
    QTest::newRow("15") << 15 << "0F000000";
    QTest::newRow("199, the highest low digit") << 199 << "C7000000";
    QTest::newRow("200") << 200 << "00010000";
    // The number is split in base 200, lowest byte first: 1234 = 6 × 200 + 34 gives 22 hex, then
    // 06; the fourth byte stays 00.
    QTest::newRow("1234") << 1234 << "22060000";
    QTest::newRow("123456") << 123456 << "38110300";
    QTest::newRow("7,999,999") << 7'999'999 << "C7C7C700";
    QTest::newRow("8,000,000: high byte 200") << 8'000'000 << "0000C800";
    // The third byte may run past 199, up to 255: 255 × 40,000 + 199 × 200 + 199 = 10,239,999.
    QTest::newRow("10,239,999, the highest") << 10'239'999 << "C7C7FF00";
  }
  void numberCell() {
    QFETCH(int, number);
    QFETCH(QString, value);
    QCOMPARE(numberCellValue(number), value);
  }

  void timeCellCopiesTheClockDigits() {
    // The decimal digits stand in the cell as hex digits: hour 14 is the byte 14, not 0E.
    QCOMPARE(timeCellValue("14:05:09"), QString("00140509"));
    QCOMPARE(timeCellValue("23:59:59"), QString("00235959"));
  }

  void logEntry_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("time");
    QTest::newRow("unit 31") << "1F103015"
                             << "31"
                             << "10:30:15";
    QTest::newRow("start, blanks kept") << "F1090000"
                                        << "   Start"
                                        << "09:00:00";
    QTest::newRow("finish, blanks kept") << "F0104500"
                                         << "   Finish"
                                         << "10:45:00";
    // Only F1 and F0 give the two names passed in; F3 comes out as plain decimal 243.
    QTest::newRow("clearing code is a number") << "F3000001"
                                               << "243"
                                               << "00:00:01";
    QTest::newRow("not decimal digits copied") << "011A2B3C"
                                               << "1"
                                               << "1A:2B:3C";
  }
  void logEntry() {
    QFETCH(QString, value);
    QFETCH(QString, number);
    QFETCH(QString, time);
    // The first byte is the unit's code, 1F being 31; the other three are the time.
    const int code = value.left(2).toInt(nullptr, 16);
    QCOMPARE(unitNumberText(code, "   Start", "   Finish"), number);
    QCOMPARE(unitTimeText(value), time);
  }

  void exportTextEndsEveryLineWithCrLf_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("none") << QStringList() << QByteArray();
    QTest::newRow("two rows") << QStringList{"31\t10:30:15", "   Finish\t10:45:00"}
                              << QByteArray("31\t10:30:15\r\n   Finish\t10:45:00\r\n");
  }
  void exportTextEndsEveryLineWithCrLf() {
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    QCOMPARE(exportText(lines), bytes);
  }
};

QTEST_GUILESS_MAIN(TestCardValues)
#include "tst_card_values.moc"
