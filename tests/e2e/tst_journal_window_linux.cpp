// The journal page through the window on Linux: a named pipe where the day's file should be holds
// nothing up, and the real save dialog saves the day with one touch into a home folder of the test's
// own. The rest is in tst_journal_window.cpp.

#include <sys/stat.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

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

  // "Save to file" opens the dialog in the documents folder (the home folder where there is none) with
  // the shown day's file name and Save ready: one touch saves the day.
  void saveWithOneTouch_data() {
    QTest::addColumn<bool>("documents");
    QTest::newRow("documents folder") << true;
    QTest::newRow("home folder") << false;
  }
  void saveWithOneTouch() {
    QFETCH(bool, documents);
    setDateTimeSource([] { return QDateTime(Day, QTime(10, 0, 5)); });
    const QString folder = dir.filePath("touch-" + QString(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder) &&
            putFile(QDir(folder).filePath("journal-2026-12-15.csv"), Header + controlLine(31)));
    const QString home = dir.filePath("home-" + QString(QTest::currentDataTag()));
    const QString target = documents ? home + "/Documents" : home;
    QVERIFY(QDir().mkpath(target));
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
    open(folder);
    QTest::mouseClick(form().HWreturn, Qt::LeftButton);
    QTest::mouseClick(form().JournalGo, Qt::LeftButton);
    QTest::mouseClick(form().PreviousDay, Qt::LeftButton);
    QTRY_COMPARE(form().JournalGrid->rowCount(), 2);

    QString name, shownFolder;
    bool saveReady = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      name = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
      shownFolder = dialog->directory().absolutePath();
      QPushButton* save = dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save);
      saveReady = save->isEnabled();
      QTest::mouseClick(save, Qt::LeftButton);
      if (dialog->isVisible()) dialog->reject();
    });
    QTest::mouseClick(form().SaveJournal, Qt::LeftButton);
    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(name, "journal-2026-12-15.csv");
    QCOMPARE(shownFolder, target);
    QVERIFY(saveReady);
    QCOMPARE(contents(target + "/journal-2026-12-15.csv"), Header + controlLine(31));
  }
};

DESIGN_SCREEN_TEST_MAIN(TestJournalWindowLinux)
#include "tst_journal_window_linux.moc"
