// The clock tick's caption and re-aim, and the clock's colour when the computer's clock is not
// synchronised.

#include <QLocale>
#include <QProperty>
#include <QTest>
#include <QTimer>

#include "widgets/colors.h"
#include "widgets/panel.h"
#include "forms/clock_tick.h"
#include "os/time_of_day.h"

class TestClockTick : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    setTimeOfDaySource({});
    setClockSyncSource({});
    QLocale::setDefault(QLocale::c());
  }

  // The caption is 24-hour HH:MM:SS whatever the locale, and the next tick is aimed 20 ms past the next
  // whole second; an unchanged interval is not set again (that would restart the count).
  void tickSetsCaptionAndReaims_data() {
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("interval");
    QTest::newRow("late in the second") << QTime(12, 0, 0, 980) << "12:00:00" << 40;
    QTest::newRow("on the second") << QTime(12, 0, 0, 0) << "12:00:00" << 1020;
    QTest::newRow("afternoon, one-digit hour locales") << QTime(21, 5, 3, 500) << "21:05:03" << 520;
    QTest::newRow("morning") << QTime(9, 5, 3, 999) << "09:05:03" << 21;
  }
  void tickSetsCaptionAndReaims() {
    QFETCH(QTime, now);
    QFETCH(QString, caption);
    QFETCH(int, interval);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // h:mm:ss AP
    setTimeOfDaySource([now] { return now; });
    Panel clock(nullptr);
    QTimer timer2;
    timer2.setInterval(1000);
    timer2.start();
    ClockTick tick(clock, timer2);
    tick.tick();
    QCOMPARE(clock.caption(), caption);
    QCOMPARE(timer2.interval(), interval);
    // Setting the interval, even to the value it has, drops a binding on it: a binding that stays shows
    // that the next tick in the same phase left the running count alone.
    timer2.bindableInterval().setBinding([interval] { return interval; });
    tick.tick();
    QVERIFY(timer2.bindableInterval().hasBinding());
  }

  // The status is asked on the first tick and once a minute of the clock after that. A system that
  // cannot tell (Windows without the time service slewing the clock) leaves the digits grey.
  void digitsTurnOrangeWhileTheClockIsUnsynchronised() {
    QTime now(10, 0, 0);
    ClockSync sync = ClockSync::Unsynchronised;
    int asked = 0;
    setTimeOfDaySource([&now] { return now; });
    setClockSyncSource([&] {
      ++asked;
      return sync;
    });
    Panel clock(nullptr);
    QTimer timer2;
    ClockTick tick(clock, timer2);
    const auto digits = [&clock] { return clock.palette().color(QPalette::WindowText); };

    tick.tick();
    QCOMPARE(digits(), QColor(UnsyncedClockColor));
    sync = ClockSync::Synchronised;
    now = QTime(10, 0, 59);
    tick.tick();
    QCOMPARE(asked, 1);
    QCOMPARE(digits(), QColor(UnsyncedClockColor));
    now = QTime(10, 1, 0);
    tick.tick();
    QCOMPARE(asked, 2);
    QCOMPARE(digits(), QColor(GreyColor));
    QCOMPARE(clock.caption(), QString("10:01:00"));
    sync = ClockSync::Unsynchronised;
    now = QTime(10, 2, 0);
    tick.tick();
    QCOMPARE(digits(), QColor(UnsyncedClockColor));
    sync = ClockSync::Unknown;
    now = QTime(10, 3, 0);
    tick.tick();
    QCOMPARE(digits(), QColor(GreyColor));
  }
};

QTEST_MAIN(TestClockTick)
#include "tst_clock_tick.moc"
