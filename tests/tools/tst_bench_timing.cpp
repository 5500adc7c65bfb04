// The benchmark's timed presses: a press that fails is kept with its failure, and the presses after it
// are still timed.

#include <QTest>

#include "tools/check_timing.h"
#include "tools/format_timing.h"

namespace {
ReaderFault fault(const QString& text) {
  const std::optional<ReaderFault> parsed = parseReaderFault(text);
  if (!parsed) qFatal("bad fault %s", qPrintable(text));
  return *parsed;
}
}  // namespace

class TestBenchTiming : public QObject {
  Q_OBJECT

 private slots:
  // A Format exchanges 254 frames: 1-254 are the untimed press, 255-508 the one with no line time, then
  // the timed runs.
  void failedFormatIsKeptAndTheNextTimed_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("runs");
    QTest::addColumn<bool>("noLineTimeFails");
    QTest::addColumn<int>("failedRun");  // -1: none
    QTest::newRow("HID, a reply dropped in the first timed run")
        << int(VirtualReader::Kind::Hid) << "drop@600" << 2 << false << 0;
    QTest::newRow("FTDI, a reply late in the press with no line time")
        << int(VirtualReader::Kind::Ftdi) << "late@300" << 1 << true << -1;
  }
  void failedFormatIsKeptAndTheNextTimed() {
    QFETCH(int, kind);
    QFETCH(QString, fault);
    QFETCH(int, runs);
    QFETCH(bool, noLineTimeFails);
    QFETCH(int, failedRun);
    QString error;
    const std::optional<FormatTimings> timings =
        timeFormats(VirtualReader::Kind(kind), runs, &error, {::fault(fault)});
    QVERIFY2(timings, qPrintable(error));
    QCOMPARE(!timings->withoutLineTimeFailure.isEmpty(), noLineTimeFails);
    QCOMPARE(timings->runs.size(), std::size_t(runs));
    for (int run = 0; run < runs; ++run) {
      const FormatTiming& timing = timings->runs[std::size_t(run)];
      QVERIFY2(timing.failure.isEmpty() == (run != failedRun), qPrintable(timing.failure));
      if (run != failedRun) QVERIFY(timing.pressMs > 0);
    }
    if (VirtualReader::Kind(kind) == VirtualReader::Kind::Ftdi) {
      QCOMPARE(timings->chipDefaultRuns.size(), std::size_t(runs));
      QVERIFY2(timings->chipDefaultRuns[0].failure.isEmpty(),
               qPrintable(timings->chipDefaultRuns[0].failure));
    }
  }

  // The untimed Check reads about 123 frames: frame 200 falls in the first timed run.
  void failedCheckIsKeptAndTheNextTimed() {
    QString error;
    const std::optional<std::vector<CheckTiming>> timings =
        timeChecks(VirtualReader::Kind::Hid, false, 2, &error, {fault("drop@200")});
    QVERIFY2(timings, qPrintable(error));
    QCOMPARE(timings->size(), std::size_t(2));
    QVERIFY(!(*timings)[0].failure.isEmpty());
    QVERIFY2((*timings)[1].failure.isEmpty(), qPrintable((*timings)[1].failure));
    QCOMPARE((*timings)[1].entries, 121);
  }
};

QTEST_MAIN(TestBenchTiming)
#include "tst_bench_timing.moc"
