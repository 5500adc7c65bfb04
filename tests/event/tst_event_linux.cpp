// The event file on what Linux has and Windows has not: the system's reason for a file that cannot be
// made, and a disk that fills (a file size limit); a named pipe offered as a course file. The rest is in
// tst_event.cpp and tst_course_import.cpp.

#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "event/competitors_format.h"
#include "event/course_import.h"
#include "event/event_files.h"
#include "fakes/full_disk.h"

class TestEventLinux : public QObject {
  Q_OBJECT

  QTemporaryDir dir;

  QString path(const QString& name) const { return dir.filePath(name); }

 private slots:
  void fileThatCannotBeCreatedSaysTheSystemsReason() {
    const QString file = path("no such folder/event.zrb");
    const std::optional<QString> failure = startEventFile(file);
    QVERIFY(failure);
    QVERIFY2(failure->contains("No such file or directory"), qPrintable(*failure));
  }

  // The disk fills while a new event replaces an old file: the old file stays whole, nothing is left beside
  // it, and the operator is told.
  void createThatFailsKeepsTheOldFile() {
    const QString file = path("kept.zrb");
    const QByteArray good = Header + AllStandard + "Club\r\n!&Checked;Club\r\n";
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(good) == good.size());
    old.close();
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    std::optional<QString> failure;
    {
      const FullDisk full(Header.size() / 2);
      failure = startEventFile(file);
    }
    QCOMPARE(fileBytes(file), good);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    QVERIFY(failure);
    QVERIFY2(failure->contains(file) && failure->contains("cannot be written"), qPrintable(*failure));
  }

  // A named pipe with no writer would hold a reader that opens it plainly: it is refused at once.
  void namedPipeIsNoCourseFile() {
    const QString pipe = path("courses.xml");
    QCOMPARE(::mkfifo(qPrintable(pipe), 0600), 0);
    QCOMPARE(importCourses(pipe).refusal.english,
             "Courses not imported from " + pipe + ": it is not a regular file");
  }
};

QTEST_GUILESS_MAIN(TestEventLinux)
#include "tst_event_linux.moc"
