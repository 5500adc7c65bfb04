// "Check"'s export on what Linux has and Windows has not: a file name ending in ".", and a disk that
// fills (a file size limit), which leaves the old file as it was, says so and starts no editor. The rest
// is in tst_unit_check.cpp.

#include <optional>

#include "e2e/unit_check.h"
#include "fakes/full_disk.h"

class TestUnitCheckLinux : public QObject, UnitCheck {
  Q_OBJECT

 private slots:
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  // No .txt is added to a name that has a ".".
  void saveToANameEndingInADot() {
    const QStringList two = {"31|10:30:15", "   Finish|10:45:00"};
    saveThroughTheWindow(two, "list.", true, "31\t10:30:15\r\n   Finish\t10:45:00\r\n", true, "");
  }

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
