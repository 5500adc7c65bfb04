// The reader status's real access check on Linux's device files: root may open anything here, so only
// "there" and "not there" can be seen. The rest is in tst_reader_status.cpp.

#include <QTest>
#include <cerrno>

#include "reader/reader_status.h"

class TestReaderStatusLinux : public QObject {
  Q_OBJECT

 private slots:
  void deviceAccessTellsAMissingFile() {
    QCOMPARE(deviceAccess("/dev/null"), 0);
    QCOMPARE(deviceAccess("/dev/no-such-reader"), ENOENT);
  }
};

QTEST_GUILESS_MAIN(TestReaderStatusLinux)
#include "tst_reader_status_linux.moc"
