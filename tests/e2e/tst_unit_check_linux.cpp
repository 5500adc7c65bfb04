// "Check"'s export on a disk that fills (a file size limit, which Linux has): the old file stays as it
// was, the operator is told, and no editor starts. The rest is in tst_unit_check.cpp.

#include <optional>

#include "e2e/unit_check.h"
#include "fakes/full_disk.h"

class TestUnitCheckLinux : public QObject, UnitCheck {
  Q_OBJECT

 private slots:
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  void saveOnAFullDiskKeepsTheOldFile() {
    open(VirtualReader::Kind::Hid);
    setRows({"31|10:30:15"});
    const QString path = dir.filePath("longer.txt");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(QByteArray(4096, 'x')) == 4096);
    old.close();
    form().SaveDialog2.setNextAnswer(path);
    {
      const FullDisk full(4);
      QTest::mouseClick(form().SaveCUgrid, Qt::LeftButton);
    }
    QCOMPARE(contents(path), QByteArray(4096, 'x'));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains("could not be saved"), qPrintable(messages[0]));
    QVERIFY(starts.isEmpty());
  }
};

QTEST_MAIN(TestUnitCheckLinux)
#include "tst_unit_check_linux.moc"
