// Course files in IOF XML 3.0 and 2.0.3 read into courses: the codes in their order, the classes, the
// numbers and the metres, and every file that is refused with its reason and nothing imported.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "event/course_import.h"

namespace {
// A resource that does not open gives an empty array, not a failed check here: importsEachVersion
// then imports an empty copy and stops at its refusal comparison.
QByteArray resource(const QString& name) {
  QFile file(":/courses/" + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One line per course: name | classes | number | length | climb | start | controls | finish.
QStringList described(const std::vector<ImportedCourse>& courses) {
  QStringList lines;
  // An empty field still keeps its separators, so a course without a climb reads "3 |  | S1". Each
  // value is compared as text, and a missing number stays distinct from "0".
  for (const ImportedCourse& c : courses)
    lines << QStringList{c.name,  c.classes, c.number, c.length, c.climb, c.start, c.controls.join(' '),
                         c.finish}
                 .join(" | ");
  return lines;
}

// A 3.0 file of one course whose course controls are `controls`.
QByteArray iof3Course(const QByteArray& controls, const QByteArray& definitions = {}) {
  return "<?xml version=\"1.0\"?>\n<CourseData xmlns=\"http://www.orienteering.org/datastandard/3.0\" "
         "iofVersion=\"3.0\"><Event><Name>E</Name></Event><RaceCourseData>" +
         definitions + "<Course><Name>X</Name>" + controls + "</Course></RaceCourseData></CourseData>";
}

// `count` ordinary controls between a start and a finish. The limit of 121 does not count those
// two: with 121 the file is accepted, with 122 it is refused as having 122.
QByteArray iof3Controls(int count) {
  QByteArray controls = "<CourseControl type=\"Start\"><Control>S1</Control></CourseControl>";
  // The codes run from 31 to 230 and then repeat; 122 controls end at 152, all of them codes
  // without a problem of their own, so that only their number can be refused.
  for (int i = 0; i < count; ++i)
    controls += "<CourseControl><Control>" + QByteArray::number(31 + i % 200) + "</Control></CourseControl>";
  return controls + "<CourseControl type=\"Finish\"><Control>F1</Control></CourseControl>";
}

// The document type names an external DTD but declares nothing itself. Rows built on this expect a
// refusal about the controls, so such a line must not be a reason to refuse the file.
QByteArray iof2Course(const QByteArray& controls) {
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!DOCTYPE CourseData SYSTEM \"IOFdata.dtd\">\n"
         "<CourseData><Course><CourseName>Y</CourseName><CourseVariation><CourseVariationId>0"
         "</CourseVariationId><CourseLength>1000</CourseLength>" +
         controls + "</CourseVariation></Course></CourseData>";
}
}  // namespace

// QTest calls each slot ending in _data first and then runs the slot of the same name once per
// row. The folder `dir` lives as long as the test object, so files made by different rows share it
// and need names that do not clash.
class TestCourseImport : public QObject {
  Q_OBJECT

  QTemporaryDir dir;

 private slots:
  // Every column of each course: units' codes where the file gives them, several controls or units
  // listed in turn, crossing points and marked-route ends left out, the classes from the assignments
  // (by name, by family, by both), km and ft in metres, the position where a course has no id, and a
  // relay's variations one row each.
  void importsEachVersion_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("courses");
    // The third column is not a count of the codes behind it: "Long" has number 7 and six codes,
    // "Score" has number 2 and four. Codes such as A7 and 300, which unitCodeOf may turn down, are
    // still imported as text.
    QTest::newRow("3.0") << "iof3_courses.xml"
                         << QStringList{"Long | H21, D21 | 7 | 5600 | 175 | S1 | 31 132 34 35 133 134 | F1",
                                        "Score | Open | 2 | 3 |  | S1 | 35 A7 241 300 | F1",
                                        "Relay 1A | H Relay | 3 | 4100 | 90 | S1 | 31 34 | F1",
                                        "Relay 1B | H Relay, D Relay | 4 | 4150 | 95 | S1 | 35 31 | F1",
                                        "Sprint |  | 5 |  |  | S2 | 61 | F2"};
    // The 0 among the controls of the first course and the finish 240 show the same for this
    // version: a code that no unit carries neither refuses the file nor drops out of the list.
    QTest::newRow("2.0.3") << "iof2_courses.xml"
                           << QStringList{"Bjørn | H45, D45 | 12 | 6250 | 210 | S1 | 41 142 144 145 0 | 240",
                                          "Relay AB | 5 | 2 | 3900 |  | S1 | 41 43 | 240",
                                          "Relay BA | 5 | 2 | 3950 |  | S1 | 43 41 | 240",
                                          "Relay 3 | 5 | 2 | 3962 | 91 | S2 | 142 | F2"};
  }
  void importsEachVersion() {
    QFETCH(QString, file);
    QFETCH(QStringList, courses);
    // importCourses takes a path, so the resource is first copied to a real file in the test's
    // folder.
    const QString path = dir.filePath(file);
    QFile copy(path);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(resource(file));
    // Closing writes out what QFile still buffers; without it the import could meet a shorter
    // file.
    copy.close();
    const CourseImport import = importCourses(path);
    // The refusal is compared before the courses, so a failing import shows its reason instead of
    // just an empty list.
    QCOMPARE(import.refusal.english, QString());
    QCOMPARE(described(import.courses), courses);
  }

  void unitCodes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("unitCode");  // 0: no unit carries it
    // Both ends of the range are tried, 1 and 255 against 0 and 256, and the gaps near the top:
    // 240, 241 and 243 are out while 242 is in. A leading zero is accepted (031 is 31), but signs,
    // blanks, letters and digits other than ASCII are not, nor is a number too large for 32 bits.
    for (const auto& [code, unit] : std::initializer_list<std::pair<const char*, int>>{{"31", 31},
                                                                                       {"1", 1},
                                                                                       {"255", 255},
                                                                                       {"242", 242},
                                                                                       {"031", 31},
                                                                                       {"0", 0},
                                                                                       {"256", 0},
                                                                                       {"240", 0},
                                                                                       {"241", 0},
                                                                                       {"243", 0},
                                                                                       {"S1", 0},
                                                                                       {"", 0},
                                                                                       {"-5", 0},
                                                                                       {"+5", 0},
                                                                                       {" 31", 0},
                                                                                       {"3 1", 0},
                                                                                       {"99999999999", 0},
                                                                                       {"٣١", 0}})
      QTest::newRow(code) << code << unit;
  }
  void unitCodes() {
    QFETCH(QString, code);
    QFETCH(int, unitCode);
    // An empty result becomes 0, which lets one int column state both outcomes.
    QCOMPARE(unitCodeOf(code).value_or(0), unitCode);
  }

  // A file is read whole or not at all: the reason names the file, and no course comes of it.
  void refusedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");  // what follows "Courses not imported from FILE: "
    const QByteArray good = resource("iof3_courses.xml");
    // %1 takes the line, counted from 1, and %2 the parser's own words. The rows compare those to
    // the letter, in the wording of Qt's QXmlStreamReader, so a change of that wording fails them.
    const QString notWellFormed = "it is not well-formed XML (line %1: %2)";
    const QString entities = "its DTD declares entities, which are never read";
    QTest::newRow("truncated") << good.left(good.indexOf("<Name>Score</Name>"))
                               << notWellFormed.arg(good.left(good.indexOf("<Name>Score")).count('\n') + 1)
                                      .arg("Premature end of document.");
    QTest::newRow("empty") << QByteArray() << notWellFormed.arg(1).arg("Premature end of document.");
    QTest::newRow("no XML") << QByteArray("PK\x03\x04 zip")
                            << notWellFormed.arg(1).arg("Start tag expected.");
    // The first root element is complete and valid here, and the error comes only behind it.
    // Courses may be handed out only once the end of the document has been reached.
    QTest::newRow("text after the root") << iof3Course(iof3Controls(1)) + "<CourseData/>"
                                         << notWellFormed.arg(2).arg("Extra content at end of document.");
    // Namespace and version are those of an accepted file; the element's name alone decides.
    QTest::newRow("result list")
        << QByteArray(
               "<ResultList xmlns=\"http://www.orienteering.org/datastandard/3.0\" iofVersion=\"3.0\"/>")
        << "it is not course data (its first element is ResultList, not CourseData)";
    // The local name is CourseData, but its namespace is urn:x. The reason quotes the name with
    // its prefix, as it stands in the file.
    QTest::newRow("CourseData of another namespace")
        << QByteArray("<c:CourseData xmlns:c=\"urn:x\"><c:Course/></c:CourseData>")
        << "it is not course data (its first element is c:CourseData, not CourseData)";
    // A code of nothing but a blank counts as missing, and the good control before it does not
    // save the course.
    QTest::newRow("3.0: empty control") << iof3Course(
                                               "<CourseControl><Control>31</Control></CourseControl>"
                                               "<CourseControl><Control> </Control></CourseControl>")
                                        << "course \"X\" has a control without a code";
    QTest::newRow("3.0: course control naming no control")
        << iof3Course("<CourseControl><MapText>1</MapText></CourseControl>")
        << "course \"X\" has a control without a code";
    // The control has the id 31, yet its empty punching unit is refused; the id does not step in
    // for it.
    QTest::newRow("3.0: empty punching unit")
        << iof3Course("<CourseControl><Control>31</Control></CourseControl>",
                      "<Control><Id>31</Id><PunchingUnitId/></Control>")
        << "course \"X\" has a control without a code";
    QTest::newRow("2.0.3: empty control code")
        << iof2Course("<CourseControl><Sequence>1</Sequence><ControlCode></ControlCode></CourseControl>")
        << "course \"Y\" has a control without a code";
    QTest::newRow("3.0: 122 controls")
        << iof3Course(iof3Controls(122)) << "course \"X\" has 122 controls, more than 121";
    // The limit is on codes, not on controls: 61 controls with two units each give 61 × 2 = 122.
    // Repeated codes and equal sequence numbers are not merged.
    QByteArray controls;
    for (int i = 0; i < 61; ++i)
      controls +=
          "<CourseControl><Sequence>1</Sequence><Control><ControlCode>31</ControlCode><PunchingUnit>"
          "<UnitCode>31</UnitCode></PunchingUnit><PunchingUnit><UnitCode>131</UnitCode></PunchingUnit>"
          "</Control></CourseControl>";
    QTest::newRow("2.0.3: 61 controls of two units each")
        << iof2Course(controls) << "course \"Y\" has 122 controls, more than 121";
    QTest::newRow("entity declared")
        << QByteArray(
               "<?xml version=\"1.0\"?>\n<!DOCTYPE CourseData [ <!ENTITY c \"31\"> ]>\n"
               "<CourseData><Course><CourseName>&c;</CourseName></Course></CourseData>")
        << entities;
    // Expanded, a is 10 characters, b 6 × 10 = 60, c 7 × 60 = 420, and the root would hold 6 × 420
    // = 2520. The expected reason is the declaration, not the size.
    QTest::newRow("entities within entities")
        << QByteArray(
               "<!DOCTYPE CourseData [ <!ENTITY a \"aaaaaaaaaa\"> <!ENTITY b \"&a;&a;&a;&a;&a;&a;\">"
               " <!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;\"> ]><CourseData>&c;&c;&c;&c;&c;&c;</CourseData>")
        << entities;
    QTest::newRow("external entity")
        << QByteArray(
               "<!DOCTYPE CourseData SYSTEM \"IOFdata.dtd\" [ <!ENTITY p SYSTEM \"/etc/passwd\"> ]>"
               "<CourseData>&p;</CourseData>")
        << entities;
    // Nothing uses this entity and its text is empty: declaring it is enough for the refusal.
    QTest::newRow("parameter entity")
        << QByteArray("<!DOCTYPE CourseData [ <!ENTITY % p \"\"> ]><CourseData/>") << entities;
    // The file declares no entity itself, so here the reference is what gets refused, with a
    // reason of its own.
    QTest::newRow("entity of the external DTD")
        << QByteArray(
               "<!DOCTYPE CourseData SYSTEM \"IOFdata.dtd\"><CourseData><Course><CourseName>&c;"
               "</CourseName></Course></CourseData>")
        << "it refers to an entity, which is never read";
  }
  void refusedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // The second argument is only the name the reason quotes; no such file exists.
    const CourseImport import = parseCourseData(bytes, "courses.xml");
    QVERIFY(import.refused());
    QCOMPARE(import.refusal.english, "Courses not imported from courses.xml: " + reason);
    QCOMPARE(import.courses.size(), std::size_t(0));
  }

  // 121 controls fill the table's columns; the predefined character entities are no entity to refuse.
  void acceptedAtTheLimits() {
    CourseImport import = parseCourseData(iof3Course(iof3Controls(CourseMaxControls)), "c.xml");
    // This check must come before at(0), which throws when no course was imported.
    QCOMPARE(import.refusal.english, QString());
    QCOMPARE(import.courses.at(0).controls.size(), CourseMaxControls);
    import = parseCourseData(iof3Course("<CourseControl><Control>31</Control></CourseControl>")
                                 .replace("<Name>X</Name>", "<Name>A &amp; B &#x41;</Name>"),
                             "c.xml");
    // &amp; becomes & and &#x41; becomes A. The course has no id, so its number is its position,
    // 1; start and finish are empty, which is why the text ends in a separator.
    QCOMPARE(described(import.courses), QStringList{"A & B A |  | 1 |  |  |  | 31 | "});
  }

  // What the file is, checked before it is read.
  void refusedPaths_data() {
    QTest::addColumn<QString>("name");  // in the test's folder
    QTest::addColumn<qint64>("size");   // of a file of zeros made there; -1: none is made
    QTest::addColumn<QString>("reason");
    // The column is declared as qint64, and QTest takes only a value of exactly that type, hence
    // the cast.
    QTest::newRow("missing") << "missing.xml" << qint64(-1) << "there is no such file";
    QTest::newRow("folder") << "." << qint64(-1) << "it is not a regular file";
    QTest::newRow("over 20 MB") << "large.xml" << CourseFileMaxBytes + 1 << "it is larger than 20 MB";
    QTest::newRow("20 MB: read, and not XML")
        << "limit.xml" << CourseFileMaxBytes << "it is not well-formed XML (line 1: Start tag expected.)";
  }
  void refusedPaths() {
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    const QString path = dir.filePath(name);
    // The inner block closes the file before the import opens it.
    if (size >= 0) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));  // sparse where the system can
    }
    const CourseImport import = importCourses(path);
    // The reason shows the path with the system's own separators, so the expected text must
    // convert it as well.
    QCOMPARE(import.refusal.english,
             QString("Courses not imported from %1: %2").arg(QDir::toNativeSeparators(path), reason));
    QVERIFY(import.courses.empty());
    // The large files go at once, so they do not pile up in the folder until the test ends.
    if (size >= 0) QVERIFY(QFile::remove(path));
  }
};

QTEST_GUILESS_MAIN(TestCourseImport)
#include "tst_course_import.moc"
