// The preparation journal on what Linux's files have and Windows's have not: a named pipe where the day's
// file should be, a link to the journal's folder, a folder below a regular file and a full disk with
// the system's reasons, a day's file deleted, moved or replaced while the writer has it open, and the
// lock another program's open file meets (flock). The rest is in tst_journal.cpp.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "fakes/berlin_time.h"
#include "journal/journal_files.h"
#include "journal/journal_lines.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"

class TestJournalLinux : public QObject {
  Q_OBJECT

  QTemporaryDir dir;

 private slots:
  // Only a regular file is read; a named pipe with no writer never holds the reader.
  void readJournalOfANamedPipe() {
    QTemporaryDir folder;
    const QString path = folder.filePath(journalFileName(Day));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    const JournalDay day = ::readJournal(path);
    QVERIFY(day.lines.empty());
    QCOMPARE(day.error, "cannot read " + path + ": not a regular file");
  }

  void journalDayFileThroughALinkToTheFolder() {
    QTemporaryDir base;
    const QString folder = base.filePath("journal");
    QVERIFY(QDir().mkpath(folder) && QFile::link(folder, base.filePath("link")));
    QVERIFY(putFile(folder + "/journal-2026-12-16.csv", Header));
    QVERIFY(isJournalDayFile(base.filePath("link/journal-2026-12-16.csv"), folder));
  }

  // The system's file layer: a folder that cannot be made, a full disk. The writer goes on, and once
  // the trouble is gone the next line is recorded.
  void folderOrDiskRefusesTheLine_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder below a regular file") << false << "Not a directory";
    QTest::newRow("full disk: the file is /dev/full") << true << "No space left on device";
  }
  void folderOrDiskRefusesTheLine() {
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    QTemporaryDir base;
    const QString folder = base.filePath("file/journal");
    const QString path = folder + "/" + journalFileName(Day);
    if (fullDisk)
      QVERIFY(QDir().mkpath(folder) && QFile::link("/dev/full", path));
    else
      QVERIFY(putFile(base.filePath("file"), "not a folder"));
    JournalWriter writer(folder);
    QSignalSpy recorded(&writer, &JournalWriter::recorded);
    QSignalSpy failed(&writer, &JournalWriter::failed);
    writer.append(controlEntry("1"));
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), "cannot write " + path + ": " + reason);
    writer.append(controlEntry("2"));
    QTRY_COMPARE(failed.count(), 2);

    QVERIFY(QFile::remove(fullDisk ? path : base.filePath("file")));
    writer.append(controlEntry("3"));
    QTRY_COMPARE(recorded.count(), 1);
    QCOMPARE(failed.count(), 2);
    QCOMPARE(contents(path), Header + controlLine("3"));
  }

  // The day's file deleted, moved away or replaced by another file while the writer has it open: the
  // next line goes to the day's file as it is then, never to the file that is gone.
  void dayFileGoneWhileOpen_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("after");  // the day's file after the second line
    const QByteArray b = controlLine("2");
    QTest::newRow("deleted") << "delete" << Header + b;
    QTest::newRow("moved away") << "move" << Header + b;
    QTest::newRow("replaced, as a save replaces a file") << "replace"
                                                         << "saved\r\n" + b;
  }
  void dayFileGoneWhileOpen() {
    QFETCH(QString, change);
    QFETCH(QByteArray, after);
    QTemporaryDir folder;
    const QString path = folder.filePath(journalFileName(Day));
    JournalWriter writer(folder.path());
    QSignalSpy recorded(&writer, &JournalWriter::recorded);
    writer.append(controlEntry("1"));
    QTRY_COMPARE(recorded.count(), 1);
    if (change == "delete") QVERIFY(QFile::remove(path));
    if (change == "move") QVERIFY(QFile::rename(path, folder.filePath("moved.csv")));
    if (change == "replace")
      QVERIFY(putFile(folder.filePath("new"), "saved\r\n") &&
              ::rename(QFile::encodeName(folder.filePath("new")), QFile::encodeName(path)) == 0);
    writer.append(controlEntry("2"));
    QTRY_COMPARE(recorded.count(), 2);
    QCOMPARE(contents(path), after);
    if (change == "move") QCOMPARE(contents(folder.filePath("moved.csv")), Header + controlLine("1"));
  }

  // The system's lock is the one another program's open file of the day meets (flock).
  void systemLockHoldsOffAnotherOpenFile() {
    const QString path = dir.filePath("locked.csv");
    const std::shared_ptr<JournalFiles> files = systemJournalFiles();
    QString reason;
    const JournalFiles::Handle handle = files->openForAppend(path, &reason);
    QVERIFY2(handle != JournalFiles::NoHandle, qPrintable(reason));
    const int other = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(other >= 0);
    QVERIFY2(files->lock(handle, &reason), qPrintable(reason));
    QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), -1);
    QCOMPARE(errno, EWOULDBLOCK);
    files->unlock(handle);
    QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
    files->close(handle);
  }
};

int main(int argc, char** argv) {
  useBerlinTime();
  QCoreApplication app(argc, argv);
  TestJournalLinux test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_journal_linux.moc"
