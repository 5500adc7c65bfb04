// The preparation journal: its CSV lines, reading a day's file back, and the writer on real files and on
// an injected file layer (the order of write, fsync and recorded(); failures); a writer killed at random
// moments leaves whole lines only. Local time is Europe/Berlin here, so offsets are +01:00 / +02:00.
// What needs Linux's files (a named pipe, a link, flock, a full disk, a file replaced while open) is in
// tst_journal_linux.cpp.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "fakes/berlin_time.h"
#include "fakes/fake_journal_files.h"
#include "journal/journal_lines.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"

Q_DECLARE_METATYPE(JournalEntry)

char* toString(const JournalEntry& entry) {
  return qstrdup(qPrintable(journalLine(entry)));
}

namespace {
// Run as a child of the test: appends lines for ever to the folder argv[2], numbered from 1 in their
// unit field with argv[3] as their reader, and prints "recorded N" after each recorded line.
constexpr char AppendUntilKilled[] = "--append-until-killed";

// Each line's unit, or "?" and the line as the file holds it when it is unreadable.
QStringList units(const JournalDay& day) {
  QStringList list;
  for (const JournalLine& line : day.lines) list.append(line.entry ? line.entry->unit : "?" + line.text);
  return list;
}

// A hand-edited line with a quote that is never closed: unreadable, and no reason to lose what follows.
const QByteArray StrayQuoteLine = "2026-12-16T10:00:04.123+01:00,yes,hid,control,\"31,10:00:04,3,3,ok,,,\r\n";

// The highest N of the "recorded N" lines in a child's output.
int reportedRecorded(const QByteArray& output) {
  int reported = 0;
  for (const QByteArray& line : output.split('\n'))
    if (line.startsWith("recorded ")) reported = std::max(reported, line.mid(9).toInt());
  return reported;
}

int appendUntilKilled(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[2]);
  const QString reader = QString::fromLocal8Bit(argv[3]);
  JournalWriter writer(folder);
  int appended = 0;
  int recorded = 0;
  const auto appendNext = [&] { writer.append(controlEntry(QString::number(++appended), reader)); };
  QObject::connect(&writer, &JournalWriter::recorded, [&] {
    std::printf("recorded %d\n", ++recorded);
    std::fflush(stdout);
    appendNext();
  });
  QObject::connect(&writer, &JournalWriter::failed, [&](const QString& reason) {
    std::fprintf(stderr, "%s\n", qPrintable(reason));
    app.exit(1);
  });
  // A few lines in the queue at any time, so that the kill finds some queued, one being written.
  for (int i = 0; i < 4; ++i) appendNext();
  QTimer::singleShot(60000, &app, [&app] { app.exit(2); });  // the parent has gone
  return app.exec();
}
}  // namespace

class TestJournal : public QObject {
  Q_OBJECT

  QTemporaryDir dir;

 private slots:
  void lineOfEachOperation_data() {
    QTest::addColumn<JournalEntry>("entry");
    QTest::addColumn<QString>("line");
    const QDateTime winter = QDateTime(Day, QTime(10, 0, 4, 123));
    QTest::newRow("control ok") << entry(winter, Synced, "hid", "control", "31", "10:00:04", 3, 3, "ok")
                                << "2026-12-16T10:00:04.123+01:00,yes,hid,control,31,10:00:04,3,3,ok,,,";
    QTest::newRow("clearing failed, a comma in the reason")
        << entry(winter, Unsynced, "serial /dev/ttyUSB0", "clearing", "", "", 3, 1, "failed",
                 "no reply at cell 05, 1 cell rewritten")
        << "2026-12-16T10:00:04.123+01:00,no,serial /dev/ttyUSB0,clearing,,,3,1,failed,"
           "\"no reply at cell 05, 1 cell rewritten\",,";
    QTest::newRow("start in summer time")
        << entry(QDateTime(QDate(2026, 7, 1), QTime(9, 5, 0, 7)), Synced, "virtual-hid", "start", "",
                 "09:05:00", 3, 3, "ok")
        << "2026-07-01T09:05:00.007+02:00,yes,virtual-hid,start,,09:05:00,3,3,ok,,,";
    QTest::newRow("finish at midnight")
        << entry(QDateTime(Day, QTime(0, 0)), Unsynced, "virtual-ftdi", "finish", "", "", 3, 2, "failed",
                 "card removed")
        << "2026-12-16T00:00:00.000+01:00,no,virtual-ftdi,finish,,,3,2,failed,card removed,,";
    QTest::newRow("active-on refused")
        << entry(winter, Synced, "hid", "active-on", "", "", 2, 0, "refused", "another operation is running")
        << "2026-12-16T10:00:04.123+01:00,yes,hid,active-on,,,2,0,refused,another operation is running,,";
    QTest::newRow("active-off") << entry(winter, Synced, "hid", "active-off", "", "", 2, 2, "ok")
                                << "2026-12-16T10:00:04.123+01:00,yes,hid,active-off,,,2,2,ok,,,";
    QTest::newRow("active-off, clock state unknown")
        << entry(winter, ClockSync::Unknown, "hid", "active-off", "", "", 2, 2, "ok")
        << "2026-12-16T10:00:04.123+01:00,unknown,hid,active-off,,,2,2,ok,,,";
    QTest::newRow("check with its entries")
        << entry(winter, Synced, "hid", "check", "", "", 0, 0, "ok", "", "2", "31 10:30:15; Finish 10:45:00")
        << "2026-12-16T10:00:04.123+01:00,yes,hid,check,,,0,0,ok,,2,31 10:30:15; Finish 10:45:00";
    QTest::newRow("write, double quotes in the reason")
        << entry(winter, Synced, "hid", "write", "10239999", "", 2, 1, "failed", "card says \"busy\"")
        << "2026-12-16T10:00:04.123+01:00,yes,hid,write,10239999,,2,1,failed,\"card says \"\"busy\"\"\",,";
    QTest::newRow("format, Cyrillic reason")
        << entry(winter, Synced, "hid", "format", "", "", 127, 40, "failed", "Карта убрана с ридера")
        << "2026-12-16T10:00:04.123+01:00,yes,hid,format,,,127,40,failed,Карта убрана с ридера,,";
    // 02:30:16 comes twice on the night summer time ends: first at +02:00, an hour later at +01:00.
    QTest::newRow("02:30:16 before the clocks go back")
        << entry(QDateTime(QDate(2026, 10, 25), QTime(0, 30, 16), Qt::UTC), Synced, "hid", "start", "", "", 3,
                 3, "ok")
        << "2026-10-25T02:30:16.000+02:00,yes,hid,start,,,3,3,ok,,,";
    QTest::newRow("02:30:16 after the clocks go back")
        << entry(QDateTime(QDate(2026, 10, 25), QTime(1, 30, 16), Qt::UTC), Synced, "hid", "start", "", "", 3,
                 3, "ok")
        << "2026-10-25T02:30:16.000+01:00,yes,hid,start,,,3,3,ok,,,";
  }
  void lineOfEachOperation() {
    QFETCH(JournalEntry, entry);
    QFETCH(QString, line);
    QCOMPARE(journalLine(entry), line);
    const std::optional<JournalEntry> parsed = parseJournalLine(line);
    QVERIFY(parsed);
    QCOMPARE(*parsed, entry);
  }

  // A CR or LF in any field becomes a space, so that a record is always one line; quotes are kept.
  void lineBreaksBecomeSpaces() {
    const JournalEntry broken = entry(QDateTime(Day, QTime(10, 0, 4, 123)), Synced, "hid", "check", "", "", 0,
                                      0, "failed", "first\r\nsecond \"x\"\nthird", "1", "31\r10:30:15");
    QCOMPARE(journalLine(broken),
             "2026-12-16T10:00:04.123+01:00,yes,hid,check,,,0,0,failed,"
             "\"first  second \"\"x\"\" third\",1,31 10:30:15");
  }

  void lineRefused_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("header") << QString::fromLatin1(JournalHeader);
    QTest::newRow("empty") << "";
    QTest::newRow("eleven fields") << "2026-12-16T10:00:04.123+01:00,yes,hid,control,31,10:00:04,3,3,ok,,";
    QTest::newRow("thirteen fields")
        << "2026-12-16T10:00:04.123+01:00,yes,hid,control,31,10:00:04,3,3,ok,,,,";
    QTest::newRow("no time") << "yesterday,yes,hid,control,31,10:00:04,3,3,ok,,,";
    QTest::newRow("quote not closed")
        << "2026-12-16T10:00:04.123+01:00,yes,hid,control,31,10:00:04,3,3,ok,\"a,,";
    QTest::newRow("text after a closing quote")
        << "2026-12-16T10:00:04.123+01:00,yes,hid,control,31,10:00:04,3,3,ok,\"a\"b,,";
  }
  void lineRefused() {
    QFETCH(QString, line);
    QVERIFY(!parseJournalLine(line));
  }

  void readJournal_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("units");
    const QByteArray a = controlLine("1"), b = controlLine("2");
    QTest::newRow("CR LF") << Header + a + b << QStringList{"1", "2"};
    QTest::newRow("LF") << QByteArray(Header + a + b).replace("\r\n", "\n") << QStringList{"1", "2"};
    QTest::newRow("unterminated last line") << Header + a + b.left(20) << QStringList{"1"};
    QTest::newRow("last line without its terminator") << Header + a + b.chopped(2) << QStringList{"1"};
    QTest::newRow("last line without its LF") << Header + a + b.chopped(1) << QStringList{"1"};
    QTest::newRow("stray quote in line 2")
        << Header + StrayQuoteLine + a + b << QStringList{"?" + QString(StrayQuoteLine.chopped(2)), "1", "2"};
    QTest::newRow("a line of another program, and an empty one")
        << Header + a + "hello\r\n\n" + b << QStringList{"1", "?hello", "?", "2"};
    QTest::newRow("header only") << Header << QStringList{};
    QTest::newRow("empty") << QByteArray() << QStringList{};
  }
  void readJournal() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, units);
    const QString path = dir.filePath(journalFileName(Day));
    QVERIFY(putFile(path, bytes));
    const JournalDay day = ::readJournal(path);
    QCOMPARE(::units(day), units);
    QCOMPARE(day.error, QString());
    QVERIFY(!day.earlierLinesLeftOut);
  }

  // Only a regular file is read (a named pipe: tst_journal_linux).
  void readJournalOfNoFileOrAnUnreadableOne_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << "missing"
                             << "";
    QTest::newRow("folder") << "folder"
                            << "not a regular file";
  }
  void readJournalOfNoFileOrAnUnreadableOne() {
    QFETCH(QString, kind);
    QFETCH(QString, error);
    QTemporaryDir folder;
    const QString path = folder.filePath(journalFileName(Day));
    if (kind == "folder") QVERIFY(QDir().mkpath(path));
    const JournalDay day = ::readJournal(path);
    QVERIFY(day.lines.empty());
    QCOMPARE(day.error, error.isEmpty() ? QString() : "cannot read " + path + ": " + error);
  }

  // At most the last JournalReadLines lines, read from the end over as many chunks as it takes; the
  // header does not count.
  void readJournalKeepsTheLastLines_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("leftOut");
    QTest::newRow("as many as are read") << JournalReadLines << false;
    QTest::newRow("one more") << JournalReadLines + 1 << true;
    QTest::newRow("many more") << 3 * JournalReadLines << true;
  }
  void readJournalKeepsTheLastLines() {
    QFETCH(int, lines);
    QFETCH(bool, leftOut);
    QByteArray bytes = Header;
    for (int unit = 1; unit <= lines; ++unit) bytes += controlLine(QByteArray::number(unit));
    const QString path = dir.filePath("many.csv");
    QVERIFY(putFile(path, bytes + controlLine("cut").left(20)));
    const JournalDay day = ::readJournal(path);
    QCOMPARE(day.earlierLinesLeftOut, leftOut);
    QCOMPARE(int(day.lines.size()), JournalReadLines);
    QCOMPARE(day.lines.front().entry->unit, QString::number(lines - JournalReadLines + 1));
    QCOMPARE(day.lines.back().entry->unit, QString::number(lines));
  }

  // (Through a link to the folder: tst_journal_linux.)
  void journalDayFile_data() {
    QTest::addColumn<QString>("path");  // F: the journal's folder
    QTest::addColumn<bool>("dayFile");
    QTest::newRow("today's") << "F/journal-2026-12-16.csv" << true;
    QTest::newRow("a day with no file yet") << "F/journal-2027-01-01.csv" << true;
    QTest::newRow("by way of ..") << "F/sub/../journal-2026-12-16.csv" << true;
    QTest::newRow("another folder") << "F/sub/journal-2026-12-16.csv" << false;
    QTest::newRow("not a date") << "F/journal-2026-13-01.csv" << false;
    QTest::newRow("another name") << "F/journal-2026-12-16.txt" << false;
  }
  void journalDayFile() {
    QFETCH(QString, path);
    QFETCH(bool, dayFile);
    QTemporaryDir base;
    const QString folder = base.filePath("journal");
    QVERIFY(QDir().mkpath(folder + "/sub"));
    QVERIFY(putFile(folder + "/journal-2026-12-16.csv", Header));
    path.replace("F/", folder + "/");
    QCOMPARE(isJournalDayFile(path, folder), dayFile);
  }

  // Nothing is made before the first line; each day's lines go to that day's file, behind its header,
  // each ending in CR LF, UTF-8; the writer's end records what was still queued.
  void daysGoToTheirOwnFiles() {
    const QString folder = dir.filePath("days/journal");
    const QDate july(2026, 7, 1);
    {
      JournalWriter writer(folder);
      QVERIFY(!QFile::exists(dir.filePath("days")));
      writer.append(controlEntry("1"));
      writer.append(entry(QDateTime(july, QTime(0, 59, 59, 999)), Unsynced, "hid", "format", "", "", 127, 0,
                          "failed", "Карта убрана"));
      writer.append(controlEntry("2"));
    }
    QCOMPARE(journalFileName(Day), QString("journal-2026-12-16.csv"));
    QCOMPARE(contents(folder + "/journal-2026-12-16.csv"), Header + controlLine("1") + controlLine("2"));
    QCOMPARE(contents(folder + "/journal-2026-07-01.csv"),
             Header +
                 "2026-07-01T00:59:59.999+02:00,no,hid,format,,,127,0,failed,"
                 "\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0 "
                 "\xD1\x83\xD0\xB1\xD1\x80\xD0\xB0\xD0\xBD\xD0\xB0,,\r\n");
  }

  // The first line of the day in this process cuts off a cut last line before it is appended.
  void appendingCutsAnUnterminatedLastLine_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray a = controlLine("1"), b = controlLine("2");
    QTest::newRow("line cut") << Header + a + b.left(30) << Header + a + b;
    QTest::newRow("line without its LF") << Header + a + b.chopped(1) << Header + a + b;
    QTest::newRow("header cut") << Header.left(12) << Header + b;
    QTest::newRow("empty file") << QByteArray() << Header + b;
    // A line that ends with its line end is never cut, whatever its quotes.
    QTest::newRow("stray quote in line 2") << Header + StrayQuoteLine + a << Header + StrayQuoteLine + a + b;
    QTest::newRow("stray quote in the last line")
        << Header + a + StrayQuoteLine << Header + a + StrayQuoteLine + b;
    QTest::newRow("stray quote in the last line, cut")
        << Header + a + StrayQuoteLine.chopped(1) << Header + a + b;
    QTest::newRow("whole lines") << Header + a << Header + a + b;
    QTest::newRow("whole LF lines") << QByteArray(Header + a).replace("\r\n", "\n")
                                    << QByteArray(Header + a).replace("\r\n", "\n") + b;
  }
  void appendingCutsAnUnterminatedLastLine() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir folder;
    const QString path = folder.filePath(journalFileName(Day));
    QVERIFY(putFile(path, before));
    JournalWriter writer(folder.path());
    QSignalSpy recorded(&writer, &JournalWriter::recorded);
    writer.append(controlEntry("2"));
    QTRY_COMPARE(recorded.count(), 1);
    QCOMPARE(contents(path), after);
  }

  // Each line is one write of all its bytes, then fsync; recorded() comes only once the fsync has
  // returned, and append() returns while the disk is busy.
  void recordedOnlyAfterFsync() {
    auto files = std::make_shared<FakeJournalFiles>();
    QSemaphore syncReturns;
    // A writer that waited on the disk in append() would fail here after the time-out, not hang.
    files->onSync = [&syncReturns] { syncReturns.tryAcquire(1, 10000); };
    const auto syncsCalled = [&files] {
      std::lock_guard lock(files->mutex);
      return files->calls.count("sync");
    };
    JournalWriter writer(QStringLiteral("/j"), files);
    QVERIFY(files->calls.isEmpty());
    QSignalSpy recorded(&writer, &JournalWriter::recorded);
    writer.append(controlEntry("1"));
    writer.append(controlEntry("2"));
    for (int line = 1; line <= 2; ++line) {
      QTRY_COMPARE(syncsCalled(), line);
      QCoreApplication::processEvents();
      QCOMPARE(recorded.count(), line - 1);
      syncReturns.release();
      QTRY_COMPARE(recorded.count(), line);
    }
    writer.waitForQueued();
    // The repair and each append hold the file's lock.
    QCOMPARE(files->calls,
             (QStringList{"folder /j", "open /j/journal-2026-12-16.csv", "sync folder /j", "lock", "read",
                          "write " + Header, "unlock", "lock", "write " + controlLine("1"), "unlock", "sync",
                          "lock", "write " + controlLine("2"), "unlock", "sync"}));
  }

  // A line that fails is told with the file and the reason, and is not recorded; the next line opens
  // the file again, cuts off what reached it of the failed line, and is recorded.
  void failedLineThenARecordedOne_data() {
    QTest::addColumn<QStringList>("failNext");
    QTest::addColumn<int>("shortWrites");
    QTest::addColumn<bool>("firstRecorded");
    QTest::addColumn<QByteArray>("file");
    const QByteArray a = controlLine("1"), b = controlLine("2");
    QTest::newRow("short write completed") << QStringList{} << 1 << true << Header + a + b;
    QTest::newRow("folder") << QStringList{"folder"} << 0 << false << Header + b;
    QTest::newRow("open") << QStringList{"open"} << 0 << false << Header + b;
    QTest::newRow("folder sync") << QStringList{"sync folder"} << 0 << false << Header + b;
    QTest::newRow("lock") << QStringList{"lock"} << 0 << false << Header + b;
    QTest::newRow("read") << QStringList{"read"} << 0 << false << Header + b;
    QTest::newRow("write") << QStringList{"write"} << 0 << false << Header + b;
    QTest::newRow("short write, then write") << QStringList{"write"} << 1 << false << Header + b;
    QTest::newRow("fsync") << QStringList{"sync"} << 0 << false << Header + a + b;
  }
  void failedLineThenARecordedOne() {
    QFETCH(QStringList, failNext);
    QFETCH(int, shortWrites);
    QFETCH(bool, firstRecorded);
    QFETCH(QByteArray, file);
    auto files = std::make_shared<FakeJournalFiles>();
    files->failNext = failNext;
    files->shortWrites = shortWrites;
    JournalWriter writer(QStringLiteral("/j"), files);
    QSignalSpy recorded(&writer, &JournalWriter::recorded);
    QSignalSpy failed(&writer, &JournalWriter::failed);
    writer.append(controlEntry("1"));
    writer.waitForQueued();
    QTRY_COMPARE(recorded.count() + failed.count(), 1);
    QCOMPARE(recorded.count(), firstRecorded ? 1 : 0);
    if (!firstRecorded)
      QCOMPARE(failed.first().first().toString(),
               "cannot write /j/journal-2026-12-16.csv: " + QString(FakeJournalFiles::FailureReason));
    writer.append(controlEntry("2"));
    QTRY_COMPARE(recorded.count(), firstRecorded ? 2 : 1);
    writer.waitForQueued();
    QCOMPARE(files->files.value("/j/journal-2026-12-16.csv"), file);
  }

  // Child writers killed at random moments (SIGKILL on Linux), one after the other on the same file on a
  // real disk: every line a child reported recorded is there, in order, and the file holds whole lines
  // only. JOURNAL_KILL_SEED repeats a run.
  void killedWriterLeavesWholeLines() {
    bool seeded = false;
    quint32 seed = qEnvironmentVariable("JOURNAL_KILL_SEED").toUInt(&seeded);
    if (!seeded) seed = QRandomGenerator::system()->generate();
    qInfo("JOURNAL_KILL_SEED=%u", seed);
    QRandomGenerator random(seed);
    // Not under /tmp, which may be a tmpfs: the build folder is on the disk.
    QTemporaryDir folder(QCoreApplication::applicationDirPath() + "/journal-kill-XXXXXX");
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(journalFileName(Day));
    QList<int> recordedByRound;
    for (int round = 0; round < 30; ++round) {
      QProcess child;
      QByteArray output;
      connect(&child, &QProcess::readyReadStandardOutput, [&] { output += child.readAllStandardOutput(); });
      child.setProcessChannelMode(QProcess::SeparateChannels);
      child.start(QCoreApplication::applicationFilePath(),
                  {AppendUntilKilled, folder.path(), QStringLiteral("round %1").arg(round)});
      QVERIFY(child.waitForStarted());
      const int before = int(random.bounded(1, 10));
      QTRY_VERIFY_WITH_TIMEOUT(reportedRecorded(output) >= before || child.state() == QProcess::NotRunning,
                               30000);
      QThread::usleep(random.bounded(3000));
      QVERIFY2(child.state() == QProcess::Running, child.readAllStandardError().constData());
      child.kill();
      QVERIFY(child.waitForFinished());
      output += child.readAllStandardOutput();
      const int reported = reportedRecorded(output);
      qInfo("round %d: killed after %d lines reported recorded", round, reported);

      const QByteArray bytes = contents(path);
      QVERIFY(bytes.startsWith(Header));
      QVERIFY2(bytes.endsWith("\r\n"), bytes.right(80).constData());
      QList<QByteArray> lines = bytes.split('\n');
      lines.removeLast();  // after the last LF
      for (const QByteArray& line : lines.mid(1))
        QVERIFY2(line.endsWith('\r') && parseJournalLine(QString::fromUtf8(line.chopped(1))),
                 line.constData());

      std::vector<JournalEntry> entries;
      for (const JournalLine& line : ::readJournal(path).lines) entries.push_back(line.entry.value());
      QCOMPARE(qsizetype(entries.size()), lines.size() - 1);
      qsizetype at = 0;
      for (int r = 0; r <= round; ++r) {
        const QString reader = QStringLiteral("round %1").arg(r);
        int unit = 0;
        while (at < qsizetype(entries.size()) && entries[at].reader == reader)
          QCOMPARE(entries[at++].unit, QString::number(++unit));
        if (r < round)
          QCOMPARE(unit, recordedByRound[r]);
        else
          recordedByRound.append(unit);
      }
      QCOMPARE(at, qsizetype(entries.size()));
      QVERIFY2(recordedByRound[round] >= reported,
               qPrintable(QStringLiteral("%1 lines in the file, %2 reported recorded")
                              .arg(recordedByRound[round])
                              .arg(reported)));
    }
  }
};

int main(int argc, char** argv) {
  // A zone with summer time, so that the offset is seen to follow the entry's date.
  useBerlinTime();
  if (argc == 4 && QByteArray(argv[1]) == AppendUntilKilled) return appendUntilKilled(argc, argv);
  QCoreApplication app(argc, argv);
  TestJournal test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_journal.moc"
