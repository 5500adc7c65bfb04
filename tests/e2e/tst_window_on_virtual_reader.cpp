// The main window's raw cell buttons end to end: window, cell procedures, reader link, the real serial
// code or the HID port, and the virtual reader's card image.

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QLockFile>
#include <QScopeGuard>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "fakes/injected_clocks.h"
#include "forms/reader_status_line.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"
#include "operations/press_record.h"
#include "os/time_of_day.h"
#include "tools/card_operations.h"
#include "widgets/digits_edit.h"
#include "widgets/string_grid.h"
#include "window_on_virtual_reader.h"

namespace {
// A card with a unit log of three entries, one of them empty, and 5A5A5A5A in every other cell.
void writeLoggedCard(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  const QMap<int, QByteArray> log = {{4, "08000000"}, {5, "1F103015"}, {6, "00000000"}, {7, "F0104500"}};
  for (int cell = 0; cell < CardCellCount; ++cell) file.write(log.value(cell, "5A5A5A5A") + '\n');
}

QStringList cardLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The journal's lines in `folder`, each stripped of the moment it was written.
QList<JournalEntry> journalEntries(const QString& folder) {
  QList<JournalEntry> entries;
  for (const QString& name : QDir(folder).entryList({"journal-*.csv"}, QDir::Files, QDir::Name)) {
    for (const JournalLine& line : readJournal(QDir(folder).filePath(name)).lines) {
      JournalEntry entry = line.entry.value_or(JournalEntry{});
      entry.time = {};
      entries << entry;
    }
  }
  return entries;
}
}  // namespace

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

  // The card tool's card operations and the window's presses on the same card: the same cells (cell 01,
  // the time of writing, aside where the tool runs as a program on its own clock) and the same journal
  // line. The tool's countdown runs in the test, where the clocks are the test's.
  void cardToolOperationsAreTheWindowPresses_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("clearing");
    QTest::newRow("format") << QStringList{"format"} << "FormatCard" << true;
    QTest::newRow("check") << QStringList{"check"} << "CheckU" << true;
    QTest::newRow("number 1234, rest kept") << QStringList{"number", "1234", "--keep-rest"} << "NumberWrite"
                                            << false;
    QTest::newRow("number 1234") << QStringList{"number", "1234"} << "NumberWrite" << true;
    QTest::newRow("active mode on") << QStringList{"active-mode", "on"} << "SAactON" << true;
    QTest::newRow("set-unit start") << QStringList{"set-unit", "start"} << "SAstart" << true;
    QTest::newRow("set-unit 31") << QStringList{"set-unit", "31"} << "SAcont" << true;
    QTest::newRow("set-unit 0 refused") << QStringList{"set-unit", "0"} << "SAcont" << true;
  }
  void cardToolOperationsAreTheWindowPresses() {
    QFETCH(QStringList, command);
    QFETCH(QString, button);
    QFETCH(bool, clearing);
    QTemporaryDir dir;
    const QString windowCard = dir.filePath("window.txt");
    const QString toolCard = dir.filePath("tool.txt");
    writeLoggedCard(windowCard);
    writeLoggedCard(toolCard);
    InjectedClocks clocks(QTime(10, 0, 0));
    QTime& now = clocks.now;
    qint64& steady = clocks.steady;
    {
      WindowOnVirtualReader window(onCardImage(int(VirtualReader::Kind::Hid), windowCard));
      JournalWriter journal(dir.filePath("window"));
      window.form->setJournal(
          &journal, dir.filePath("window"),
          [&window](OpenedReader opened) { return window.ports->recordName(opened); }, true);
      window.form->Timer2Timer();
      window.form->NumToWrite->setText("1234");
      window.form->UNedit->setText(command.value(1));
      window.form->WriteNumberClear->setChecked(clearing);
      QTest::mouseClick(window.form->findChild<Panel*>(button), Qt::LeftButton);
      journal.waitForQueued();
    }
    const bool counts = command.first() == "set-unit";
    if (counts) {
      // As the program does: the same operations, the same journal, on the tool's card.
      ReaderPortOptions options = onCardImage(int(VirtualReader::Kind::Hid), toolCard);
      QString error;
      const std::unique_ptr<ReaderPorts> ports = ReaderPorts::create(options, &error);
      QVERIFY2(ports, qPrintable(error));
      ReaderLink link(ports->hid(), ports->d2xx(), [] {});
      link.setClaim(ports->cardClaim());
      JournalWriter journal(dir.filePath("tool"));
      QString printed;
      QTextStream out(&printed);
      CardOperations operations(link, out, [&](const CardOutcome& outcome) {
        recordPress(journal, outcome, ports->recordName(link.openedReader()));
      });
      operations.run(command);
      while (operations.counting()) {
        steady += 1000;
        now = now.addSecs(1);
        operations.tick();
      }
      journal.waitForQueued();
    } else {
      QProcess tool;
      tool.start(QStringLiteral(CARD_TOOL), QStringList{"--reader", "virtual-hid", "--card", toolCard, "--journal",
                                                        dir.filePath("tool")} +
                                                command);
      QVERIFY(tool.waitForFinished(60000));
      QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
    }

    QStringList windowCells = cardLines(windowCard);
    QStringList toolCells = cardLines(toolCard);
    QCOMPARE(toolCells.size(), CardCellCount);
    if (!counts) windowCells[1] = toolCells[1] = "time of writing";
    QCOMPARE(toolCells, windowCells);
    QList<JournalEntry> windowLines = journalEntries(dir.filePath("window"));
    QList<JournalEntry> toolLines = journalEntries(dir.filePath("tool"));
    QCOMPARE(toolLines.size(), 1);
    QCOMPARE(windowLines.size(), 1);
    if (!counts) windowLines[0].cardTime = toolLines[0].cardTime = "time of writing";
    QCOMPARE(toolLines[0].reader, QString("virtual-hid"));
    QCOMPARE(toolLines, windowLines);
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
