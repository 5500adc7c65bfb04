// zyq-rumbel's command line: nothing means the real readers; the virtual reader's options only with it.

#include <QTest>

#include "app/command_line.h"

class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("kind");  // -1: real readers
    QTest::addColumn<QString>("card");
    QTest::addColumn<bool>("noCard");
    QTest::addColumn<QString>("trace");
    QTest::newRow("no arguments: real readers") << QStringList{} << true << -1 << "" << false << "";
    QTest::newRow("virtual HID with card and trace")
        << QStringList{"--virtual-reader", "hid", "--card", "c.txt", "--trace", "t.txt"} << true
        << int(VirtualReader::Kind::Hid) << "c.txt" << false << "t.txt";
    QTest::newRow("virtual FTDI without card") << QStringList{"--virtual-reader", "ftdi", "--no-card"} << true
                                               << int(VirtualReader::Kind::Ftdi) << "" << true << "";
    QTest::newRow("unknown kind") << QStringList{"--virtual-reader", "usb"} << false << -1 << "" << false
                                  << "";
    QTest::newRow("card without virtual reader")
        << QStringList{"--card", "c.txt"} << false << -1 << "" << false << "";
    QTest::newRow("trace without virtual reader")
        << QStringList{"--trace", "t"} << false << -1 << "" << false << "";
    QTest::newRow("unknown option") << QStringList{"--fullscreen"} << false << -1 << "" << false << "";
    QTest::newRow("stray argument") << QStringList{"card.txt"} << false << -1 << "" << false << "";
  }
  void parse() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, valid);
    QFETCH(int, kind);
    QFETCH(QString, card);
    QFETCH(bool, noCard);
    QFETCH(QString, trace);
    QString error;
    const auto options = parseMainOptions(QStringList{"zyq-rumbel"} + arguments, &error);
    QCOMPARE(options.has_value(), valid);
    if (!valid) {
      QVERIFY(!error.isEmpty());
      return;
    }
    QCOMPARE(options->ports.virtualReader ? int(*options->ports.virtualReader) : -1, kind);
    QCOMPARE(options->ports.card.cardImagePath, card);
    QCOMPARE(options->ports.card.noCard, noCard);
    QCOMPARE(options->traceFile, trace);
  }

  void showNewEvent_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("shown");
    QTest::newRow("not asked for") << QStringList{} << false;
    QTest::newRow("real readers") << QStringList{"--show-new-event"} << true;
    QTest::newRow("virtual reader") << QStringList{"--virtual-reader", "hid", "--show-new-event"} << true;
  }
  void showNewEvent() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, shown);
    QString error;
    const auto options = parseMainOptions(QStringList{"zyq-rumbel"} + arguments, &error);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->showNewEvent, shown);
  }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
