// The units board and the course import in the main window, with the trainer on the virtual reader: the
// routine before a start (units set, a check card punched at them and checked) read off the board in
// its colours; a course file imported through either button into the courses page's grid, a broken one
// refused with its reason; the board saved as CSV with one touch.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "board/board_csv.h"
#include "e2e/window_on_virtual_reader.h"
#include "forms/countdown_window.h"
#include "forms/units_board_view.h"
#include "journal/journal_writer.h"
#include "os/time_of_day.h"
#include "trainer/trainer_window.h"
#include "widgets/digits_edit.h"
#include "widgets/message_box.h"
#include "widgets/page_control.h"
#include "widgets/string_grid.h"

namespace {
constexpr qint64 Hour = 3600 * 1000;
constexpr qint64 Minute = 60 * 1000;
constexpr qint64 Second = 1000;

// The courses grid's columns: the course's name, its start, its first control, its finish.
constexpr int CourseColumn = 3;
constexpr int StartColumn = 7;
constexpr int FirstControlColumn = 8;
constexpr int FinishColumn = 129;

// A course file in IOF XML 3.0 of three courses; the second one's control 36 is punched at unit 136.
QByteArray threeCourses() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<CourseData xmlns=\"http://www.orienteering.org/datastandard/3.0\" iofVersion=\"3.0\">"
         "<Event><Name>Spring Cup</Name></Event><RaceCourseData>"
         "<Control type=\"Start\"><Id>S1</Id></Control><Control><Id>36</Id><PunchingUnitId>136</PunchingUnitId>"
         "</Control><Control type=\"Finish\"><Id>F1</Id></Control>"
         "<Course><Name>Long</Name><CourseControl type=\"Start\"><Control>S1</Control></CourseControl>"
         "<CourseControl><Control>31</Control></CourseControl><CourseControl><Control>32</Control></CourseControl>"
         "<CourseControl><Control>33</Control></CourseControl>"
         "<CourseControl type=\"Finish\"><Control>F1</Control></CourseControl></Course>"
         "<Course><Name>Short</Name><CourseControl type=\"Start\"><Control>S1</Control></CourseControl>"
         "<CourseControl><Control>36</Control></CourseControl><CourseControl><Control>31</Control></CourseControl>"
         "<CourseControl type=\"Finish\"><Control>F1</Control></CourseControl></Course>"
         "<Course><Name>Yellow</Name><CourseControl type=\"Start\"><Control>S1</Control></CourseControl>"
         "<CourseControl><Control>34</Control></CourseControl>"
         "<CourseControl type=\"Finish\"><Control>F1</Control></CourseControl></Course>"
         "</RaceCourseData></CourseData>\n";
}

bool putFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}
}  // namespace

class TestUnitsBoard : public QObject {
  Q_OBJECT

  qint64 now = 10 * Hour;  // this computer's time of day, in ms
  QTemporaryDir dir;
  std::unique_ptr<WindowOnVirtualReader> window;
  std::unique_ptr<JournalWriter> journal;
  std::unique_ptr<TrainerWindow> trainer;
  QStringList messages;

  TForm1& form() { return *window->form; }
  QString courseFile() const { return dir.filePath("courses.xml"); }

  void tickAt(qint64 ms) {
    now = ms;
    QVERIFY(QMetaObject::invokeMethod(&form().Timer2, "timeout"));
    trainer->refresh();
  }

  // Control `code` set by service card at `ms` (its card says ms + 4 s) and touched to trainer unit
  // `unit` at the countdown's zero.
  void setUnit(int code, int unit, qint64 ms) {
    form().UNedit->setText(QString::number(code));
    tickAt(ms);
    QTest::mouseClick(form().SAcont, Qt::LeftButton);
    for (qint64 t = ms + Second; t <= ms + 4 * Second; t += Second) tickAt(t);
    trainer->touch(unit);
    tickAt(ms + 6 * Second);
    QVERIFY(!form().Form2->isVisible());
  }

  // The board page shown, once its journal has been read.
  void showBoard() {
    journal->waitForQueued();
    QCoreApplication::processEvents();
    form().ShowPage(form().WelcomePage);
    QSignalSpy shown(form().findChild<UnitsBoardView*>(), &UnitsBoardView::boardShown);
    QTest::mouseClick(form().UnitsGo, Qt::LeftButton);
    QVERIFY(shown.wait());
    QCOMPARE(form().PageControl1->activePage(), form().UnitsPage);
  }

  // The board's rows as "code verdict" and the colour each verdict is painted in.
  QStringList rows() {
    const StringGrid& grid = *form().UnitsGrid;
    QStringList found;
    for (int row = 1; row < grid.rowCount(); ++row) found << grid.cell(0, row) + ' ' + grid.cell(3, row);
    return found;
  }
  // The colour of the verdict cell of `row`: its background (green, amber, red) or, on white, its words'
  // darkest pixel (grey).
  QColor verdictColourOf(int row) {
    StringGrid& grid = *form().UnitsGrid;
    const QImage image = grid.viewport()->grab().toImage();
    const QRect cell = grid.cellRect(3, row) & image.rect();
    const QColor background = image.pixelColor(cell.right() - 2, cell.center().y());
    if (background != Qt::white) return background;
    QColor darkest = Qt::white;
    for (int x = cell.left(); x < cell.right(); ++x)
      for (int y = cell.top(); y < cell.bottom(); ++y)
        if (qGray(image.pixel(x, y)) < qGray(darkest.rgb())) darkest = image.pixelColor(x, y);
    return darkest;
  }

 private slots:
  void initTestCase() {
    QVERIFY(putFile(courseFile(), threeCourses()));
    setTimeOfDaySource([this] { return QTime::fromMSecsSinceStartOfDay(int(now)); });
    setDateTimeSource([this] { return QDateTime(QDate(2026, 5, 2), QTime::fromMSecsSinceStartOfDay(int(now))); });
    setMonotonicSource([this] { return now; });
    setMessageSinkForTests([this](const QString& text) { messages << text; });
  }
  void cleanupTestCase() {
    setTimeOfDaySource({});
    setDateTimeSource({});
    setMonotonicSource({});
    setMessageSinkForTests({});
  }
  void init() {
    now = 10 * Hour;
    messages.clear();
    const QString folder = dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                        QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    window = std::make_unique<WindowOnVirtualReader>(WindowOnVirtualReader::on(VirtualReader::Kind::Hid));
    journal = std::make_unique<JournalWriter>(folder);
    form().setJournal(
        journal.get(), folder, [ports = window->ports.get()](OpenedReader opened) { return ports->recordName(opened); },
        true);
    trainer = std::make_unique<TrainerWindow>(window->reader(), [this] { return now; }, &form().Timer2);
    form().Timer2.stop();
    window->showHardwareSetup();
  }
  void cleanup() {
    trainer.reset();
    journal.reset();
    window.reset();
  }

  // Units 31 and 32 set, a check card punched at 31 only and checked: 31 green, 32 amber, the rest of
  // the courses' codes grey. Unit 33, whose clock the trainer put 30 s ahead, punched and checked within
  // the 30 s: red "clock ahead".
  void boardAfterTheRoutine() {
    QCOMPARE(form().importCourseFile(courseFile()), Phrase());
    trainer->layServiceCard();
    setUnit(31, 0, 10 * Hour);
    setUnit(32, 1, 10 * Hour + Minute);
    setUnit(33, 2, 10 * Hour + 2 * Minute);
    QPushButton* offset = trainer->findChild<QPushButton*>("UnitOffset3");
    QTest::mouseClick(offset, Qt::LeftButton);
    QCOMPARE(offset->text(), "+30.0 s");

    trainer->layCompetitorCard();
    tickAt(10 * Hour + 10 * Minute);
    QTest::mouseClick(form().FormatCard, Qt::LeftButton);
    now = 10 * Hour + 11 * Minute;
    trainer->touch(0);
    now += 5 * Second;
    trainer->touch(2);
    now += 10 * Second;
    QTest::mouseClick(form().CheckU, Qt::LeftButton);

    showBoard();
    QCOMPARE(rows(), (QStringList{"Start not set", "31 ok", "32 set, not checked", "33 clock ahead", "34 not set",
                                  "136 not set", "Finish not set", "Clearing not set"}));
    QCOMPARE(form().UnitsGrid->cell(1, 2), "10:00:04");
    QCOMPARE(form().UnitsGrid->cell(2, 2), "10:11:00");
    QCOMPARE(form().UnitsGrid->cell(2, 4), "10:11:35");
    QCOMPARE(form().UnitsCount->text(), "set 3 of 8, checked 2 of 7, 1 red");
    QCOMPARE(verdictColourOf(2), QColor(0, 160, 0));
    QCOMPARE(verdictColourOf(3), QColor(0xFF, 0x8C, 0x00));
    QCOMPARE(verdictColourOf(4), QColor(200, 0, 0));
    QCOMPARE(verdictColourOf(5), QColor(0x80, 0x80, 0x80));
  }

  // Without courses the board shows the codes set or checked today and says that it has no courses; a
  // course file imported on the board's page shows at once.
  void withoutCoursesThenImported() {
    trainer->layServiceCard();
    setUnit(31, 0, 10 * Hour);
    showBoard();
    QCOMPARE(rows(), (QStringList{"Start not set", "31 set, not checked", "Finish not set", "Clearing not set"}));
    QCOMPARE(form().UnitsCount->text(), "set 1 of 4, checked 0 of 3, 0 red\nno courses imported: the board shows "
                                        "every code set or checked today");
    form().OpenDialog1.setNextAnswer(courseFile());
    QSignalSpy shown(form().findChild<UnitsBoardView*>(), &UnitsBoardView::boardShown);
    QTest::mouseClick(form().UnitsImport, Qt::LeftButton);
    QVERIFY(shown.wait());
    QCOMPARE(rows().size(), 8);
    QCOMPARE(form().UnitsCount->text(), "set 1 of 8, checked 0 of 7, 0 red");
  }

  // Either button imports into the courses page's grid: one row per course, its codes in their columns;
  // a broken file then leaves the grid and the board as they were, and the operator is told the file and
  // why.
  void importThroughEitherButton_data() {
    QTest::addColumn<bool>("onTheBoard");
    QTest::newRow("the board's Import courses") << true;
    QTest::newRow("the courses page's Import OCAD8") << false;
  }
  void importThroughEitherButton() {
    QFETCH(bool, onTheBoard);
    const QString broken = dir.filePath("broken.xml");
    QVERIFY(putFile(broken, threeCourses().left(400)));
    if (onTheBoard) {
      showBoard();
    } else {
      form().ShowPage(form().CoursesSetupPage);
    }
    Panel* import = onTheBoard ? form().UnitsImport : form().ImportCourses;
    form().OpenDialog1.setNextAnswer(courseFile());
    QTest::mouseClick(import, Qt::LeftButton);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    const StringGrid& grid = *form().CoursesGrid;
    const auto rowOf = [&grid](int row) {
      QStringList cells;
      for (int col : {CourseColumn, StartColumn, FirstControlColumn, FirstControlColumn + 1, FirstControlColumn + 2,
                      FirstControlColumn + 3, FinishColumn})
        cells << grid.cell(col, row);
      return cells.join('|');
    };
    const QStringList imported = {"Long|S1|31|32|33||F1", "Short|S1|136|31|||F1", "Yellow|S1|34||||F1"};
    QCOMPARE(grid.rowCount(), 4);
    QCOMPARE((QStringList{rowOf(1), rowOf(2), rowOf(3)}), imported);

    form().OpenDialog1.setNextAnswer(broken);
    QTest::mouseClick(import, Qt::LeftButton);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QDir::toNativeSeparators(broken)) && messages[0].contains("not well-formed"),
             qPrintable(messages[0]));
    QCOMPARE((QStringList{rowOf(1), rowOf(2), rowOf(3)}), imported);
    QCOMPARE(form().courses().size(), std::size_t(3));
  }

  // "Save to file" proposes units-YYYY-MM-DD.csv in its folder and writes the board there with one touch.
  void saveWithOneTouch() {
    QCOMPARE(form().importCourseFile(courseFile()), Phrase());
    trainer->layServiceCard();
    setUnit(31, 0, 10 * Hour);
    showBoard();
    SaveDialog& dialog = form().SaveDialog4;
    QCOMPARE(QFileInfo(dialog.proposedFileName()).fileName(), "units-2026-05-02.csv");
    const QString target = dir.filePath("units-2026-05-02.csv");
    dialog.setNextAnswer(target);  // the touch on Save with the proposed name
    QTest::mouseClick(form().UnitsSave, Qt::LeftButton);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    const QByteArray saved = contents(target);
    QCOMPARE(saved, boardCsv(form().findChild<UnitsBoardView*>()->board()));
    QVERIFY2(saved.contains("\r\n31,10:00:04,,\"set, not checked\",amber\r\n"), saved.constData());
  }
};

QTEST_MAIN(TestUnitsBoard)
#include "tst_units_board.moc"
