// Time texts HH:MM:SS and milliseconds since midnight, both ways.

#include <QTest>
#include <limits>

#include "operations/time_texts.h"

// Checks both directions with fixed values: a text is read by the position of its digits with
// little examination, and any int of milliseconds is brought into one day before it is written.
class TestTimeTexts : public QObject {
  Q_OBJECT

 private slots:
  void timeTextToMs_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ms");
    QTest::newRow("time") << "12:34:56" << 45'296'000;
    QTest::newRow("tenths") << "12:34:56.7" << 45'296'700;
    QTest::newRow("too short") << "1:2:3" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("separators not examined") << "12-34-56" << 45'296'000;
    // Each digit counts by its place, so 1a is ten hours: 36,000,000 ms.
    QTest::newRow("letter counts 0") << "1a:00:00" << 36'000'000;
    QTest::newRow("no range test") << "99:99:99" << 362'439'000;
    QTest::newRow("nine characters, no tenths") << "12:34:56." << 45'296'000;
  }
  void timeTextToMs() {
    QFETCH(QString, text);
    QFETCH(int, ms);
    QCOMPARE(TimeTextToMs(text), ms);
  }

  void msToTimeText_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("milliseconds dropped") << 45'296'789 << "12:34:56";
    QTest::newRow("negative") << -1'000 << "23:59:59";
    QTest::newRow("past a day") << 86'403'000 << "00:00:03";
    QTest::newRow("one day") << 86'400'000 << "00:00:00";
    QTest::newRow("last second") << 86'399'999 << "23:59:59";
    // 25 days added to -2,147,483,648 give 12,516,352 ms, which is 03:28:36. Negating this value
    // first would overflow an int.
    QTest::newRow("lowest") << std::numeric_limits<int>::min() << "03:28:36";
  }
  void msToTimeText() {
    QFETCH(int, ms);
    QFETCH(QString, text);
    QCOMPARE(MsToTimeText(ms), text);
  }
};

QTEST_GUILESS_MAIN(TestTimeTexts)
#include "tst_time_texts.moc"
