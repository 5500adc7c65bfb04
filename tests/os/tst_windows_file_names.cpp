// The file names Windows refuses, on any system: the rule the save dialogs apply on Windows.

#include <QTest>

#include "os/windows_file_names.h"

// Feeds names to windowsFileNameRefusal and compares the returned text word for word, so both the
// decision and its wording are pinned. rule_data builds the table and Qt Test runs rule once for
// each row. A row's name says what the case is about; its data are the file name and the refusal
// expected.
class TestWindowsFileNames : public QObject {
  Q_OBJECT

 private slots:
  void rule_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");  // empty: taken
    const QString device = "Windows keeps the name %1 for a device";
    const QString dot = "Windows does not take a name that ends in a dot";
    const QString space = "Windows does not take a name that ends in a space";
    const QString character = "Windows does not take the character %1 in a name";
    const QString control = "Windows does not take control characters in a name";

    QTest::newRow("ordinary") << "list-2026-12-16.txt" << QString();
    QTest::newRow("Cyrillic, spaces inside") << "Контроль 31.txt" << QString();
    QTest::newRow("leading dot") << ".zyq" << QString();
    QTest::newRow("device name inside a longer stem") << "console.txt" << QString();
    // The part before the first dot is what counts as the stem: list.con has the stem list and is
    // taken, while Prn.tar.gz further down has the stem Prn and is refused.
    QTest::newRow("device name after the stem") << "list.con" << QString();
    QTest::newRow("device name and more before the dot") << "con-list.txt" << QString();
    QTest::newRow("two-digit port") << "COM10.txt" << QString();

    QTest::newRow("CON") << "CON" << device.arg("CON");
    QTest::newRow("con, lower case") << "con" << device.arg("CON");
    QTest::newRow("con.txt") << "con.txt" << device.arg("CON");
    QTest::newRow("Prn.tar.gz") << "Prn.tar.gz" << device.arg("PRN");
    QTest::newRow("aux.csv") << "aux.csv" << device.arg("AUX");
    QTest::newRow("nUl") << "nUl" << device.arg("NUL");
    // Spaces at the end of the stem do not hide a device: "nul  " still counts as NUL.
    QTest::newRow("spaces before the extension") << "nul  .txt" << device.arg("NUL");
    QTest::newRow("com1") << "com1" << device.arg("COM1");
    QTest::newRow("COM9.zrb") << "COM9.zrb" << device.arg("COM9");
    QTest::newRow("lpt1.txt") << "lpt1.txt" << device.arg("LPT1");
    QTest::newRow("LPT9") << "LPT9" << device.arg("LPT9");
    QTest::newRow("superscript port") << "com\u00B2.txt" << device.arg("COM\u00B2");

    QTest::newRow("ends in a dot") << "list." << dot;
    QTest::newRow("ends in dots") << "list.." << dot;
    QTest::newRow("ends in a space") << "list.txt " << space;
    // This name breaks two rules, so the row fixes their order: the ending is judged before the
    // device name.
    QTest::newRow("device and a dot: the dot is told") << "con." << dot;

    for (const char c : QByteArray("<>:\"/\\|?*"))
      QTest::addRow("character %c", c) << QString("a%1b.txt").arg(QChar(c)) << character.arg(QChar(c));
    QTest::newRow("tab") << "a\tb.txt" << control;
    QTest::newRow("line feed") << "a\nb.txt" << control;
    // In a string literal, \x01 followed by b would be read as the single escape \x01b, so the
    // character is joined on separately.
    QTest::newRow("character 1") << QString("a") + QChar(1) + "b.txt" << control;
  }
  void rule() {
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    QCOMPARE(windowsFileNameRefusal(name), refusal);
  }
};

QTEST_GUILESS_MAIN(TestWindowsFileNames)
#include "tst_windows_file_names.moc"
