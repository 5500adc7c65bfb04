// The card tool end to end against the virtual readers: what it prints, what it sends, what the card holds.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "sim/pty_ftdi_reader.h"
#include "sim/reader_responder.h"
#include "sim/virtual_card.h"

namespace {
const QString Zeros57 = QStringLiteral(" 00").repeated(57);
}

class TestCardTool : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  QString cardFile;

  struct Run {
    int exitCode;
    QString out;
    QStringList err;
  };

  Run tool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(CARD_TOOL), arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) return {-1, {}, {"did not finish"}};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts)};
  }

  QStringList cardLines() {
    QFile file(cardFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
  }

  static QStringList traceLines(const QStringList& err) {
    QStringList lines;
    for (const QString& line : err)
      if (line.startsWith('>') || line.startsWith('<')) lines << line;
    return lines;
  }

 private slots:
  void init() {
    cardFile = dir.filePath(QStringLiteral("card.txt"));
    QFile file(cardFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int cell = 0; cell < 128; ++cell)
      file.write(QByteArray::number(0x01020300 + cell, 16).toUpper().rightJustified(8, '0') + '\n');
  }

  void readTracesTheExactBytes_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("written");
    QTest::newRow("HID") << "virtual-hid"
                         << "> 3F 05 FD 01 04 05 FE" + Zeros57;
    QTest::newRow("FTDI") << "virtual-ftdi"
                          << "> FD 01 04 05 FE 00";
  }
  void readTracesTheExactBytes() {
    QFETCH(QString, reader);
    QFETCH(QString, written);
    const Run run = tool({"--reader", reader, "--card", cardFile, "--trace", "read", "4"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QString("01020304\n"));
    const QStringList trace = traceLines(run.err);
    QCOMPARE(trace.size(), 2);
    QCOMPARE(trace[0], written);
    QVERIFY2(trace[1].startsWith("< "), qPrintable(trace[1]));
    QVERIFY(run.err.join('\n').contains("virtual"));
  }

  void writeIsReadBackAndKeptOnTheCard_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("written");
    QTest::newRow("HID") << "virtual-hid"
                         << "> 3F 09 FD 02 7E 80 00 00 00 FF FE" + QStringLiteral(" 00").repeated(53);
    QTest::newRow("FTDI") << "virtual-ftdi"
                          << "> FD 02 7E 80 00 00 00 FF FE 00";
  }
  void writeIsReadBackAndKeptOnTheCard() {
    QFETCH(QString, reader);
    QFETCH(QString, written);
    const Run run = tool({"--reader", reader, "--card", cardFile, "--trace", "write", "7E", "8"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(traceLines(run.err).value(0), written);
    QCOMPARE(cardLines().value(0x7E), QString("80000000"));
    QCOMPARE(cardLines().value(0x7D), QString("0102037D"));
  }

  void dumpPrintsEveryCell() {
    const Run run = tool({"--reader", "virtual-ftdi", "--card", cardFile, "dump"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 128);
    QCOMPARE(lines.first(), QString("00 01020300"));
    QCOMPARE(lines.last(), QString("7F 0102037F"));
  }

  void failuresAndUsage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("read without card")
        << QStringList{"--reader", "virtual-hid", "--no-card", "read", "04"} << 1;
    QTest::newRow("write without card")
        << QStringList{"--reader", "virtual-ftdi", "--no-card", "write", "04", "1"} << 1;
    QTest::newRow("dump without card") << QStringList{"--reader", "virtual-ftdi", "--no-card", "dump"} << 1;
    QTest::newRow("unknown command") << QStringList{"--reader", "virtual-hid", "erase"} << 2;
    QTest::newRow("missing value") << QStringList{"--reader", "virtual-hid", "write", "04"} << 2;
    QTest::newRow("cell not hexadecimal") << QStringList{"--reader", "virtual-hid", "read", "0g"} << 2;
    QTest::newRow("cell too long") << QStringList{"--reader", "virtual-hid", "read", "123"} << 2;
    QTest::newRow("value too long") << QStringList{"--reader", "virtual-hid", "write", "04", "123456789"}
                                    << 2;
    QTest::newRow("unknown reader") << QStringList{"--reader", "serial", "dump"} << 2;
    QTest::newRow("card on the real reader") << QStringList{"--card", "x.txt", "dump"} << 2;
    QTest::newRow("unknown option") << QStringList{"--fast", "dump"} << 2;
  }
  void failuresAndUsage() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const QStringList before = cardLines();
    const Run run = tool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QString());
    QVERIFY(!run.err.isEmpty());
    QVERIFY2(run.err.last().startsWith("zyq-rumbel-card: "), qPrintable(run.err.last()));
    QCOMPARE(cardLines(), before);
  }

  // A reader on a port that is not an FTDI one: the real serial code opens the pseudo-terminal given.
  void serialPortServesAsTheFtdiReader() {
    VirtualCard card;
    QString error;
    QVERIFY2(card.useImage(cardFile, &error), qPrintable(error));
    ReaderResponder responder(card);
    const std::unique_ptr<PtyFtdiReader> pty = PtyFtdiReader::create(responder, &error);
    QVERIFY2(pty, qPrintable(error));
    const QStringList port{"--serial-port", pty->devicePath()};

    const Run write = tool(port + QStringList{"--trace", "write", "7E", "8"});
    QCOMPARE(write.exitCode, 0);
    QCOMPARE(traceLines(write.err).value(0), QString("> FD 02 7E 80 00 00 00 FF FE 00"));
    QCOMPARE(cardLines().value(0x7E), QString("80000000"));
    const Run read = tool(port + QStringList{"read", "7D"});
    QCOMPARE(read.exitCode, 0);
    QCOMPARE(read.out, QString("0102037D\n"));
  }

  void serialPortThatCannotBeOpenedIsNamed() {
    const QString missing = dir.filePath("no-such-tty");
    const Run run = tool({"--serial-port", missing, "read", "04"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.value(0).contains(missing), qPrintable(run.err.join('\n')));
  }

  void beepSucceedsWithAnyReader() {
    QCOMPARE(tool({"--reader", "virtual-hid", "beep"}).exitCode, 0);
    QCOMPARE(tool({"--reader", "virtual-ftdi", "--no-card", "beep"}).exitCode, 0);
  }
};

QTEST_GUILESS_MAIN(TestCardTool)
#include "tst_card_tool.moc"
