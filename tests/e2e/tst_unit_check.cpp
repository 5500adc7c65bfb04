// "Check" and its export end to end: the unit log on the virtual reader's card, the result grid, the
// export buffer, the clipboard and the saved file, and the text editor started on it. A save on a full
// disk is in tst_unit_check_linux.cpp.

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "e2e/unit_check.h"
#include "forms/reader_status_line.h"
#include "widgets/colors.h"
#include "os/language.h"
#include "widgets/message_box.h"
#include "widgets/string_grid.h"
#include "os/text_editor.h"
#include "forms/outcome_sign.h"
#include "sim/reader_fault.h"

class TestUnitCheck : public QObject, UnitCheck {
  Q_OBJECT

 private slots:
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  void checkListsTheLog_data() {
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("gaps, start and finish, digits that are not decimal")
        << QStringList{"09000000", "1F103015", "00123456", "F1090000", "F0104500", "2A1A2B3C"}
        << QStringList{"31|10:30:15", "   Start|09:00:00", "   Finish|10:45:00", "42|1A:2B:3C"};
    QTest::newRow("cell 04 below 05: no log cell read")
        << QStringList{"04FFFFFF", "1F103015"} << QStringList{};
    QTest::newRow("cell 04 at 05: one log cell")
        << QStringList{"05000000", "1F103015", "1F103016"} << QStringList{"31|10:30:15"};
  }
  void checkListsTheLog() {
    QFETCH(QStringList, log);
    QFETCH(QStringList, rows);
    open(VirtualReader::Kind::Ftdi);
    putLog(log);
    fillGridWithOldRows();
    QTest::mouseClick(form().CheckU, Qt::LeftButton);
    QCOMPARE(listedRows(), rows);
    QCOMPARE(window->beeps(), 1);
    QCOMPARE(colorOf(form().CheckU), QColor(SuccessColor));
    // Reads only: cell 04 twice, which shows a reader that checksums its replies, then each log cell up
    // to the last once.
    const int last = log[0].left(2).toInt(nullptr, 16);
    QCOMPARE(window->responder().exchangeCount(), 2 + qMax(0, last - 4));
    QVERIFY(!window->link->inUse());
  }

  void failedReadKeepsTheRowsSoFar_data() {
    QTest::addColumn<int>("cardGoneBefore");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("at cell 04") << 1 << QStringList{};
    QTest::newRow("at cell 04's second read") << 2 << QStringList{};
    QTest::newRow("at the third log cell") << 5 << QStringList{"1|10:00:01", "2|10:00:02"};
  }
  void failedReadKeepsTheRowsSoFar() {
    QFETCH(int, cardGoneBefore);
    QFETCH(QStringList, rows);
    open(VirtualReader::Kind::Ftdi);
    putLog({"08000000", "01100001", "02100002", "03100003", "04100004"});
    fillGridWithOldRows();
    window->responder().removeCardBefore(cardGoneBefore);
    QTest::mouseClick(form().CheckU, Qt::LeftButton);
    QCOMPARE(listedRows(), rows);
    QCOMPARE(window->beeps(), 0);
    QCOMPARE(window->responder().exchangeCount(), cardGoneBefore);
    QVERIFY(!window->link->inUse());
    QCOMPARE(colorOf(form().CheckU), QColor(FailureColor));
    QTRY_COMPARE(colorOf(form().CheckU), QColor(ButtonColor));
  }

  // A read reply that fails the checksum test is confirmed by a second read, and two that differ are
  // decided by a third; three different values end the check red at that cell. A reader whose replies
  // never pass the test has every cell confirmed.
  void corruptedReadsAreConfirmed_data() {
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("exchanges");
    QTest::addColumn<QString>("reason");  // empty: green
    const QStringList log = {"31|10:30:15", "   Finish|10:45:00"};
    QTest::newRow("a value byte of cell 05 flipped: a third read")
        << QStringList{"flip@3:4"} << log << 2 + 3 + 1 << "";
    QTest::newRow("the checksum of cell 05 flipped: a second read")
        << QStringList{"flip@3:7"} << log << 2 + 2 + 1 << "";
    QTest::newRow("cell 04 read differently: every cell confirmed")
        << QStringList{"flip@1:3"} << log << 3 + 2 + 2 << "";
    QTest::newRow("another checksum: every cell read twice")
        << QStringList{"other-checksum"} << log << 2 + 2 + 2 << "";
    QTest::newRow("another checksum, a value byte flipped")
        << QStringList{"other-checksum", "flip@4:6"} << log << 2 + 3 + 2 << "";
    QTest::newRow("three different values at cell 06")
        << QStringList{"flip@4:4", "flip@5:5", "flip@6:6"} << QStringList{"31|10:30:15"} << 2 + 1 + 3
        << "Check: cell 06 read three different values. 1 entry listed.";
    QTest::newRow("no value on the confirming read: no retry")
        << QStringList{"flip@3:4", "drop@4"} << QStringList{} << 2 + 2
        << "Check: no answer at cell 05 — is the card on the reader? 0 entries listed.";
  }
  void corruptedReadsAreConfirmed() {
    QFETCH(QStringList, faults);
    QFETCH(QStringList, rows);
    QFETCH(int, exchanges);
    QFETCH(QString, reason);
    open(VirtualReader::Kind::Hid);
    window->reader().hidPort().setInstantTime(true);
    putLog({"06000000", "1F103015", "F0104500"});
    QString error;
    const std::optional<std::vector<ReaderFault>> parsed = parseReaderFaults(faults, &error);
    QVERIFY2(parsed, qPrintable(error));
    for (const ReaderFault& fault : *parsed) window->responder().inject(fault);
    QTest::mouseClick(form().CheckU, Qt::LeftButton);
    QCOMPARE(listedRows(), rows);
    QCOMPARE(window->responder().exchangeCount(), exchanges);
    QCOMPARE(window->beeps(), reason.isEmpty() ? 1 : 0);
    QCOMPARE(colorOf(form().CheckU), QColor(reason.isEmpty() ? SuccessColor : FailureColor));
    if (!reason.isEmpty()) QCOMPARE(form().StatusLine->toolTip(), reason);
  }

  // A last log cell past the card's end is a corrupt log: what the card holds is listed, and the check
  // ends red saying so.
  void logPastTheCardsEndIsListedAndFails() {
    open(VirtualReader::Kind::Hid);
    window->reader().hidPort().setInstantTime(true);
    QStringList log = {"FF000000"};
    for (int entry = 1; entry <= 123; ++entry)
      log << QString::number(entry, 16).rightJustified(2, '0').toUpper() + "100000";
    putLog(log);
    QTest::mouseClick(form().CheckU, Qt::LeftButton);
    QCOMPARE(window->responder().exchangeCount(), 2 + 123);
    QCOMPARE(form().CUgrid->cell(0, ResultRows), QString("121"));
    QCOMPARE(window->beeps(), 0);
    QCOMPARE(colorOf(form().CheckU), QColor(FailureColor));
    QCOMPARE(form().StatusLine->toolTip(),
             QString("Check: cell 04 names log cell FF, past the card's last cell 7F. 123 entries listed."));
  }

  // 123 entries fill cells 05 to 7F: the first 121 are listed and saved, the last two neither.
  void fullLogShowsAndSavesTheFirst121() {
    open(VirtualReader::Kind::Hid);
    QStringList log = {"7F000000"};
    for (int entry = 1; entry <= 123; ++entry)
      log << QString::number(entry, 16).rightJustified(2, '0').toUpper() + "1000" +
                 QString::number(entry % 60).rightJustified(2, '0');
    putLog(log);
    QTest::mouseClick(form().CheckU, Qt::LeftButton);
    QCOMPARE(window->beeps(), 1);
    QCOMPARE(form().CUgrid->cell(0, ResultRows), QString("121"));
    QCOMPARE(form().CUgrid->cell(1, ResultRows), QString("10:00:01"));

    const QString path = dir.filePath("full.txt");
    form().SaveDialog2.setNextAnswer(path);
    QTest::mouseClick(form().SaveCUgrid, Qt::LeftButton);
    const QList<QByteArray> lines = contents(path).split('\n');
    QCOMPARE(lines.size(), ResultRows + 1);  // the last line's CR LF leaves an empty tail
    QCOMPARE(lines[0], QByteArray("1\t10:00:01\r"));
    QCOMPARE(lines[ResultRows - 1], QByteArray("121\t10:00:01\r"));
    QCOMPARE(form().Memo2->document()->blockCount(), ResultRows);
  }

  // The list saved to the file chosen, and the editor started on it (a name ending in ".", which Windows
  // does not take: tst_unit_check_linux).
  void saveToFile_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("answer");  // the file chosen, in the temporary folder; empty: cancelled
    QTest::addColumn<bool>("editorStarts");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<bool>("editorAsked");
    QTest::addColumn<QString>("message");  // what the message says besides the path; empty: none
    const QStringList two = {"31|10:30:15", "   Finish|10:45:00"};
    const QByteArray twoSaved = "31\t10:30:15\r\n   Finish\t10:45:00\r\n";
    QTest::newRow("two rows") << two << "list.txt" << true << twoSaved << true << "";
    QTest::newRow("empty grid: an empty file")
        << QStringList{} << "list.txt" << true << QByteArray() << true << "";
    QTest::newRow("cancelled") << two << "" << true << QByteArray("(no file)") << false << "";
    QTest::newRow("folder that does not exist")
        << two << "missing/list.txt" << true << QByteArray("(no file)") << false << "could not be saved";
    QTest::newRow("no editor: the file stays")
        << two << "list.txt" << false << twoSaved << true << "no text editor could be started";
  }
  void saveToFile() {
    QFETCH(QStringList, rows);
    QFETCH(QString, answer);
    QFETCH(bool, editorStarts);
    QFETCH(QByteArray, saved);
    QFETCH(bool, editorAsked);
    QFETCH(QString, message);
    saveThroughTheWindow(rows, answer, editorStarts, saved, editorAsked, message);
  }

  void editorThatFailsSoonIsTold_data() {
    QTest::addColumn<qint64>("endsAfterMs");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<bool>("windowClosedFirst");
    QTest::addColumn<bool>("told");
    QTest::newRow("fails at once") << qint64(0) << false << false << true;
    QTest::newRow("fails just inside 5 s") << EditorStartWindowMs - 1 << false << false << true;
    QTest::newRow("fails at 5 s: it had opened") << EditorStartWindowMs << false << false << false;
    QTest::newRow("fails much later") << qint64(3600000) << false << false << false;
    QTest::newRow("ends well at once") << qint64(0) << true << false << false;
    QTest::newRow("fails after the window closed") << qint64(10) << false << true << false;
  }
  // The editor's end is reported later; until then the window goes on taking presses.
  void editorThatFailsSoonIsTold() {
    QFETCH(qint64, endsAfterMs);
    QFETCH(bool, succeeded);
    QFETCH(bool, windowClosedFirst);
    QFETCH(bool, told);
    open(VirtualReader::Kind::Ftdi);
    setRows({"31|10:30:15"});
    const QString path = dir.filePath("watched.txt");
    form().SaveDialog2.setNextAnswer(path);
    QTest::mouseClick(form().SaveCUgrid, Qt::LeftButton);
    QCOMPARE(starts.size(), 1);
    QCOMPARE(contents(path), QByteArray("31\t10:30:15\r\n"));
    QCOMPARE(messages, QStringList{});

    setRows({"32|10:30:16"});
    QTest::mouseClick(form().CopyCUgrid, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("32\t10:30:16\r\n"));

    if (windowClosedFirst) window.reset();
    clockMs += endsAfterMs;
    starts[0].exited(succeeded);
    if (!told) {
      QCOMPARE(messages, QStringList{});
      return;
    }
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QDir::toNativeSeparators(path)) &&
                 messages[0].contains("no text editor could be started (" + textEditorProgram() + ")"),
             qPrintable(messages[0]));
  }

  // The export's messages speak the window's language; the file and the editor are named as they are.
  void messagesInTheWindowsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("answer");  // the file chosen, in the temporary folder
    QTest::addColumn<bool>("editorStarts");
    QTest::addColumn<QString>("told");  // how the message starts; %1 is the file, %2 the editor
    QTest::newRow("not saved, en")
        << "en" << "missing/list.txt" << true << "The list could not be saved to %1: ";
    QTest::newRow("not saved, ru")
        << "ru" << "missing/list.txt" << true << "Не удалось сохранить список в %1: ";
    QTest::newRow("no editor, en") << "en" << "list.txt" << false
                                   << "The list was saved to %1, but no text editor could be started (%2).";
    QTest::newRow("no editor, ru") << "ru" << "list.txt" << false
                                   << "Список сохранён в %1, но текстовый редактор не запустился (%2).";
  }
  void messagesInTheWindowsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, answer);
    QFETCH(bool, editorStarts);
    QFETCH(QString, told);
    Translations translations(language);
    translations.install();
    open(VirtualReader::Kind::Ftdi);
    this->editorStarts = editorStarts;
    setRows({"31|10:30:15"});
    const QString path = dir.filePath(answer);
    form().SaveDialog2.setNextAnswer(path);
    QTest::mouseClick(form().SaveCUgrid, Qt::LeftButton);
    QCOMPARE(messages.size(), 1);
    const QString start =
        QString(told).replace("%1", QDir::toNativeSeparators(path)).replace("%2", textEditorProgram());
    QVERIFY2(messages[0].startsWith(start), qPrintable(messages[0]));
  }

  // The list replaces a longer file whole: nothing of the old file is left behind it (a disk that fills
  // meanwhile: tst_unit_check_linux).
  void saveReplacesALongerFile() {
    open(VirtualReader::Kind::Hid);
    setRows({"31|10:30:15"});
    const QString path = dir.filePath("longer.txt");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(QByteArray(4096, 'x')) == 4096);
    old.close();
    form().SaveDialog2.setNextAnswer(path);
    QTest::mouseClick(form().SaveCUgrid, Qt::LeftButton);
    QCOMPARE(contents(path), QByteArray("31\t10:30:15\r\n"));
    QCOMPARE(messages, QStringList{});
  }

  void copyToClipboard() {
    open(VirtualReader::Kind::Ftdi);
    setRows({"31|10:30:15", "   Start|09:00:00"});
    QTest::mouseClick(form().CopyCUgrid, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("31\t10:30:15\r\n   Start\t09:00:00\r\n"));
    QCOMPARE(form().Memo2->toPlainText(), QString("31\t10:30:15\n   Start\t09:00:00"));
    QVERIFY(starts.isEmpty());
  }

  // The status line says how many lines went to the clipboard, for 2 s by its clock; then what it said
  // before comes back.
  void copyIsToldOnTheStatusLine_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("told");
    QTest::newRow("none") << QStringList{} << "0 lines copied";
    QTest::newRow("one") << QStringList{"31|10:30:15"} << "1 line copied";
    QTest::newRow("twelve") << QStringList(12, "31|10:30:15") << "12 lines copied";
  }
  void copyIsToldOnTheStatusLine() {
    QFETCH(QStringList, rows);
    QFETCH(QString, told);
    open(VirtualReader::Kind::Ftdi);
    ReaderStatusLine& line = *form().StatusLine;
    qint64 now = 0;
    line.setClock([&now] { return now; });
    setRows(rows);
    QTest::mouseClick(form().CopyCUgrid, Qt::LeftButton);
    QCOMPARE(line.text(), told);
    QCOMPARE(line.palette().color(QPalette::WindowText), QColor(Qt::black));
    now = ReaderStatusLine::PassingMs;
    QMetaObject::invokeMethod(line.findChild<QTimer*>("PassingTimer"), "timeout");
    QCOMPARE(line.text(), "virtual reader");
  }

  void gridRowsAreWhiteAndMoneyGreenByTurns() {
    open(VirtualReader::Kind::Ftdi);
    setRows({"31|10:30:15", "32|10:30:16"});
    const QImage image = form().CUgrid->viewport()->grab().toImage();
    const auto background = [&](int row) {
      return image.pixelColor(form().CUgrid->cellRect(0, row).topLeft() + QPoint(1, 1));
    };
    QCOMPARE(background(1), QColor(255, 255, 255));
    QCOMPARE(background(2), QColor(192, 220, 192));
    QCOMPARE(background(3), QColor(255, 255, 255));
    // The header's text is grey.
    const QRect header = form().CUgrid->cellRect(0, 0);
    bool grey = false;
    for (int x = header.left(); x <= header.right() && !grey; ++x)
      for (int y = header.top(); y <= header.bottom() && !grey; ++y)
        grey = image.pixelColor(x, y) == QColor(GreyColor);
    QVERIFY(grey);
  }
};

QTEST_MAIN(TestUnitCheck)
#include "tst_unit_check.moc"
