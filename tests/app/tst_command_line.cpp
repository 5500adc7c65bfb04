// zyq-rumbel's command line: nothing means the real readers; each reader option only with its reader.

#include <QTest>

#include "app/command_line.h"
#include "os/program_options.h"

namespace {
// Sets an environment variable (null: unsets it) for its lifetime, then restores it.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const QString& value)
      : name_(name), old_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
    set(value.isNull() ? std::nullopt : std::optional<QByteArray>(value.toUtf8()));
  }
  ~EnvironmentVariable() { set(wasSet_ ? std::optional<QByteArray>(old_) : std::nullopt); }

 private:
  void set(const std::optional<QByteArray>& value) const {
    if (value)
      qputenv(name_, *value);
    else
      qunsetenv(name_);
  }
  const char* name_;
  QByteArray old_;
  bool wasSet_;
};
}  // namespace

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
    const std::optional<VirtualReader::Kind> virtualReader = readerKindEntry(options.ports.reader).virtualReader;
    QCOMPARE(virtualReader ? int(*virtualReader) : -1, kind);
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
    QTest::newRow("virtual FTDI, the card tool's spelling")
        << QStringList{"--trainer", "--reader", "virtual-ftdi"} << int(VirtualReader::Kind::Ftdi) << "";
    QTest::newRow("never on a real reader named") << QStringList{"--trainer", "--reader", "hid"} << -2 << "";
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
    const std::optional<int> exit = parseMainOptions(QStringList{"zyq-rumbel"} + arguments, &options);
    QCOMPARE(exit ? -2 : int(*readerKindEntry(options.ports.reader).virtualReader), kind);
    if (exit) return;
    QVERIFY(options.trainer);
    QCOMPARE(options.ports.card.competitorCardImagePath, competitorCard);
  }

  // Without --journal the journal goes into the data folder: XDG_DATA_HOME when it is absolute, else
  // ~/.local/share; with no absolute HOME either, only --journal gives it a folder.
  void journalFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("dataHome");  // XDG_DATA_HOME; null: unset
    QTest::addColumn<QString>("home");      // HOME; null: unset
    QTest::addColumn<QString>("folder");    // "-": refused
    const QString unset;
    QTest::newRow("the data folder") << QStringList{} << unset << "/home/op"
                                     << "/home/op/.local/share/zyq-rumbel";
    QTest::newRow("XDG_DATA_HOME") << QStringList{} << "/srv/data"
                                   << "/home/op"
                                   << "/srv/data/zyq-rumbel";
    QTest::newRow("relative XDG_DATA_HOME is ignored") << QStringList{} << "data"
                                                       << "/home/op"
                                                       << "/home/op/.local/share/zyq-rumbel";
    QTest::newRow("empty XDG_DATA_HOME") << QStringList{} << ""
                                         << "/home/op"
                                         << "/home/op/.local/share/zyq-rumbel";
    QTest::newRow("no HOME") << QStringList{} << unset << unset << "-";
    QTest::newRow("relative HOME") << QStringList{} << unset << "op"
                                   << "-";
    QTest::newRow("no HOME, XDG_DATA_HOME")
        << QStringList{} << "/srv/data" << unset << "/srv/data/zyq-rumbel";
    QTest::newRow("no HOME, --journal") << QStringList{"--journal", "j"} << unset << unset << "j";
    QTest::newRow("real readers") << QStringList{"--journal", "/var/lib/zyq-rumbel"} << unset << "/home/op"
                                  << "/var/lib/zyq-rumbel";
    QTest::newRow("virtual reader") << QStringList{"--virtual-reader", "ftdi", "--journal", "j"} << unset
                                    << "/home/op"
                                    << "j";
    QTest::newRow("no folder") << QStringList{"--journal", ""} << unset << "/home/op"
                               << "-";
  }
  void journalFolder() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, dataHome);
    QFETCH(QString, home);
    QFETCH(QString, folder);
    const EnvironmentVariable dataHomeVariable("XDG_DATA_HOME", dataHome);
    const EnvironmentVariable homeVariable("HOME", home);
    MainOptions options;
    const std::optional<int> exit = parseMainOptions(QStringList{"zyq-rumbel"} + arguments, &options);
    QCOMPARE(exit ? QString("-") : options.journalFolder, folder);
  }

  // A name whose bytes are not UTF-8 would reach the program with them replaced, naming another file.
  void namesThatAreNotUtf8_data() {
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("trace") << QByteArray("--trace") << QByteArray("trace-\xff") << false;
    QTest::newRow("journal") << QByteArray("--journal") << QByteArray("journal-\xff") << false;
    QTest::newRow("journal, UTF-8") << QByteArray("--journal") << QByteArray("journal-\xc3\xa9") << true;
  }
  void namesThatAreNotUtf8() {
    QFETCH(QByteArray, option);
    QFETCH(QByteArray, name);
    QFETCH(bool, valid);
    char program[] = "zyq-rumbel";
    char* argv[] = {program, option.data(), name.data()};
    MainOptions options;
    QCOMPARE(parseMainOptions(argumentList(3, argv), &options), valid ? std::nullopt : std::optional<int>(2));
  }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
