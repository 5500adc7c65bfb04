// Random replies through the exchange and the cell read: a value read is either nothing or the value the
// reply was made to carry when it came whole enough to carry it, and never anything else; the checksum
// test passes exactly the replies made and delivered whole with the reader's checksum.

#include <QTest>

#include "tools/random_replies.h"

class TestRandomReplies : public QObject {
  Q_OBJECT

  static constexpr std::uint32_t Seed = 9;
  static constexpr long long Reads = 100000;

 private slots:
  void readsGiveNothingOrTheWholeValue_data() {
    QTest::addColumn<int>("channel");
    QTest::newRow("HID reports") << int(ReplyChannel::HidReports);
    QTest::newRow("serial replies") << int(ReplyChannel::SerialReplies);
  }
  void readsGiveNothingOrTheWholeValue() {
    QFETCH(int, channel);
    qInfo("seed %u, %lld reads", Seed, Reads);
    const RandomReplyRun run = runRandomReplies(ReplyChannel(channel), Reads, Seed);
    QCOMPARE(run.reads, Reads);
    QVERIFY2(run.malformed == 0 && run.wrong == 0, qPrintable(run.firstProblem));
    // The replies reach the value path often enough for the check to mean something.
    QVERIFY2(run.valuesRead > Reads / 5, qPrintable(QString::number(run.valuesRead)));
    QVERIFY2(run.checksummed > Reads / 5 && run.checksummed < run.valuesRead,
             qPrintable(QString::number(run.checksummed)));
  }
};

QTEST_GUILESS_MAIN(TestRandomReplies)
#include "tst_random_replies.moc"
