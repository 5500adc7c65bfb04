// zyq-rumbel's command line: nothing means the real readers; each reader option only with its reader;
// and every usage error with its message. The journal's folder from HOME and XDG_DATA_HOME, and
// argument bytes that are not UTF-8, are in tst_command_line_linux.cpp.

#include <QTest>

#include "app/command_line_parse.h"
#include "sim/reader_fault.h"


class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");  // -1: real readers
    QTest::addColumn<QString>("card");
    QTest::addColumn<bool>("noCard");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QString>("serialPort");
    QTest::newRow("no arguments: real readers") << QStringList{} << -1 << "" << false << ""
                                                << "";
    QTest::newRow("real readers traced, on a given serial port")
        << QStringList{"--trace", "t.txt", "--serial-port", "/dev/ttyUSB1"} << -1 << "" << false << "t.txt"
        << "/dev/ttyUSB1";
    QTest::newRow("virtual HID with card and trace")
        << QStringList{"--virtual-reader", "hid", "--card", "c.txt", "--trace", "t.txt"}
        << int(VirtualReader::Kind::Hid) << "c.txt" << false << "t.txt"
        << "";
    QTest::newRow("virtual FTDI without card") << QStringList{"--virtual-reader", "ftdi", "--no-card"}
                                               << int(VirtualReader::Kind::Ftdi) << "" << true << ""
                                               << "";
  }
  void parse() {
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(QString, card);
    QFETCH(bool, noCard);
    QFETCH(QString, trace);
    QFETCH(QString, serialPort);
    MainOptions options;
    QCOMPARE(::parse(arguments, &options), std::nullopt);
    const std::optional<VirtualReader::Kind> virtualReader = readerKindEntry(options.ports.reader).virtualReader;
    QCOMPARE(virtualReader ? int(*virtualReader) : -1, kind);
    QCOMPARE(options.ports.card.cardImagePath, card);
    QCOMPARE(options.ports.card.noCard, noCard);
    QCOMPARE(options.traceFile, trace);
    QCOMPARE(options.ports.serialPort, serialPort);
  }

  // Every usage error ends the program with 2, stderr ending with what was wrong. HOME is
  // /home/op and XDG_DATA_HOME unset unless a row says otherwise.
  void refused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");  // after "zyq-rumbel: "
    QTest::addColumn<QString>("home");     // HOME; null: unset
    const auto refused = [](const char* name, const QStringList& arguments, const QString& message,
                            const QString& home = "/home/op") {
      QTest::newRow(name) << arguments << message << home;
    };
    const QString virtualOnly = "--card, --no-card and --fault need the virtual reader";
    const QString realOnly = "--serial-port is for the real readers";
    refused("unknown kind", {"--virtual-reader", "usb"}, "unknown virtual reader \"usb\" (hid or ftdi)");
    refused("card without virtual reader", {"--card", "c.txt"}, virtualOnly);
    refused("no card without virtual reader", {"--no-card"}, virtualOnly);
    refused("serial port with virtual reader", {"--virtual-reader", "ftdi", "--serial-port", "/dev/ttyS0"},
            realOnly);
    refused("serial port without a name", {"--serial-port", ""}, "--serial-port needs a port name");
    refused("unknown option", {"--fullscreen"}, "Unknown option 'fullscreen'.");
    refused("stray argument", {"card.txt"}, "unexpected argument \"card.txt\"");
    refused("card without a name", {"--virtual-reader", "hid", "--card", ""}, "--card needs a file name");
    refused("card named by an option: the file name forgotten",
            {"--virtual-reader", "hid", "--card", "--no-card"},
            "--card needs a value, not the option --no-card");
    refused("trace named by an option written with its value", {"--trace", "--journal=j"},
            "--trace needs a value, not the option --journal");
    refused("an option given twice", {"--virtual-reader", "hid", "--card", "a.txt", "--card", "b.txt"},
            "--card is given more than once");
    refused("a switch given twice", {"--show-new-event", "--show-new-event"},
            "--show-new-event is given more than once");
    const QString badFault = QString("bad --fault \"%1\" (one of %2)");
    refused("malformed fault", {"--virtual-reader", "hid", "--fault", "cut@0:3"},
            badFault.arg("cut@0:3", ReaderFaultForms));
    refused("fault on the real readers", {"--fault", "drop@1"}, virtualOnly);
    refused("fault with a trailing line break", {"--virtual-reader", "hid", "--fault", "drop@1\n"},
            badFault.arg("drop@1\n", ReaderFaultForms));
    refused("two faults on two lines", {"--virtual-reader", "hid", "--fault", "drop@1\nlatency=5"},
            badFault.arg("drop@1\nlatency=5", ReaderFaultForms));
    refused("trainer: one file for both cards",
            {"--trainer", "--card", "s.txt", "--competitor-card", "./s.txt"},
            "the two cards cannot share the file ./s.txt");
    refused("competitor card without the trainer", {"--virtual-reader", "hid", "--competitor-card", "c.txt"},
            "--competitor-card needs --trainer");
    refused("trainer never on a real reader", {"--trainer", "--serial-port", "/dev/ttyUSB0"}, realOnly);
    refused("trainer never on a real reader named", {"--trainer", "--reader", "hid"},
            "--trainer needs a virtual reader (virtual-hid or virtual-ftdi)");
    refused("the reader chosen twice", {"--reader", "virtual-hid", "--virtual-reader", "hid"},
            "--reader and --virtual-reader both choose the reader: give one");
    refused("unknown reader", {"--reader", "usb"},
            "unknown reader \"usb\" (auto, hid, ftdi, virtual-hid, virtual-ftdi)");
    refused("serial port for no FTDI search", {"--reader", "hid", "--serial-port", "/dev/ttyUSB0"},
            "--serial-port names the FTDI reader, and --reader hid does not look for one");
    refused("no journal folder", {"--journal", ""}, "--journal needs a folder");
    refused("no course file", {"--courses", ""}, "--courses needs a file name");
  }
  void refused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(QString, home);
    refusedWith(arguments, message, home);
  }

  void faults_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("faults");
    QTest::newRow("two faults") << QStringList{"--virtual-reader", "hid",     "--fault",
                                               "cut@1:3",          "--fault", "latency=5"}
                                << 2;
    QTest::newRow("none") << QStringList{"--virtual-reader", "ftdi"} << 0;
  }
  void faults() {
    QFETCH(QStringList, arguments);
    QFETCH(int, faults);
    MainOptions options;
    QCOMPARE(::parse(arguments, &options), std::nullopt);
    QCOMPARE(int(options.ports.faults.size()), faults);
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
    QCOMPARE(::parse(arguments, &options), std::nullopt);
    QCOMPARE(options.showNewEvent, shown);
  }

  // The course file imported at start, with any reader.
  void coursesFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("real readers") << QStringList{"--courses", "c.xml"} << "c.xml";
    QTest::newRow("trainer") << QStringList{"--trainer", "--courses", "c.xml"} << "c.xml";
  }
  void coursesFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    MainOptions options;
    QCOMPARE(::parse(arguments, &options), std::nullopt);
    QCOMPARE(options.coursesFile, file);
  }

  // The trainer runs on the virtual reader only, HID unless asked otherwise; its second card needs it.
  void trainer_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("competitorCard");
    QTest::newRow("virtual HID") << QStringList{"--trainer"} << int(VirtualReader::Kind::Hid) << "";
    QTest::newRow("virtual FTDI") << QStringList{"--trainer", "--virtual-reader", "ftdi"}
                                  << int(VirtualReader::Kind::Ftdi) << "";
    QTest::newRow("two cards") << QStringList{"--trainer", "--card", "s.txt", "--competitor-card", "c.txt"}
                               << int(VirtualReader::Kind::Hid) << "c.txt";
    QTest::newRow("virtual FTDI, the card tool's spelling")
        << QStringList{"--trainer", "--reader", "virtual-ftdi"} << int(VirtualReader::Kind::Ftdi) << "";
  }
  // --reader takes every kind of the table; the old spelling --virtual-reader means the same.
  void readerKinds_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::newRow("none: both real readers") << QStringList{} << int(ReaderKind::Auto);
    QTest::newRow("auto") << QStringList{"--reader", "auto"} << int(ReaderKind::Auto);
    QTest::newRow("the HID reader only") << QStringList{"--reader", "hid"} << int(ReaderKind::Hid);
    QTest::newRow("the FTDI reader only, on a named port")
        << QStringList{"--reader", "ftdi", "--serial-port", "/dev/ttyUSB1"} << int(ReaderKind::Ftdi);
    QTest::newRow("virtual FTDI") << QStringList{"--reader", "virtual-ftdi", "--no-card"}
                                  << int(ReaderKind::VirtualFtdi);
    QTest::newRow("virtual HID, the old spelling") << QStringList{"--virtual-reader", "hid"}
                                                   << int(ReaderKind::VirtualHid);
  }
  void readerKinds() {
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    MainOptions options;
    QCOMPARE(parseMainOptions(QStringList{"zyq-rumbel"} + arguments, &options), std::nullopt);
    QCOMPARE(int(options.ports.reader), kind);
  }

  void trainer() {
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(QString, competitorCard);
    MainOptions options;
    QCOMPARE(::parse(arguments, &options), std::nullopt);
    QCOMPARE(int(*readerKindEntry(options.ports.reader).virtualReader), kind);
    QVERIFY(options.trainer);
    QCOMPARE(options.ports.card.competitorCardImagePath, competitorCard);
  }

  // --journal gives the journal its folder, whatever the data folder would be.
  void journalFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("dataHome");  // XDG_DATA_HOME; null: unset
    QTest::addColumn<QString>("home");      // HOME; null: unset
    QTest::addColumn<QString>("folder");
    const QString unset;
    QTest::newRow("no HOME, --journal") << QStringList{"--journal", "j"} << unset << unset << "j";
    QTest::newRow("real readers") << QStringList{"--journal", "/var/lib/zyq-rumbel"} << unset << "/home/op"
                                  << "/var/lib/zyq-rumbel";
    QTest::newRow("virtual reader") << QStringList{"--virtual-reader", "ftdi", "--journal", "j"} << unset
                                    << "/home/op"
                                    << "j";
  }
  void journalFolder() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, dataHome);
    QFETCH(QString, home);
    QFETCH(QString, folder);
    journalFolderIs(arguments, dataHome, home, folder);
  }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
