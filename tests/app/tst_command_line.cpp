// zyq-rumbel's command line: nothing means the real readers; each reader option only with its reader.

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
    QTest::addColumn<QString>("serialPort");
    QTest::newRow("no arguments: real readers") << QStringList{} << true << -1 << "" << false << ""
                                                << "";
    QTest::newRow("real readers traced, on a given serial port")
        << QStringList{"--trace", "t.txt", "--serial-port", "/dev/ttyUSB1"} << true << -1 << "" << false
        << "t.txt"
        << "/dev/ttyUSB1";
    QTest::newRow("virtual HID with card and trace")
        << QStringList{"--virtual-reader", "hid", "--card", "c.txt", "--trace", "t.txt"} << true
        << int(VirtualReader::Kind::Hid) << "c.txt" << false << "t.txt"
        << "";
    QTest::newRow("virtual FTDI without card") << QStringList{"--virtual-reader", "ftdi", "--no-card"} << true
                                               << int(VirtualReader::Kind::Ftdi) << "" << true << ""
                                               << "";
    QTest::newRow("unknown kind") << QStringList{"--virtual-reader", "usb"} << false << -1 << "" << false
                                  << ""
                                  << "";
    QTest::newRow("card without virtual reader")
        << QStringList{"--card", "c.txt"} << false << -1 << "" << false << ""
        << "";
    QTest::newRow("no card without virtual reader")
        << QStringList{"--no-card"} << false << -1 << "" << false << ""
        << "";
    QTest::newRow("serial port with virtual reader")
        << QStringList{"--virtual-reader", "ftdi", "--serial-port", "/dev/ttyS0"} << false << -1 << ""
        << false << ""
        << "";
    QTest::newRow("serial port without a name")
        << QStringList{"--serial-port", ""} << false << -1 << "" << false << ""
        << "";
    QTest::newRow("unknown option") << QStringList{"--fullscreen"} << false << -1 << "" << false << ""
                                    << "";
    QTest::newRow("stray argument") << QStringList{"card.txt"} << false << -1 << "" << false << ""
                                    << "";
    QTest::newRow("card without a name")
        << QStringList{"--virtual-reader", "hid", "--card", ""} << false << -1 << "" << false << ""
        << "";
    QTest::newRow("card named by an option: the file name forgotten")
        << QStringList{"--virtual-reader", "hid", "--card", "--no-card"} << false << -1 << "" << false << ""
        << "";
    QTest::newRow("trace named by an option written with its value")
        << QStringList{"--trace", "--journal=j"} << false << -1 << "" << false << ""
        << "";
    QTest::newRow("an option given twice")
        << QStringList{"--virtual-reader", "hid", "--card", "a.txt", "--card", "b.txt"} << false << -1 << ""
        << false << ""
        << "";
    QTest::newRow("a switch given twice")
        << QStringList{"--show-new-event", "--show-new-event"} << false << -1 << "" << false << ""
        << "";
  }
  void parse() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, valid);
    QFETCH(int, kind);
    QFETCH(QString, card);
    QFETCH(bool, noCard);
    QFETCH(QString, trace);
    QFETCH(QString, serialPort);
    MainOptions options;
    const std::optional<int> exit = parseMainOptions(QStringList{"zyq-rumbel"} + arguments, &options);
    QCOMPARE(exit, valid ? std::nullopt : std::optional<int>(2));
    if (!valid) return;
    QCOMPARE(options.ports.virtualReader ? int(*options.ports.virtualReader) : -1, kind);
    QCOMPARE(options.ports.card.cardImagePath, card);
    QCOMPARE(options.ports.card.noCard, noCard);
    QCOMPARE(options.traceFile, trace);
    QCOMPARE(options.ports.serialPort, serialPort);
  }

  void faults_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("faults");  // -1: refused
    QTest::newRow("two faults") << QStringList{"--virtual-reader", "hid",     "--fault",
                                               "cut@1:3",          "--fault", "latency=5"}
                                << 2;
    QTest::newRow("none") << QStringList{"--virtual-reader", "ftdi"} << 0;
    QTest::newRow("malformed fault") << QStringList{"--virtual-reader", "hid", "--fault", "cut@0:3"} << -1;
    QTest::newRow("real readers") << QStringList{"--fault", "drop@1"} << -1;
    QTest::newRow("a trailing line break")
        << QStringList{"--virtual-reader", "hid", "--fault", "drop@1\n"} << -1;
    QTest::newRow("two faults on two lines")
        << QStringList{"--virtual-reader", "hid", "--fault", "drop@1\nlatency=5"} << -1;
  }
  void faults() {
    QFETCH(QStringList, arguments);
    QFETCH(int, faults);
    MainOptions options;
    const std::optional<int> exit = parseMainOptions(QStringList{"zyq-rumbel"} + arguments, &options);
    QCOMPARE(exit ? -1 : int(options.ports.faults.size()), faults);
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
    MainOptions options;
    QCOMPARE(parseMainOptions(QStringList{"zyq-rumbel"} + arguments, &options), std::nullopt);
    QCOMPARE(options.showNewEvent, shown);
  }

  // The trainer runs on the virtual reader only, HID unless asked otherwise; its second card needs it.
  void trainer_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");  // -2: refused
    QTest::addColumn<QString>("competitorCard");
    QTest::newRow("virtual HID") << QStringList{"--trainer"} << int(VirtualReader::Kind::Hid) << "";
    QTest::newRow("virtual FTDI") << QStringList{"--trainer", "--virtual-reader", "ftdi"}
                                  << int(VirtualReader::Kind::Ftdi) << "";
    QTest::newRow("two cards") << QStringList{"--trainer", "--card", "s.txt", "--competitor-card", "c.txt"}
                               << int(VirtualReader::Kind::Hid) << "c.txt";
    QTest::newRow("one file for both cards")
        << QStringList{"--trainer", "--card", "s.txt", "--competitor-card", "./s.txt"} << -2 << "";
    QTest::newRow("competitor card without the trainer")
        << QStringList{"--virtual-reader", "hid", "--competitor-card", "c.txt"} << -2 << "";
    QTest::newRow("never on a real reader") << QStringList{"--trainer", "--serial-port", "/dev/ttyUSB0"} << -2
                                            << "";
  }
  void trainer() {
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(QString, competitorCard);
    MainOptions options;
    const std::optional<int> exit = parseMainOptions(QStringList{"zyq-rumbel"} + arguments, &options);
    QCOMPARE(exit ? -2 : int(*options.ports.virtualReader), kind);
    if (exit) return;
    QVERIFY(options.trainer);
    QCOMPARE(options.ports.card.competitorCardImagePath, competitorCard);
  }

  void journalFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder");  // "-": refused
    QTest::newRow("the data folder") << QStringList{} << "";
    QTest::newRow("real readers") << QStringList{"--journal", "/var/lib/zyq-rumbel"} << "/var/lib/zyq-rumbel";
    QTest::newRow("virtual reader") << QStringList{"--virtual-reader", "ftdi", "--journal", "j"} << "j";
    QTest::newRow("no folder") << QStringList{"--journal", ""} << "-";
  }
  void journalFolder() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    MainOptions options;
    const std::optional<int> exit = parseMainOptions(QStringList{"zyq-rumbel"} + arguments, &options);
    QCOMPARE(exit ? QString("-") : options.journalFolder, folder);
  }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
