// The virtual reader's card image on what Linux has and Windows has not: the system's reasons, a named
// pipe and a device where the image should be, a disk that fills (a file size limit), and a lock left by
// a program that ended (fork). The rest is in tst_virtual_reader.cpp.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include "fakes/full_disk.h"
#include "sim/card_images.h"

class TestVirtualReaderLinux : public QObject {
  Q_OBJECT

 private slots:
  // Only a file that is not there starts a card of zeros: anything else that cannot be read is named
  // with the system's reason, and the card and the file stay as they were.
  void unreadableImage_data() {
    QTest::addColumn<QString>("name");  // in the temporary folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file where a folder should be") << "plain.txt/card.txt"
                                                     << "Not a directory";
    QTest::newRow("a name too long") << QString(300, 'c') << "File name too long";
    QTest::newRow("a FIFO") << "fifo"
                            << "it is not a regular file";
    QTest::newRow("a device") << "/dev/zero"
                              << "it is not a regular file";
    QTest::newRow("a name that was not UTF-8") << QString("card\uFFFD.txt") << "its name is not valid UTF-8";
  }
  void unreadableImage() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    writeFile(dir.filePath("plain.txt"), "not a folder");
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600) == 0);
    refusesImage(name.startsWith('/') ? name : dir.filePath(name), reason);
  }

  // A disk that fills up in the middle of a save: no write, and the image on disk stays whole.
  void saveCutShortKeepsTheImage() {
    QTemporaryDir dir;
    const QString path = dir.filePath("card.txt");
    writeFile(path, imageOf(zeroLines()));
    VirtualCard card;
    QString error;
    QVERIFY(card.useImage(path, &error));
    {
      const FullDisk full(imageOf(zeroLines()).size() / 2);
      QVERIFY(!card.write(0x04, {5, 2, 0, 0}));
    }
    QCOMPARE(readFile(path), imageOf(zeroLines()));
    QCOMPARE(cellHex(card.read(0x04)), "00 00 00 00");
    QVERIFY2(card.imageError().startsWith(QString("card image %1 cannot be saved: ").arg(path)),
             qPrintable(card.imageError()));
  }

  // The lock of a program that ended without letting it go is taken over.
  void staleLockIsTakenOver() {
    QTemporaryDir dir;
    const QString path = dir.filePath("card.txt");
    const pid_t child = fork();
    if (child == 0) {
      QLockFile ended(path + ".lock");
      _exit(ended.tryLock() ? 0 : 1);  // ends holding it: no destructor runs
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(QFile::exists(path + ".lock"));
    VirtualCard card;
    QString error;
    QVERIFY(card.useImage(path, &error));
    card.setLockWait(std::chrono::milliseconds(0));
    QCOMPARE(held(card), QString("held"));
  }
};

QTEST_GUILESS_MAIN(TestVirtualReaderLinux)
#include "tst_virtual_reader_linux.moc"
