// The preparation journal through the window on the virtual reader: each press leaves its line after
// its signs, the journal page shows the day's file (units set only by settings that succeeded on the
// reader kind the window runs with), a touched line whole and the list dragged by a finger, and a
// journal that cannot be written leaves the card operations working with a red line in the title bar. A
// named pipe as the day's file and the real save dialog are in tst_journal_window_linux.cpp.

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>

#include "e2e/journal_window.h"
#include "forms/design_screen.h"
#include "forms/journal_view.h"
#include "forms/outcome_sign.h"
#include "forms/reader_status_line.h"
#include "widgets/colors.h"
#include "widgets/digits_edit.h"
#include "widgets/page_control.h"
#include "widgets/string_grid.h"

namespace {
// What a line says of its press, in the order of the file: operation, unit, card time, cells planned,
// cells verified, result, reason.
QStringList pressFields(const JournalEntry& entry) {
  return {entry.operation, entry.unit, entry.cardTime, QString::number(entry.cellsPlanned),
          QString::number(entry.cellsVerified), entry.result, entry.reason};
}

// The line of the Start whose read-back is spoilt by the fault flip@8:3, in English in any language.
const QStringList SpoiltStart = {"start", "", "", "3", "0", "failed",
                                 "cell 04 reads back FF010000, written 00010000. No cell rewritten."};

// A line of the test day made on `reader`.
QByteArray pressLine(const QByteArray& reader, const QByteArray& operation, const QByteArray& unit,
                     const QByteArray& result) {
  return "2026-12-16T10:00:04.123+01:00,yes," + reader + "," + operation + "," + unit + ",,3,3," + result +
         ",,,\r\n";
}

// The page's header for units set: `heading`, then each unit in green.
QString unitsSet(const QString& heading, const QStringList& units) {
  QString text = heading;
  for (const QString& unit : units) text += "<span style=\"color:#00a000\">" + unit + "</span>&nbsp;&nbsp; ";
  return text;
}

// Whether `color` is painted somewhere in `rect` of `image`.
bool painted(const QImage& image, const QRect& rect, QRgb color) {
  for (int x = rect.left(); x <= rect.right(); ++x)
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      if (image.pixel(x, y) == color) return true;
  return false;
}
}  // namespace

class TestJournalWindow : public QObject, JournalWindow {
  Q_OBJECT

 private slots:
  void initTestCase() { setUpProgram(); }
  void cleanupTestCase() { tearDownProgram(); }
  void cleanup() { tearDown(); }

  // The file is the same in either language; the page shows its operations and results in the window's.
  void recordsEachPressAndListsTheDay_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("operations");  // the page's lines, newest first
    QTest::addColumn<QStringList>("results");
    QTest::newRow("en") << "en" << QStringList{"Write", "Format", "Start", "Control"}
                        << QStringList{"refused", "ok", "failed", "ok"};
    QTest::newRow("ru") << "ru" << QStringList{"Запись", "Форматирование", "Старт", "КП"}
                        << QStringList{"отклонено", "успешно", "ошибка", "успешно"};
  }
  void recordsEachPressAndListsTheDay() {
    QFETCH(QString, language);
    QFETCH(QStringList, operations);
    QFETCH(QStringList, results);
    translations = std::make_unique<Translations>(language);
    translations->install();
    const QString folder = dir.filePath("virtual-" + language);
    open(folder, {"flip@8:3"});
    pressThree();
    // A number no card holds: refused before the card is touched.
    form().NumToWrite->setText("10240000");
    QTest::mouseClick(form().NumberWrite, Qt::LeftButton);

    const std::vector<JournalEntry> lines = today(folder);
    QCOMPARE(lines.size(), size_t(4));
    QCOMPARE(pressFields(lines[0]), (QStringList{"control", "31", "10:00:04", "3", "3", "ok", ""}));
    QCOMPARE(lines[0].reader, "virtual-hid");
    QCOMPARE(pressFields(lines[1]), SpoiltStart);
    QCOMPARE(pressFields(lines[2]), (QStringList{"format", "", "10:00:00", "127", "127", "ok", ""}));
    QCOMPARE(pressFields(lines[3]), (QStringList{"write", "10240000", "", "0", "0", "refused",
                                                  "a card holds a number from 0 to 10239999"}));

    form().ShowPage(form().WelcomePage);
    QTest::mouseClick(form().JournalGo, Qt::LeftButton);
    QCOMPARE(form().PageControl1->activePage(), form().JournalPage);
    const StringGrid& grid = *form().JournalGrid;
    QTRY_COMPARE(grid.rowCount(), 5);
    QStringList shownOperations, shownResults;
    for (int row = 1; row < grid.rowCount(); ++row) {
      shownOperations << grid.cell(1, row);
      shownResults << grid.cell(3, row);
    }
    QCOMPARE(shownOperations, operations);
    QCOMPARE(shownResults, results);
    QCOMPARE(grid.cell(2, 4), "31");
    QCOMPARE(grid.cell(4, 3), lines[1].reason);
    // The refused Write and the failed Start in the red of a failed press, the virtual reader's other
    // lines in grey.
    const QImage image = form().JournalGrid->viewport()->grab().toImage();
    const QList<QRgb> colors = {FailureColor, GreyColor, FailureColor, GreyColor};
    for (int row = 1; row <= 4; ++row) {
      const QRgb other = colors[row - 1] == FailureColor ? GreyColor : FailureColor;
      QVERIFY2(painted(image, grid.cellRect(1, row), colors[row - 1]), qPrintable(QString::number(row)));
      QVERIFY2(!painted(image, grid.cellRect(1, row), other), qPrintable(QString::number(row)));
    }
  }

  // A window in Russian tells the reason in Russian and records it, with the operation and result, in
  // English: the file reads the same on every machine.
  void aRussianWindowRecordsInEnglish() {
    const QString folder = dir.filePath("russian");
    Translations russian("ru");
    russian.install();
    open(folder, {"flip@8:3"});
    QTest::mouseClick(form().SAcont, Qt::LeftButton);
    form().Form2->hide();
    QTest::mouseClick(form().SAstart, Qt::LeftButton);
    QCOMPARE(form().StatusLine->toolTip(),
             "Старт: ячейка 04 читается как FF010000, записано 00010000. Ни одна ячейка не перезаписана.");
    const std::vector<JournalEntry> lines = today(folder);
    QCOMPARE(lines.size(), size_t(2));
    QCOMPARE(pressFields(lines[1]), SpoiltStart);
  }

  // The same presses recorded on a real reader: unit 31 set, the failed Start not; a restart (a new
  // window on the same folder) shows the same. The days go back, and forward no further than today;
  // "Save to file" proposes the shown day's file name, outside the journal's folder.
  void unitsSetOnARealReader() {
    const QString folder = dir.filePath("real");
    open(folder, {"flip@8:3"}, Recorded::OnARealReader);
    pressThree();
    today(folder);
    window.reset();
    open(folder, {}, Recorded::OnARealReader);
    QTest::mouseClick(form().HWreturn, Qt::LeftButton);
    QTest::mouseClick(form().JournalGo, Qt::LeftButton);
    QTRY_COMPARE(form().JournalUnits->text(), unitsSet("Units set: ", {"31"}));
    QCOMPARE(form().JournalGrid->rowCount(), 4);
    const QDate today = QDate::currentDate();
    const auto proposed = [this] { return QFileInfo(form().SaveDialog3.proposedFileName()); };
    QCOMPARE(proposed().fileName(), journalFileName(today));
    QVERIFY(proposed().absolutePath() != QFileInfo(folder).absoluteFilePath());
    QVERIFY(!form().NextDay->isEnabled());
    QTest::mouseClick(form().NextDay, Qt::LeftButton);
    QCOMPARE(form().JournalDay->text(), today.toString(Qt::ISODate));

    QTest::mouseClick(form().PreviousDay, Qt::LeftButton);
    const QString yesterday = today.addDays(-1).toString(Qt::ISODate);
    QTRY_COMPARE(form().JournalUnits->text(), "No presses recorded on " + yesterday);
    QCOMPARE(form().JournalGrid->rowCount(), 1);
    QCOMPARE(form().JournalDay->text(), yesterday);
    QCOMPARE(proposed().fileName(), journalFileName(today.addDays(-1)));
    QVERIFY(form().NextDay->isEnabled());
    QTest::mouseClick(form().NextDay, Qt::LeftButton);
    QTRY_COMPARE(form().JournalGrid->rowCount(), 4);
    QVERIFY(!form().NextDay->isEnabled());
    // "Save to file" copies the day's file as it stands.
    const QString copy = dir.filePath("evening");
    form().SaveDialog3.setNextAnswer(copy);
    QTest::mouseClick(form().SaveJournal, Qt::LeftButton);
    QFile saved(copy + ".csv");
    QFile original(QDir(folder).filePath(journalFileName(today)));
    QVERIFY(saved.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), original.readAll());
  }

  // A unit counts as set by a setting that succeeded on the reader kind the window runs with: the real
  // readers' lines, or the virtual reader's; never a failed or refused press, nor one that found no
  // reader. Each unit once, in the order first set.
  void unitsSetBySettingsThatSucceeded_data() {
    QTest::addColumn<QByteArray>("lines");  // none: no file
    QTest::addColumn<int>("recorded");
    QTest::addColumn<QString>("header");
    const int real = int(Recorded::OnARealReader);
    const int onVirtual = int(Recorded::OnTheVirtualReader);
    QTest::newRow("no file") << QByteArray() << real << "No presses recorded on 2026-12-16";
    QTest::newRow("failed with no reader")
        << pressLine("", "control", "31", "failed") << real << "No unit set on a real reader";
    QTest::newRow("a line naming no reader")
        << pressLine("", "control", "31", "ok") << real << "No unit set on a real reader";
    QTest::newRow("real readers, each unit once")
        << pressLine("hid", "control", "31", "ok") + pressLine("serial /dev/ttyUSB0", "start", "", "failed") +
               pressLine("serial /dev/ttyUSB0", "start", "", "ok") + pressLine("hid", "control", "31", "ok") +
               pressLine("hid", "finish", "", "refused") + pressLine("hid", "format", "", "ok") +
               pressLine("virtual-hid", "control", "32", "ok") + pressLine("hid", "control", "33", "failed")
        << real << unitsSet("Units set: ", {"31", "Start"});
    QTest::newRow("virtual lines on a real reader")
        << pressLine("virtual-hid", "control", "31", "ok") << real << "No unit set on a real reader";
    QTest::newRow("on the virtual reader")
        << pressLine("hid", "control", "31", "ok") + pressLine("virtual-ftdi", "clearing", "", "ok") +
               pressLine("virtual-hid", "control", "32", "failed") + pressLine("", "control", "34", "ok")
        << onVirtual << unitsSet("Units set on the virtual reader: ", {"Clearing"});
    QTest::newRow("none on the virtual reader")
        << pressLine("virtual-hid", "control", "31", "failed") + pressLine("hid", "start", "", "ok")
        << onVirtual << "No unit set on the virtual reader";
  }
  void unitsSetBySettingsThatSucceeded() {
    QFETCH(QByteArray, lines);
    QFETCH(int, recorded);
    QFETCH(QString, header);
    setDateTimeSource([] { return QDateTime(Day, QTime(10, 0, 5)); });
    const QString folder = dir.filePath("units-" + QString(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    if (!lines.isEmpty()) QVERIFY(putFile(QDir(folder).filePath("journal-2026-12-16.csv"), Header + lines));
    open(folder, {}, Recorded(recorded));
    QTest::mouseClick(form().HWreturn, Qt::LeftButton);
    QTest::mouseClick(form().JournalGo, Qt::LeftButton);
    QTRY_COMPARE(form().JournalUnits->text(), header);
  }

  // A touch on a line shows it whole under the list, as the file holds it, and marks it; a finger
  // dragged over the list scrolls it row by row and touches no line.
  void touchShowsALineWholeAndADragScrolls() {
    setDateTimeSource([] { return QDateTime(Day, QTime(10, 0, 5)); });
    const QString folder = dir.filePath("touch");
    const QByteArray failed =
        "2026-12-16T10:00:04.500+01:00,yes,hid,start,,,3,1,failed,\"no answer at cell 05, "
        "is the card on the reader? Cell 04 rewritten: lay the card on again\",,";
    QByteArray bytes = Header;
    for (int unit = 1; unit <= 40; ++unit) bytes += controlLine(unit);
    QVERIFY(QDir().mkpath(folder) &&
            putFile(QDir(folder).filePath("journal-2026-12-16.csv"), bytes + failed + "\r\n"));
    open(folder);
    QTest::mouseClick(form().HWreturn, Qt::LeftButton);
    QTest::mouseClick(form().JournalGo, Qt::LeftButton);
    StringGrid& grid = *form().JournalGrid;
    QTRY_COMPARE(grid.rowCount(), 42);
    auto* view = form().findChild<JournalView*>();
    QLabel& whole = *form().JournalLine;
    QCOMPARE(whole.text(), "Touch a line to read it whole.");
    QWidget* viewport = grid.viewport();
    // The header is no line.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, grid.cellRect(4, 0).center());
    QCOMPARE(view->touchedRow(), 0);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, grid.cellRect(4, 1).center());
    QCOMPARE(view->touchedRow(), 1);
    QCOMPARE(whole.text(), QString(failed));
    QVERIFY(painted(viewport->grab().toImage(), grid.cellRect(4, 1), qRgb(0xCC, 0xE0, 0xF8)));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, grid.cellRect(2, 3).center());
    QCOMPARE(whole.text(), QString(controlLine(39).chopped(2)));

    // From the tenth line five rows up, and back two.
    const QPoint from = grid.cellRect(2, 10).center();
    const QPoint up(0, 5 * grid.rowHeight());
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step) QTest::mouseMove(viewport, from - up * step / 10);
    QCOMPARE(grid.verticalScrollBar()->value(), 5);
    QTest::mouseMove(viewport, from - up + QPoint(0, 2 * grid.rowHeight()));
    QCOMPARE(grid.verticalScrollBar()->value(), 3);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, from - up + QPoint(0, 2 * grid.rowHeight()));
    QCOMPARE(view->touchedRow(), 3);
    QCOMPARE(whole.text(), QString(controlLine(39).chopped(2)));
  }

  // A press's line takes its day and its time from one instant: the day's file, the time of day and the
  // UTC offset in force at that instant.
  void lineAndDayFromOneInstant_data() {
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QString>("time");  // the line's time field
    QTest::newRow("a tenth of a second before midnight")
        << QDateTime(Day, QTime(23, 59, 59, 900)) << "2026-12-16T23:59:59.900+01:00";
    QTest::newRow("02:30:16 before the clocks go back")
        << QDateTime(QDate(2026, 10, 25), QTime(0, 30, 16), Qt::UTC) << "2026-10-25T02:30:16.000+02:00";
    QTest::newRow("02:30:16 after the clocks go back")
        << QDateTime(QDate(2026, 10, 25), QTime(1, 30, 16), Qt::UTC) << "2026-10-25T02:30:16.000+01:00";
  }
  void lineAndDayFromOneInstant() {
    QFETCH(QDateTime, instant);
    QFETCH(QString, time);
    setDateTimeSource([instant] { return instant; });
    const QString folder = dir.filePath("instant-" + QString(QTest::currentDataTag()));
    open(folder);
    QTest::mouseClick(form().SAactON, Qt::LeftButton);
    journal->waitForQueued();
    const QString day = time.left(10);
    const QByteArray file = contents(QDir(folder).filePath("journal-" + day + ".csv"));
    QVERIFY2(file.startsWith(Header + time.toLatin1() + ","), file.constData());
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
  }

  // A stray quote in a hand-edited line 2: the next press keeps every line of the day, and the page shows
  // that line as the file holds it, marked unreadable.
  void strayQuoteKeepsEveryLine() {
    setDateTimeSource([] { return QDateTime(Day, QTime(10, 0, 5)); });
    const QString folder = dir.filePath("stray");
    const QString path = QDir(folder).filePath("journal-2026-12-16.csv");
    const QByteArray stray = "2026-12-16T10:00:04.500+01:00,yes,hid,control,\"32,10:00:04,3,3,ok,,,";
    const QByteArray before = Header + controlLine(31) + stray + "\r\n" + controlLine(33);
    QVERIFY(QDir().mkpath(folder) && putFile(path, before));
    open(folder);
    QTest::mouseClick(form().SAactON, Qt::LeftButton);
    journal->waitForQueued();
    const QByteArray after = contents(path);
    QVERIFY2(after.startsWith(before) && after.count('\n') == before.count('\n') + 1, after.constData());

    QTest::mouseClick(form().HWreturn, Qt::LeftButton);
    QTest::mouseClick(form().JournalGo, Qt::LeftButton);
    const StringGrid& grid = *form().JournalGrid;
    QTRY_COMPARE(grid.rowCount(), 5);
    QCOMPARE(grid.cell(1, 1), "Active Mode On");
    QCOMPARE(grid.cell(2, 2), "33");
    QCOMPARE(grid.cell(1, 3), "unreadable line");
    QCOMPARE(grid.cell(4, 3), QString(stray));
    QCOMPARE(grid.cell(2, 4), "31");
  }

  // At most the day's last 10,000 lines, and the page says so when earlier ones are left out.
  void pageShowsTheLastLines_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("leftOut");
    QTest::newRow("10,000") << 10000 << false;
    QTest::newRow("10,001") << 10001 << true;
  }
  void pageShowsTheLastLines() {
    QFETCH(int, lines);
    QFETCH(bool, leftOut);
    setDateTimeSource([] { return QDateTime(Day, QTime(10, 0, 5)); });
    const QString folder = dir.filePath("many-" + QString::number(lines));
    QByteArray bytes = Header;
    for (int unit = 1; unit <= lines; ++unit) bytes += controlLine(unit);
    QVERIFY(QDir().mkpath(folder) && putFile(QDir(folder).filePath("journal-2026-12-16.csv"), bytes));
    open(folder);
    QTest::mouseClick(form().HWreturn, Qt::LeftButton);
    QTest::mouseClick(form().JournalGo, Qt::LeftButton);
    QTRY_COMPARE(form().JournalGrid->rowCount(), 10001);
    QCOMPARE(form().JournalGrid->cell(2, 1), QString::number(lines));
    QCOMPARE(form().JournalGrid->cell(2, 10000), QString::number(lines - 9999));
    QCOMPARE(form().JournalUnits->text().endsWith("Only the day's last 10000 lines are shown."), leftOut);
  }

  // Neither "Save to file" writes onto a day's file of the journal: the save is refused as one that
  // cannot be written, and the file stays as it was.
  void saveRefusesTheJournalsOwnFiles_data() {
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    const QString list = "The list could not be saved to %1: it is a day's file of the preparation journal.";
    const QString day =
        "The journal could not be saved to %1: it is a day's file of the preparation journal.";
    QTest::newRow("Check's list onto today's file") << "SaveCUgrid"
                                                    << "journal-2026-12-16.csv" << list;
    QTest::newRow("Check's list onto another day's") << "SaveCUgrid"
                                                     << "journal-2026-12-17.csv" << list;
    QTest::newRow("the journal onto itself") << "SaveJournal"
                                             << "journal-2026-12-16.csv" << day;
  }
  void saveRefusesTheJournalsOwnFiles() {
    QFETCH(QString, save);
    QFETCH(QString, target);
    QFETCH(QString, message);
    setDateTimeSource([] { return QDateTime(Day, QTime(10, 0, 5)); });
    QStringList messages;
    setMessageSinkForTests([&messages](const QString& text) { messages << text; });
    const QString folder = dir.filePath("saves");
    const QString today = QDir(folder).filePath("journal-2026-12-16.csv");
    QVERIFY(QDir().mkpath(folder) && putFile(today, Header + controlLine(31)));
    open(folder);
    const QString path = QDir(folder).filePath(target);
    if (save == "SaveCUgrid") {
      form().SaveDialog2.setNextAnswer(path);
      QTest::mouseClick(form().SaveCUgrid, Qt::LeftButton);
    } else {
      QTest::mouseClick(form().HWreturn, Qt::LeftButton);
      QTest::mouseClick(form().JournalGo, Qt::LeftButton);
      form().SaveDialog3.setNextAnswer(path);
      QTest::mouseClick(form().SaveJournal, Qt::LeftButton);
    }
    QCOMPARE(messages, QStringList{message.arg(QDir::toNativeSeparators(path))});
    QCOMPARE(contents(today), Header + controlLine(31));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"journal-2026-12-16.csv"});
  }

  // A journal that cannot be written: the press stands (green, beep), and the title bar says in red that
  // the journal is not kept and why, after the status, in either language.
  void journalThatCannotBeWritten_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en") << "en" << "Journal not kept: cannot write";
    QTest::newRow("ru") << "ru" << "Журнал не ведётся: ";
  }
  void journalThatCannotBeWritten() {
    QFETCH(QString, language);
    QFETCH(QString, shown);
    translations = std::make_unique<Translations>(language);
    translations->install();
    QFile blocker(dir.filePath("plain-file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    open(blocker.fileName() + "/journal");
    const int beeps = window->beeps();
    QTest::mouseClick(form().SAactON, Qt::LeftButton);
    QCOMPARE(colorOf(form().SAactON), QColor(SuccessColor));
    QCOMPARE(window->beeps(), beeps + 1);
    journal->waitForQueued();
    QTRY_VERIFY(form().StatusLine->toolTip().contains(shown));
    QVERIFY2(form().StatusLine->text().contains(shown), qPrintable(form().StatusLine->text()));
    QVERIFY2(form().StatusLine->text().length() > form().StatusLine->text().indexOf(shown) + shown.length() + 3,
             qPrintable(form().StatusLine->text()));
    QCOMPARE(form().StatusLine->palette().color(QPalette::WindowText), QColor(200, 0, 0));
  }
};

DESIGN_SCREEN_TEST_MAIN(TestJournalWindow)
#include "tst_journal_window.moc"
