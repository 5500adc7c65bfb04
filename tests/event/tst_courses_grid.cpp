// The courses table filled from a course file: each course's texts in their columns, a refused file
// leaving the table as it was, and the codes no unit can carry painted red.

#include <QFile>
#include <QPainter>
#include <QTest>

#include "event/course_import.h"
#include "event/courses_table.h"
#include "forms/courses_grid.h"
#include "widgets/string_grid.h"

namespace {
// The bytes are parsed straight from the resource, without a file on disk. One that does not open
// gives a CourseImport without courses, which the callers notice by their row counts.
CourseImport imported(const QString& name) {
  QFile file(":/courses/" + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return parseCourseData(file.readAll(), name);
}

// Mind the order: this takes the row before the columns, while cell() takes the column first.
QStringList rowTexts(const StringGrid& grid, int row, QList<int> columns) {
  QStringList texts;
  for (int col : columns) texts << grid.cell(col, row);
  return texts;
}

// The pixels of cell (col, row) painted in red (or nearly: the edges of the glyphs are blended).
int redPixels(StringGrid& grid, int col, int row) {
  QImage image(200, 40, QImage::Format_RGB32);
  {
    QPainter canvas(&image);
    canvas.setBrush(Qt::white);
    canvas.setPen(Qt::black);
    // The image stands in for the cell's rectangle, so the cell need not be visible in the grid.
    // The block around the painter ends its work before the pixels are read.
    CoursesGridDrawCell(grid, canvas, col, row, image.rect());
  }
  int red = 0;
  // Pure red (255, 0, 0) counts. Black text fails on its red part and white ground on its green,
  // as does an edge blended half with white, about (255, 128, 128).
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (const QColor pixel = image.pixel(x, y);
          pixel.red() > 150 && pixel.green() < 60 && pixel.blue() < 60)
        ++red;
  return red;
}
}  // namespace

// `dataColumns` also takes the sixth and seventh control columns: the last code of "Long", which
// has six, and the blank one behind it.
class TestCoursesGrid : public QObject {
  Q_OBJECT

  const QList<int> dataColumns{CoursesTypeColumn,
                               CoursesClassColumn,
                               CoursesCourseColumn,
                               CoursesNumberColumn,
                               CoursesLengthColumn,
                               CoursesClimbColumn,
                               CoursesStartColumn,
                               CoursesFirstControlColumn,
                               CoursesFirstControlColumn + 5,
                               CoursesFirstControlColumn + 6,
                               CoursesFinishColumn};

 private slots:
  // One row per course, the codes from column "1" on; a second file replaces every row and cell.
  void importFillsOneRowPerCourse() {
    StringGrid grid(nullptr, CoursesColumnCount, 2, 1);
    fillCoursesHeadings(grid, {"ID", "Type"});
    QCOMPARE(showCourseImport(grid, imported("iof3_courses.xml")).english, QString());
    // The heading row plus five courses.
    QCOMPARE(grid.rowCount(), 6);
    QCOMPARE(rowTexts(grid, 1, dataColumns),
             (QStringList{"course", "H21, D21", "Long", "7", "5600", "175", "S1", "31", "134", "", "F1"}));
    QCOMPARE(rowTexts(grid, 5, dataColumns),
             (QStringList{"course", "", "Sprint", "5", "", "", "S2", "61", "", "", "F2"}));
    // The import leaves the headings alone.
    QCOMPARE(grid.cell(1, 0), QString("Type"));

    QCOMPARE(showCourseImport(grid, imported("iof2_courses.xml")).english, QString());
    QCOMPARE(grid.rowCount(), 5);
    // This course has five codes, so the sixth control column must be blank again where the first
    // file had put 134.
    QCOMPARE(rowTexts(grid, 1, dataColumns),
             (QStringList{"course", "H45, D45", "Bjørn", "12", "6250", "210", "S1", "41", "", "", "240"}));
    QCOMPARE(rowTexts(grid, 2, dataColumns),
             (QStringList{"course", "5", "Relay AB", "2", "3900", "", "S1", "41", "", "", "240"}));
    // With no courses one blank row stays below the headings: two rows, not one.
    fillCoursesGrid(grid, {});
    QCOMPARE(grid.rowCount(), 2);
    QCOMPARE(rowTexts(grid, 1, dataColumns), QStringList(dataColumns.size(), QString()));
  }

  void refusedImportKeepsTheGrid() {
    StringGrid grid(nullptr, CoursesColumnCount, 2, 1);
    QCOMPARE(showCourseImport(grid, imported("iof3_courses.xml")).english, QString());
    // The file breaks off inside a course, so the import carries a refusal and the five courses
    // shown before must stay.
    const CourseImport truncated = parseCourseData("<CourseData><Course>", "broken.xml");
    const Phrase refusal = showCourseImport(grid, truncated);
    QVERIFY2(refusal.english.startsWith("Courses not imported from broken.xml: "),
             qPrintable(refusal.english));
    QCOMPARE(grid.rowCount(), 6);
    QCOMPARE(grid.cell(CoursesCourseColumn, 1), QString("Long"));
  }

  // A control's code that no unit can carry is red; the start's and finish's codes and the headings are
  // not, whatever they hold.
  void codesNoUnitCarriesArePaintedRed_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("red");
    // Row 2 is "Score" with the codes 35, A7, 241 and 300, so the columns first + 1 to first + 3
    // hold the three that no unit carries.
    const int first = CoursesFirstControlColumn;
    QTest::newRow("31") << first << 1 << false;
    QTest::newRow("A7") << first + 1 << 2 << true;
    QTest::newRow("241") << first + 2 << 2 << true;
    QTest::newRow("300") << first + 3 << 2 << true;
    // S1 is no unit's code either; it stays black because of its column.
    QTest::newRow("start S1") << int(CoursesStartColumn) << 1 << false;
    QTest::newRow("finish F1") << int(CoursesFinishColumn) << 1 << false;
    QTest::newRow("course name") << int(CoursesCourseColumn) << 1 << false;
    QTest::newRow("heading 1") << first << 0 << false;
  }
  void codesNoUnitCarriesArePaintedRed() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(bool, red);
    StringGrid grid(nullptr, CoursesColumnCount, 2, 1);
    // The control columns are headed 1 to 121, which gives the heading row a text to paint.
    QStringList headings(CoursesColumnCount, QString());
    for (int i = 0; i < CourseMaxControls; ++i)
      headings[CoursesFirstControlColumn + i] = QString::number(i + 1);
    fillCoursesHeadings(grid, headings);
    QCOMPARE(showCourseImport(grid, imported("iof3_courses.xml")).english, QString());
    // An empty cell has no red pixels and would pass the rows that expect none without testing
    // anything.
    QVERIFY(!grid.cell(col, row).isEmpty());
    // Only whether there is red counts, as the number of pixels depends on the font.
    QCOMPARE(redPixels(grid, col, row) > 0, red);
  }
};

// Painting text needs a GUI application and its fonts, so the main function without one would not
// do here.
QTEST_MAIN(TestCoursesGrid)
#include "tst_courses_grid.moc"
