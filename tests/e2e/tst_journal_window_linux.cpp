// The journal page through the window on Linux: a named pipe where the day's file should be holds
// nothing up. The rest is in tst_journal_window.cpp.

#include <sys/stat.h>

#include <QLabel>
#include <QSignalSpy>
#include <QThread>

#include "e2e/journal_window.h"
#include "forms/design_screen.h"
#include "forms/journal_view.h"
#include "widgets/string_grid.h"

class TestJournalWindowLinux : public QObject, JournalWindow {
  Q_OBJECT

 private slots:
  void initTestCase() { setUpProgram(); }
  void cleanupTestCase() { tearDownProgram(); }
  void cleanup() { tearDown(); }

  // The page reads the day's file off the window's thread: right after a press it answers the next one,
  // only the day last asked for is shown, and a named pipe holds nothing up.
  void pageReadsOffTheWindowsThread() {
    setDateTimeSource([] { return QDateTime(Day, QTime(10, 0, 5)); });
    const QString folder = dir.filePath("pipe");
    const QString today = QDir(folder).filePath("journal-2026-12-16.csv");
    QVERIFY(QDir().mkpath(folder) && putFile(QDir(folder).filePath("journal-2026-12-15.csv"),
                                             Header + controlLine(31) + controlLine(32)));
    QCOMPARE(::mkfifo(QFile::encodeName(today).constData(), 0644), 0);
    open(folder);
    auto* view = form().findChild<JournalView*>();
    QVERIFY(view);
    QSignalSpy shown(view, &JournalView::dayShown);
    QTest::mouseClick(form().HWreturn, Qt::LeftButton);
    QTest::mouseClick(form().JournalGo, Qt::LeftButton);
    QCOMPARE(form().JournalUnits->text(), "Reading the journal...");
    QTest::mouseClick(form().PreviousDay, Qt::LeftButton);
    QCOMPARE(form().JournalDay->text(), "2026-12-15");
    for (QThread* read : view->findChildren<QThread*>()) read->wait();
    QTRY_COMPARE(shown.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(form().JournalGrid->rowCount(), 3);
    QTest::mouseClick(form().NextDay, Qt::LeftButton);
    QTRY_COMPARE(shown.count(), 2);
    QCOMPARE(form().JournalUnits->text(), "cannot read " + today + ": not a regular file");
    QCOMPARE(form().JournalGrid->rowCount(), 1);
  }
};

DESIGN_SCREEN_TEST_MAIN(TestJournalWindowLinux)
#include "tst_journal_window_linux.moc"
