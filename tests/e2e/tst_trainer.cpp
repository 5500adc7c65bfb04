// The trainer beside the main window on the virtual reader: the whole start-tent cycle through both
// windows, a unit touched late, the keys, and the card view's marks.

#include <QLabel>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "cards/card_cells.h"
#include "e2e/window_on_virtual_reader.h"
#include "forms/countdown_window.h"
#include "forms/design_screen.h"
#include "widgets/digits_edit.h"
#include "widgets/string_grid.h"
#include "os/time_of_day.h"
#include "trainer/card_view.h"
#include "trainer/trainer_window.h"

namespace {
constexpr qint64 Hour = 3600 * 1000;
constexpr qint64 Minute = 60 * 1000;
constexpr qint64 Second = 1000;
}  // namespace

class TestTrainer : public QObject {
  Q_OBJECT

  qint64 now = 10 * Hour;  // this computer's time of day, in ms
  std::unique_ptr<WindowOnVirtualReader> window;
  std::unique_ptr<TrainerWindow> trainer;

  TForm1& form() { return *window->form; }

  // The clock ticks at `ms`: the main window's clock and countdown, and the trainer's view.
  void tickAt(qint64 ms) {
    now = ms;
    form().Timer2Timer();
    trainer->refresh();
  }

  // A station button pressed at `ms` (its card says ms + 4 s), the countdown run to its zero, the card
  // touched to unit `unit` at `late` after zero, the countdown ended.
  void setUnit(Panel* button, int unit, qint64 ms, qint64 late = 0) {
    tickAt(ms);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(form().Form2->isVisible());
    for (qint64 t = ms + Second; t <= ms + 4 * Second; t += Second) tickAt(t);
    QCOMPARE(form().Form2->Panel2->caption(), "0");
    now = ms + 4 * Second + late;
    trainer->touch(unit);
    tickAt(ms + 6 * Second + late);
    QVERIFY(!form().Form2->isVisible());
  }

  QLabel* label(const QString& name) { return trainer->findChild<QLabel*>(name); }

  void makeWindows(const ReaderPortOptions& options) {
    trainer.reset();
    window = std::make_unique<WindowOnVirtualReader>(options);
    trainer = std::make_unique<TrainerWindow>(window->reader(), [this] { return now; });
    form().Timer2.stop();
    window->showHardwareSetup();
  }

  static QString cellOf(const VirtualCard& card, int cell) {
    return QString::fromLatin1(VirtualCard::cellText(card.cells()[cell]));
  }

 private slots:
  void initTestCase() {
    setTimeOfDaySource([this] { return QTime::fromMSecsSinceStartOfDay(int(now)); });
    setMonotonicSource([this] { return now; });
  }
  void cleanupTestCase() {
    setTimeOfDaySource({});
    setMonotonicSource({});
  }
  void init() {
    now = 10 * Hour;
    makeWindows(WindowOnVirtualReader::on(VirtualReader::Kind::Hid));
  }
  void cleanup() {
    trainer.reset();
    window.reset();
  }

  // Program three units by service card, format the competitor card, punch it at the start, a control
  // and the finish, and read it back: Check lists the three in order with the units' times.
  void wholeCycle() {
    trainer->layServiceCard();
    form().UNedit->setText("31");
    setUnit(form().SAcont, 0, 10 * Hour);
    QCOMPARE(label("UnitCode1")->text(), "Control 31");
    QVERIFY(std::abs(trainer->unit(0).offsetMs()) < Second);
    setUnit(form().SAstart, 1, 10 * Hour + Minute);
    setUnit(form().SAfinish, 2, 10 * Hour + 2 * Minute);
    QCOMPARE(label("UnitCode2")->text(), "Start");
    QCOMPARE(label("UnitCode3")->text(), "Finish");

    trainer->layCompetitorCard();
    QTest::mouseClick(form().FormatCard, Qt::LeftButton);
    now = 10 * Hour + 30 * Minute;
    trainer->touch(1);
    now = 10 * Hour + 42 * Minute + 17 * Second;
    trainer->touch(0);
    now = 11 * Hour + 5 * Minute + 9 * Second;
    trainer->touch(2);
    QTest::mouseClick(form().CheckU, Qt::LeftButton);
    const StringGrid& grid = *form().CUgrid;
    const QStringList rows = {grid.cell(0, 1) + ' ' + grid.cell(1, 1), grid.cell(0, 2) + ' ' + grid.cell(1, 2),
                              grid.cell(0, 3) + ' ' + grid.cell(1, 3), grid.cell(0, 4)};
    QCOMPARE(rows, (QStringList{"   Start 10:30:00", "31 10:42:17", "   Finish 11:05:09", ""}));
    QCOMPARE(label("UnitPunches1")->text(), "1");
  }

  // Touched three seconds after zero, the unit runs three seconds behind: shown in red.
  void touchedLate() {
    trainer->layServiceCard();
    setUnit(form().SAcont, 0, 10 * Hour, 3 * Second);
    trainer->refresh();
    QCOMPARE(label("UnitOffset1")->text(), "\u22123.0 s");
    QVERIFY(label("UnitOffset1")->styleSheet().contains(QColor(200, 0, 0).name()));
  }

  // The keys work from the main window and the trainer alike; F12 hides and shows the trainer.
  void keysFromEitherWindow() {
    trainer->show();
    QTest::keyClick(form().windowHandle(), Qt::Key_F7);
    QCOMPARE(window->reader().cardOnReader(), &window->reader().competitorCard());
    QTest::keyClick(trainer->windowHandle(), Qt::Key_F8);
    QCOMPARE(window->reader().cardOnReader(), nullptr);
    QTest::keyClick(form().windowHandle(), Qt::Key_F6);
    QCOMPARE(window->reader().cardOnReader(), &window->reader().card());
    QTest::keyClick(form().windowHandle(), Qt::Key_F12);
    QVERIFY(!trainer->isVisible());
    QTest::keyClick(form().windowHandle(), Qt::Key_F12);
    QVERIFY(trainer->isVisible());
  }

  // A unit cannot reach a card lying on the reader: a touch pressed while a Format writes the card waits
  // for the Format's end, and then punches the formatted card.
  void touchDuringAnOperationWaitsForItsEnd() {
    trainer->layServiceCard();
    form().UNedit->setText("31");
    setUnit(form().SAcont, 0, 10 * Hour);
    VirtualCard& competitor = window->reader().competitorCard();
    competitor.write(4, {0x05, 0x00, 0x00, 0x00});
    trainer->layCompetitorCard();
    now = 10 * Hour + 30 * Minute;
    QTimer::singleShot(0, trainer.get(), [this] { trainer->touch(0); });  // runs within the Format
    QTest::mouseClick(form().FormatCard, Qt::LeftButton);
    QCOMPARE(colorOf(form().FormatCard), QColor(0, 160, 0));
    QTRY_COMPARE(cellOf(competitor, 4), QString("06000000"));
    QCOMPARE(cellOf(competitor, 6), QString("1F103000"));
    QCOMPARE(trainer->unit(0).punches(), 1);
  }

  // A card file another program holds is not touched, and the trainer says why.
  void touchOfACardFileAnotherProgramHolds() {
    QTemporaryDir dir;
    const QString path = dir.filePath("competitor.txt");
    ReaderPortOptions options = WindowOnVirtualReader::on(VirtualReader::Kind::Hid);
    options.card.competitorCardImagePath = path;
    makeWindows(options);
    trainer->layServiceCard();
    setUnit(form().SAcont, 0, 10 * Hour);
    VirtualCard& competitor = window->reader().competitorCard();
    competitor.write(4, {0x05, 0x00, 0x00, 0x00});
    competitor.setLockWait(std::chrono::milliseconds(0));
    trainer->layCompetitorCard();
    QLockFile otherProgram(path + ".lock");
    QVERIFY(otherProgram.tryLock());
    trainer->touch(0);
    QCOMPARE(label("TouchRefused")->text(), "card file " + path + " is in use by another program");
    QVERIFY(!label("TouchRefused")->isHidden());
    QCOMPARE(cellOf(competitor, 4), QString("05000000"));
    otherProgram.unlock();
    trainer->touch(0);
    QVERIFY(label("TouchRefused")->isHidden());
    QCOMPARE(cellOf(competitor, 4), QString("06000000"));
  }

  // The cells a press changed are marked, and only those; another card laid on the reader shows unmarked.
  void marksTheCellsALastOperationChanged() {
    trainer->layServiceCard();
    trainer->refresh();
    QTest::mouseClick(form().SAactON, Qt::LeftButton);
    trainer->refresh();
    for (int cell = 0; cell < CardCellCount; ++cell) QCOMPARE(trainer->cardView()->isMarked(cell), cell == 4);
    trainer->refresh();
    QVERIFY(trainer->cardView()->isMarked(4));  // marked until the next change
    window->reader().competitorCard().write(1, {0x11, 0x11, 0x11, 0x11});
    trainer->layCompetitorCard();
    for (int cell = 0; cell < CardCellCount; ++cell) QVERIFY(!trainer->cardView()->isMarked(cell));
  }
};

DESIGN_SCREEN_TEST_MAIN(TestTrainer)
#include "tst_trainer.moc"
