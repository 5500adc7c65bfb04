// Both programs as a user starts them, without a display: --help lists every option, --version gives
// the project version, and a usage error prints the usage and exits 2.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class TestProgramConventions : public QObject {
  Q_OBJECT

  struct Run {
    int exitCode;
    QString out;
    QString err;
  };

  // The program with no display at all: no X server, no Wayland, no platform chosen.
  static Run run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) return {-1, {}, "did not finish"};
    if (process.exitStatus() != QProcess::NormalExit) return {-2, {}, "crashed"};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
  }

 private slots:
  void conventions_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("out");  // each must appear on stdout; stdout empty when none
    QTest::addColumn<QStringList>("err");  // each must appear on stderr
    const QString main = QStringLiteral(MAIN_PROGRAM);
    const QString tool = QStringLiteral(CARD_TOOL);
    const QStringList mainOptions{"--help",          "--version",    "--virtual-reader KIND", "--card FILE",
                                  "--no-card",       "--trace FILE", "--serial-port PORT",    "--fault FAULT",
                                  "--show-new-event"};
    const QStringList toolOptions{"--help",
                                  "--version",
                                  "--reader KIND",
                                  "--card FILE",
                                  "--no-card",
                                  "--trace",
                                  "--serial-port PORT",
                                  "--fault FAULT",
                                  "--force",
                                  "read CELL",
                                  "write CELL VALUE",
                                  "dump",
                                  "beep",
                                  "CELL runs from 00 to 7F",
                                  "write 04 5 writes 50000000"};
    const QString version = QStringLiteral(PROJECT_VERSION);
    QTest::newRow("zyq-rumbel --help") << main << QStringList{"--help"} << 0 << mainOptions << QStringList{};
    QTest::newRow("zyq-rumbel -h") << main << QStringList{"-h"} << 0 << QStringList{"usage: zyq-rumbel"}
                                   << QStringList{};
    QTest::newRow("zyq-rumbel --version") << main << QStringList{"--version"} << 0
                                          << QStringList{"zyq-rumbel " + version + "\n"} << QStringList{};
    QTest::newRow("zyq-rumbel unknown option")
        << main << QStringList{"--no-such-option"} << 2 << QStringList{}
        << QStringList{"usage: zyq-rumbel", "zyq-rumbel: Unknown option 'no-such-option'."};
    QTest::newRow("zyq-rumbel fault that cannot take effect")
        << main << QStringList{"--virtual-reader", "hid", "--fault", "cut@1:9"} << 2 << QStringList{}
        << QStringList{"zyq-rumbel: bad --fault \"cut@1:9\": a reply frame has at most 9 bytes"};
    QTest::newRow("zyq-rumbel missing value")
        << main << QStringList{"--virtual-reader"} << 2 << QStringList{} << QStringList{"usage: zyq-rumbel"};
    QTest::newRow("zyq-rumbel --help wins over a bad combination")
        << main << QStringList{"--card", "c.txt", "--help"} << 0 << QStringList{"--card FILE"}
        << QStringList{};
    QTest::newRow("card tool --help") << tool << QStringList{"--help"} << 0 << toolOptions << QStringList{};
    QTest::newRow("card tool --version") << tool << QStringList{"--version"} << 0
                                         << QStringList{"zyq-rumbel-card " + version + "\n"} << QStringList{};
    QTest::newRow("card tool unknown option")
        << tool << QStringList{"--fast", "dump"} << 2 << QStringList{}
        << QStringList{"usage: zyq-rumbel-card", "zyq-rumbel-card: Unknown option 'fast'."};
    QTest::newRow("card tool unknown command")
        << tool << QStringList{"--reader", "virtual-hid", "erase"} << 2 << QStringList{}
        << QStringList{"usage: zyq-rumbel-card", "zyq-rumbel-card: expected one command"};
  }
  void conventions() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, out);
    QFETCH(QStringList, err);
    const Run result = run(program, arguments);
    QVERIFY2(result.exitCode == exitCode,
             qPrintable(QString("exit %1: %2").arg(result.exitCode).arg(result.err)));
    if (out.isEmpty()) QCOMPARE(result.out, QString());
    for (const QString& text : out)
      QVERIFY2(result.out.contains(text), qPrintable(text + " in:\n" + result.out));
    for (const QString& text : err)
      QVERIFY2(result.err.contains(text), qPrintable(text + " in:\n" + result.err));
  }
};

QTEST_GUILESS_MAIN(TestProgramConventions)
#include "tst_program_conventions.moc"
