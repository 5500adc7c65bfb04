// The event file on plain values, without a window: the header and the competitor data format lines,
// the names the Fields line cannot hold, files that cannot be written, and the courses table's column
// rule. The system's reasons and a full disk are in tst_event_linux.cpp.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "event/competitors_format.h"
#include "event/courses_table.h"
#include "event/event_files.h"

namespace {
const QStringList StandardFields{"Course", "Class", "Number",  "Team",   "Start",
                                 "Finish", "Bonus", "Penalty", "Result", "Score"};
// Every standard field, ticked when named in `ticked`.
QList<DataField> standardFields(const QStringList& ticked) {
  QList<DataField> fields;
  for (const QString& name : StandardFields) fields.append({name, ticked.contains(name)});
  return fields;
}

// The additional fields; a "+" behind a name ticks it.
QList<DataField> additionalFields(const QStringList& entries) {
  QList<DataField> fields;
  for (const QString& entry : entries) {
    const bool ticked = entry.endsWith('+');
    fields.append({ticked ? entry.chopped(1) : entry, ticked});
  }
  return fields;
}
}  // namespace

class TestEvent : public QObject {
  Q_OBJECT

  using Result = DataFormatWrite::Result;
  QTemporaryDir dir;

  QString path(const QString& name) const { return dir.filePath(name); }

 private slots:
  void dataFormatLines_data() {
    QTest::addColumn<QStringList>("standardTicked");
    QTest::addColumn<QStringList>("additional");  // a "+" behind a name ticks it
    QTest::addColumn<QByteArray>("fieldLines");
    QTest::newRow("two standard, Club ticked, Country not")
        << QStringList{"Number", "Start"} << QStringList{"Club+", "Country"}
        << AllStandard + "Club;Country\r\n!&Checked;Number;Start;Club;\r\n";
    QTest::newRow("Country ticked as well")
        << QStringList{"Number", "Start"} << QStringList{"Club+", "Country+"}
        << AllStandard + "Club;Country\r\n!&Checked;Number;Start;Club;Country\r\n";
    QTest::newRow("nothing ticked") << QStringList{} << QStringList{"Club"}
                                    << AllStandard + "Club\r\n!&Checked;\r\n";
    QTest::newRow("only the last additional field ticked")
        << QStringList{} << QStringList{"Club", "Country+"}
        << AllStandard + "Club;Country\r\n!&Checked;Country\r\n";
    QTest::newRow("the last additional field unticked")
        << QStringList{"Score"} << QStringList{"Club+", "Country"}
        << AllStandard + "Club;Country\r\n!&Checked;Score;Club;\r\n";
    QTest::newRow("Cyrillic name as UTF-8")
        << QStringList{} << QStringList{"Страна+"}
        << AllStandard + QByteArray::fromHex("D0A1D182D180D0B0D0BDD0B0") + "\r\n!&Checked;" +
               QByteArray::fromHex("D0A1D182D180D0B0D0BDD0B0") + "\r\n";
    QTest::newRow("same name twice, blanks kept") << QStringList{} << QStringList{" Club ", " Club +"}
                                                  << AllStandard + " Club ; Club \r\n!&Checked; Club \r\n";
  }
  // The whole file, as "Start new event" and "Apply" make it.
  void dataFormatLines() {
    QFETCH(QStringList, standardTicked);
    QFETCH(QStringList, additional);
    QFETCH(QByteArray, fieldLines);
    const QString file = path("lines.zrb");
    QCOMPARE(startEventFile(file), std::nullopt);
    QCOMPARE(fileBytes(file), Header);
    const DataFormatWrite write = writeDataFormat(file, FileWrite::Append, standardFields(standardTicked),
                                                  additionalFields(additional));
    QCOMPARE(write.result, Result::Written);
    QCOMPARE(write.message, QString());
    QCOMPARE(fileBytes(file), Header + fieldLines);
  }

  // A name that holds the separator or ends the line cannot stand on the Fields line.
  void namesTheFieldsLineHolds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");
    QTest::newRow("plain") << "Club Name" << true;
    QTest::newRow("blanks and Cyrillic") << " Страна " << true;
    QTest::newRow(";") << "Club;Name" << false;
    QTest::newRow("LF") << "Club\nName" << false;
    QTest::newRow("CR") << "Club\rName" << false;
    QTest::newRow("CR LF") << "Club\r\nName" << false;
  }
  void namesTheFieldsLineHolds() {
    QFETCH(QString, name);
    QFETCH(bool, fits);
    QCOMPARE(fitsFieldsLine(name), fits);
  }

  void applyWithoutAdditionalFieldsWritesNothing() {
    const QString file = path("empty.zrb");
    QCOMPARE(startEventFile(file), std::nullopt);
    const DataFormatWrite write = writeDataFormat(file, FileWrite::Append, standardFields({"Course"}), {});
    QCOMPARE(write.result, Result::Nothing);
    QCOMPARE(fileBytes(file), Header);
  }

  void startReplacesAnOldFile() {
    const QString file = path("existing.zrb");
    QFile existing(file);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("!ZYQ Rumbel File 1.0\r\n!&Fields;old\r\n!&Checked;old\r\n");
    existing.close();
    QCOMPARE(startEventFile(file), std::nullopt);
    QCOMPARE(fileBytes(file), Header);
  }

  void fileThatCannotBeCreated() {
    const QString file = path("no such folder/event.zrb");
    const std::optional<QString> failure = startEventFile(file);
    QVERIFY(failure);
    QVERIFY2(failure->startsWith(QString("The event file \"%1\" cannot be written: ").arg(file)),
             qPrintable(*failure));
  }

  // The event file goes away (a folder takes its name) before "Apply": the operator is told and asked for
  // another file, which gets the whole event; when that one fails too, it is named in turn.
  void appendThatFails() {
    const QString lost = path("lost.zrb");
    QCOMPARE(startEventFile(lost), std::nullopt);
    QVERIFY(QFile::remove(lost));
    QVERIFY(QDir().mkdir(lost));
    const QList<DataField> standard = standardFields({"Start"});
    const QList<DataField> additional = additionalFields({"Club+"});

    DataFormatWrite write = writeDataFormat(lost, FileWrite::Append, standard, additional);
    QCOMPARE(write.result, Result::Failed);
    QVERIFY2(write.message.startsWith(QString("The event file \"%1\" cannot be written: ").arg(lost)),
             qPrintable(write.message));
    QVERIFY2(write.message.endsWith(".\nChoose another file for the event."), qPrintable(write.message));

    const QString unreachable = path("no such folder/x.zrb");
    write = writeDataFormat(unreachable, FileWrite::Create, standard, additional);
    QCOMPARE(write.result, Result::Failed);
    QVERIFY2(write.message.contains(unreachable), qPrintable(write.message));

    const QString saved = path("saved.zrb");
    write = writeDataFormat(saved, FileWrite::Create, standard, additional);
    QCOMPARE(write.result, Result::Written);
    QCOMPARE(fileBytes(saved), Header + AllStandard + "Club\r\n!&Checked;Start;Club\r\n");
  }

  // Once a text is painted in a column, the column is at least as wide as the text plus 4 pixels.
  void coursesColumnWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("widened");
    QTest::newRow("narrower: text plus 4") << 1 << 30 << 34;
    QTest::newRow("one pixel narrower") << 29 << 30 << 34;
    QTest::newRow("as wide as the text: kept") << 30 << 30 << 30;
    QTest::newRow("wider: kept") << 150 << 30 << 150;
    QTest::newRow("empty text") << 1 << 0 << 1;
  }
  void coursesColumnWidth() {
    QFETCH(int, width);
    QFETCH(int, textWidth);
    QFETCH(int, widened);
    QCOMPARE(::coursesColumnWidth(width, textWidth), widened);
  }
};

QTEST_GUILESS_MAIN(TestEvent)
#include "tst_event.moc"
