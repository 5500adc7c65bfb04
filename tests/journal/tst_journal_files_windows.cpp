// The journal's Windows file calls, run on Windows (or Wine): the writer in a folder named beyond ASCII,
// the lock that holds off another writer but no reader, a day's file moved, deleted or replaced while
// open, the handle no started program inherits, reasons in English, the reader's regular-file check.

#include <windows.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "journal/journal_entry.h"
#include "journal/journal_files.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"

namespace {
const QByteArray Header = QByteArray(JournalHeader) + "\r\n";
const QDate Day(2026, 12, 16);

JournalEntry controlEntry(const QString& unit) {
  JournalEntry entry;
  entry.time = QDateTime(Day, QTime(10, 0, 4, 123));
  entry.clockSynchronised = ClockSync::Unknown;
  entry.reader = QStringLiteral("hid");
  entry.operation = QStringLiteral("control");
  entry.unit = unit;
  entry.result = QStringLiteral("ok");
  return entry;
}

QStringList units(const JournalDay& day) {
  QStringList list;
  for (const JournalLine& line : day.lines) list.append(line.entry ? line.entry->unit : "?" + line.text);
  return list;
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

bool putFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

std::wstring wide(const QString& path) {
  return QDir::toNativeSeparators(path).toStdWString();
}

QByteArray lineOf(const JournalEntry& entry) {
  return (journalLine(entry) + JournalLineEnd).toUtf8();
}

// Wine runs the tests here; it differs from Windows where a test says so.
bool underWine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}
}  // namespace

class TestJournalFilesWindows : public QObject {
  Q_OBJECT

 private slots:
  // Lines appended whole behind the header, read back; the folder and its parents made.
  void writerInAFolderNamedBeyondAscii() {
    QTemporaryDir base;
    const QString folder = base.filePath(QString::fromUtf8("журнал ü/день"));
    {
      JournalWriter writer(folder);
      QSignalSpy recorded(&writer, &JournalWriter::recorded);
      writer.append(controlEntry("1"));
      writer.append(controlEntry("2"));
      QTRY_COMPARE(recorded.count(), 2);
    }
    const QString path = folder + "/" + journalFileName(Day);
    const QByteArray file = contents(path);
    QVERIFY2(file.startsWith(Header), file.constData());
    QCOMPARE(file.count("\r\n"), 3);
    QVERIFY(file.contains(",unknown,hid,control,1,"));
    const JournalDay day = readJournal(path);
    QCOMPARE(day.error, QString());
    QCOMPARE(units(day), (QStringList{"1", "2"}));
  }

  // The lock keeps another handle's lock off while it is held, and lets a reader read the file.
  void lockHoldsOffWritersButNoReader() {
    QTemporaryDir dir;
    const QString path = dir.filePath(journalFileName(Day));
    const std::shared_ptr<JournalFiles> files = systemJournalFiles();
    QString reason;
    const JournalFiles::Handle handle = files->openForAppend(path, &reason);
    QVERIFY2(handle != JournalFiles::NoHandle, qPrintable(reason));
    QCOMPARE(files->write(handle, Header.constData(), Header.size(), &reason), qint64(Header.size()));

    const HANDLE other = CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
    QVERIFY(other != INVALID_HANDLE_VALUE);
    const auto otherLocks = [other] {
      OVERLAPPED where{};
      where.OffsetHigh = 1u << 30;  // the journal's lock byte, 2^62
      if (!LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where))
        return false;
      UnlockFileEx(other, 0, 1, 0, &where);
      return true;
    };
    QVERIFY2(files->lock(handle, &reason), qPrintable(reason));
    QVERIFY(!otherLocks());
    const JournalDay day = readJournal(path);
    QCOMPARE(day.error, QString());
    char first[4] = {};
    DWORD read = 0;
    QVERIFY(ReadFile(other, first, 4, &read, nullptr) && read == 4);
    files->unlock(handle);
    QVERIFY(otherLocks());
    CloseHandle(other);

    // Not inherited by a program started meanwhile.
    DWORD flags = 0;
    QVERIFY(GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags));
    QCOMPARE(flags & HANDLE_FLAG_INHERIT, DWORD(0));
    files->close(handle);
  }

  // A write goes to the end whatever was done to the file meanwhile, and a cut shortens it.
  void writesAppendAndTruncateCuts() {
    QTemporaryDir dir;
    const QString path = dir.filePath("append.csv");
    const std::shared_ptr<JournalFiles> files = systemJournalFiles();
    QString reason;
    const JournalFiles::Handle handle = files->openForAppend(path, &reason);
    QVERIFY2(handle != JournalFiles::NoHandle, qPrintable(reason));
    QCOMPARE(files->write(handle, "abc", 3, &reason), qint64(3));
    QVERIFY2(files->truncate(handle, 1, &reason), qPrintable(reason));
    QCOMPARE(files->write(handle, "de", 2, &reason), qint64(2));
    QFile another(path);
    QVERIFY(another.open(QIODevice::ReadWrite | QIODevice::Append));
    QCOMPARE(another.write("XY"), qint64(2));
    another.close();
    QCOMPARE(files->write(handle, "f", 1, &reason), qint64(1));
    QByteArray bytes;
    QVERIFY2(files->readAll(handle, &bytes, &reason), qPrintable(reason));
    QCOMPARE(bytes, QByteArray("adeXYf"));
    QVERIFY2(files->sync(handle, &reason), qPrintable(reason));
    QVERIFY(files->syncFolder(dir.path(), &reason));
    files->close(handle);
  }

  void dayFileGoneWhileOpen_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("after");
    const QByteArray b = lineOf(controlEntry("2"));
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
    QSignalSpy failed(&writer, &JournalWriter::failed);
    writer.append(controlEntry("1"));
    QTRY_COMPARE(recorded.count(), 1);
    // Wine keeps a file deleted while open where its name was, and says nothing of the pending delete.
    if (change == "delete" && underWine()) QSKIP("Wine does not tell a file deleted while open");
    if (change == "delete") QVERIFY(DeleteFileW(wide(path).c_str()));
    if (change == "move") QVERIFY(MoveFileW(wide(path).c_str(), wide(folder.filePath("moved.csv")).c_str()));
    if (change == "replace") {
      QVERIFY(putFile(folder.filePath("new"), "saved\r\n"));
      if (!MoveFileExW(wide(folder.filePath("new")).c_str(), wide(path).c_str(), MOVEFILE_REPLACE_EXISTING)) {
        // Windows replaces a file that is open for sharing its deletion; Wine refuses.
        if (underWine()) QSKIP("Wine does not replace a file that is open");
        QFAIL(qPrintable(QString("the replace failed: error %1").arg(GetLastError())));
      }
    }
    writer.append(controlEntry("2"));
    QTRY_COMPARE(recorded.count() + failed.count(), 2);
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
    QCOMPARE(contents(path), after);
  }

  // The system's reason, in English whatever the user's language (Wine words this one its own way): a
  // folder that cannot be made below a regular file.
  void reasonsInEnglish() {
    QTemporaryDir base;
    QVERIFY(putFile(base.filePath("file"), "not a folder"));
    const QString folder = base.filePath("file/journal");
    JournalWriter writer(folder);
    QSignalSpy failed(&writer, &JournalWriter::failed);
    writer.append(controlEntry("1"));
    QTRY_COMPARE(failed.count(), 1);
    const QString reason =
        underWine() ? "File already exists" : "Cannot create a file when that file already exists";
    QCOMPARE(failed.first().first().toString(),
             "cannot write " + folder + "/" + journalFileName(Day) + ": " + reason);
  }

  void readerReadsRegularFilesOnly() {
    QTemporaryDir dir;
    QCOMPARE(readJournal(dir.filePath("missing.csv")).error, QString());
    QCOMPARE(readJournal(dir.path()).error, "cannot read " + dir.path() + ": not a regular file");
    QCOMPARE(readJournal("NUL").error, QString("cannot read NUL: not a regular file"));
  }

  void defaultFolderInLocalAppData() {
    const QString localAppData = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    QVERIFY(!localAppData.isEmpty());
    QCOMPARE(defaultJournalFolder(), QDir::cleanPath(localAppData) + "/zyq-rumbel");
  }
};

QTEST_GUILESS_MAIN(TestJournalFilesWindows)
#include "tst_journal_files_windows.moc"
