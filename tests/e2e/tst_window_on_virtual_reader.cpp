// The main window's raw cell buttons end to end: window, cell procedures, reader link, the real serial
// code or the HID port, and the virtual reader's card image.

#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "forms/reader_status_line.h"
#include "widgets/string_grid.h"
#include "window_on_virtual_reader.h"

class TestWindowOnVirtualReader : public QObject {
  Q_OBJECT

  static ReaderPortOptions onCardImage(int kind, const QString& cardFile) {
    ReaderPortOptions options = WindowOnVirtualReader::on(VirtualReader::Kind(kind));
    options.card.cardImagePath = cardFile;
    return options;
  }
  // The hidden raw write button, through the cell registers.
  static void writeCell(TForm1& form, const QString& cell, const QString& value) {
    form.CellToWrite->setText(cell);
    form.ValueToWrite->setText(value);
    form.SimpleWrite->click();
  }

 private slots:
  void writeThenReadThroughTheWindow_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("HID") << int(VirtualReader::Kind::Hid);
    QTest::newRow("FTDI") << int(VirtualReader::Kind::Ftdi);
  }
  void writeThenReadThroughTheWindow() {
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString cardFile = dir.filePath("card.txt");
    WindowOnVirtualReader window(onCardImage(kind, cardFile));
    TForm1& form = *window.form;

    writeCell(form, "5", "1F1");
    QCOMPARE(form.CellToWrite->text(), QString("05"));
    QCOMPARE(form.ValueToWrite->text(), QString("1F100000"));

    form.CellToRead->setText("05");
    form.SimpleRead->click();
    QCOMPARE(form.ValueRead->text(), QString("1F100000"));
    QCOMPARE(window.trace.size(), 4);  // write and reply, read and reply

    QFile image(cardFile);
    QVERIFY(image.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(image.readAll()).split('\n').value(5), QString("1F100000"));
    QVERIFY(!window.link->inUse());
  }

  // The card tool writes the card image while the window runs: "Check" reads the tool's log, and the
  // window's next write keeps the tool's cells.
  void cardWrittenByAnotherProgramIsTheNextOneRead_data() { writeThenReadThroughTheWindow_data(); }
  void cardWrittenByAnotherProgramIsTheNextOneRead() {
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString cardFile = dir.filePath("card.txt");
    WindowOnVirtualReader window(onCardImage(kind, cardFile));
    TForm1& form = *window.form;
    writeCell(form, "01", "00100000");

    VirtualCard tool;
    QString error;
    QVERIFY(tool.useImage(cardFile, &error));
    QVERIFY(tool.write(0x04, {0x06, 0x00, 0x00, 0x00}));
    QVERIFY(tool.write(0x05, {0x1F, 0x10, 0x30, 0x15}));
    QVERIFY(tool.write(0x06, {0xF0, 0x10, 0x45, 0x00}));

    QTest::mouseClick(form.CheckU, Qt::LeftButton);
    QCOMPARE(form.CUgrid->cell(0, 1), QString("31"));
    QCOMPARE(form.CUgrid->cell(1, 2), QString("10:45:00"));
    QTest::mouseClick(form.SAactON, Qt::LeftButton);

    QFile image(cardFile);
    QVERIFY(image.open(QIODevice::ReadOnly));
    const QStringList cells = QString::fromLatin1(image.readAll()).split('\n');
    QCOMPARE(cells.mid(1, 6),
             (QStringList{"00100000", "00000000", "00000000", "05020000", "1F103015", "F0104500"}));
  }

  // One program at a time owns a card file. While another program holds it, a press fails with the
  // reason and sends nothing; the card tool started in the middle of a Format finds the card file the
  // window's, gives up after its wait, and the card holds what the Format wrote.
  void cardFileOfAnotherProgramIsLeftAlone() {
    QTemporaryDir dir;
    const QString cardFile = dir.filePath("card.txt");
    WindowOnVirtualReader window(onCardImage(int(VirtualReader::Kind::Hid), cardFile));
    window.showHardwareSetup();
    TForm1& form = *window.form;
    window.putCell(0x05, "12345678");
    window.card().setLockWait(std::chrono::milliseconds(0));
    {
      QLockFile otherProgram(cardFile + ".lock");
      QVERIFY(otherProgram.tryLock());
      QTest::mouseClick(form.FormatCard, Qt::LeftButton);
      QCOMPARE(form.StatusLine->toolTip(), "Format: card file " + cardFile + " is in use by another program");
      QCOMPARE(window.trace, QStringList());
      QCOMPARE(window.cell(0x05), QString("12345678"));
    }

    int toolExit = -1;
    QString toolError;
    QTimer::singleShot(0, [&] {
      QProcess tool;
      tool.start(QStringLiteral(CARD_TOOL),
                 {"--reader", "virtual-hid", "--card", cardFile, "write", "05", "ABCDEF01"});
      tool.waitForFinished(60000);
      toolExit = tool.exitCode();
      toolError = QString::fromUtf8(tool.readAllStandardError());
    });
    QTest::mouseClick(form.FormatCard, Qt::LeftButton);
    QCOMPARE(toolExit, 1);
    QVERIFY2(toolError.contains("card file " + cardFile + " is in use by another program"),
             qPrintable(toolError));
    QCOMPARE(form.StatusLine->toolTip(), QString("virtual reader"));  // the Format went green
    QFile image(cardFile);
    QVERIFY(image.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(image.readAll()).split('\n').value(5), QString("00000000"));
  }

  void readWithoutCardLeavesValueReadEmpty() {
    ReaderPortOptions options = WindowOnVirtualReader::on(VirtualReader::Kind::Ftdi);
    options.card.noCard = true;
    WindowOnVirtualReader window(options);
    TForm1& form = *window.form;
    form.ValueRead->setText("stale");
    form.CellToRead->setText("04");
    form.SimpleRead->click();
    QCOMPARE(form.ValueRead->text(), QString());
  }
};

QTEST_MAIN(TestWindowOnVirtualReader)
#include "tst_window_on_virtual_reader.moc"
