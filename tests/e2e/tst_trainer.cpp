// The trainer beside the main window on the virtual reader: the whole start-tent cycle through both
// windows, a unit touched late, the units' clocks stepping with the main window's, the keys, a card laid
// or taken away during an operation, the card view's headings, spacing and marks, and the trainer
// dragged and placed over the main window.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "cards/card_cells.h"
#include "e2e/window_on_virtual_reader.h"
#include "forms/countdown_window.h"
#include "forms/design_screen.h"
#include "forms/reader_status_line.h"
#include "widgets/digits_edit.h"
#include "widgets/string_grid.h"
#include "os/time_of_day.h"
#include "widgets/page_control.h"
#include "widgets/panel.h"
#include "trainer/card_view.h"
#include "trainer/trainer_window.h"

Q_DECLARE_METATYPE(VirtualReader::Kind)

namespace {
constexpr qint64 Hour = 3600 * 1000;
constexpr qint64 Minute = 60 * 1000;
constexpr qint64 Second = 1000;

// A card image of 128 cells, each `value`.
QByteArray imageOf(const char* value) {
  QByteArray image;
  for (int cell = 0; cell < VirtualCard::CellCount; ++cell) image += QByteArray(value) + '\n';
  return image;
}

// The cells of `card` from `first` to `last`, as "CC VVVVVVVV".
QStringList cellsOf(const VirtualCard& card, int first, int last) {
  QStringList cells;
  for (int cell = first; cell <= last; ++cell)
    cells << QStringLiteral("%1 %2")
                 .arg(cell, 2, 16, QLatin1Char('0'))
                 .arg(QString::fromLatin1(VirtualCard::cellText(card.cells()[cell])))
                 .toUpper();
  return cells;
}

// What a Format at 10:00:00 writes into cells `first` to `last`, as cellsOf() gives them.
QStringList formattedCells(int first, int last) {
  QStringList cells;
  for (int cell = first; cell <= last; ++cell)
    cells << QStringLiteral("%1 %2")
                 .arg(cell, 2, 16, QLatin1Char('0'))
                 .arg(cell == 1 ? "00100000" : cell == 4 ? "05000000" : "00000000")
                 .toUpper();
  return cells;
}

// `cells` with every value replaced by `value`.
QStringList filled(QStringList cells, const char* value) {
  for (QString& cell : cells) cell = cell.left(3) + value;
  return cells;
}
}  // namespace

class TestTrainer : public QObject {
  Q_OBJECT

  qint64 now = 10 * Hour;  // this computer's time of day, in ms
  std::unique_ptr<WindowOnVirtualReader> window;
  std::unique_ptr<TrainerWindow> trainer;

  TForm1& form() { return *window->form; }

  // The clock ticks at `ms`: Timer2 times out, which steps the main window's clock and countdown and
  // the units' clocks; then the trainer looks at the rest.
  void tickAt(qint64 ms) {
    now = ms;
    QVERIFY(QMetaObject::invokeMethod(&form().Timer2, "timeout"));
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
  QPushButton* offset(int unit) { return trainer->findChild<QPushButton*>("UnitOffset" + QString::number(unit + 1)); }

  void makeWindows(const ReaderPortOptions& options) {
    trainer.reset();
    window = std::make_unique<WindowOnVirtualReader>(options);
    trainer = std::make_unique<TrainerWindow>(window->reader(), [this] { return now; }, &form().Timer2);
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
    QCOMPARE(offset(0)->text(), "\u22123.0 s");
    QVERIFY(offset(0)->styleSheet().contains(QColor(200, 0, 0).name()));
  }

  // A touch on a unit's offset puts its clock 30 s ahead, the next 30 s behind, the next back to the
  // card's time: its clock, its offset and the punch it writes follow; a new setting takes the card's time
  // again.
  void clockPutOff() {
    trainer->layServiceCard();
    setUnit(form().SAcont, 0, 10 * Hour);
    QPushButton* shift = offset(0);
    QCOMPARE(shift->text(), "+0.0 s");
    const QStringList expected[] = {{"+30.0 s", "10:00:36"}, {"\u221230.0 s", "09:59:36"}, {"+0.0 s", "10:00:06"}};
    for (const QStringList& step : expected) {
      QTest::mouseClick(shift, Qt::LeftButton);
      QCOMPARE(shift->text(), step[0]);
      QCOMPARE(label("UnitClock1")->text(), step[1]);
    }
    QVERIFY(shift->styleSheet().contains(QColor(0, 140, 0).name()));
    QTest::mouseClick(shift, Qt::LeftButton);
    QVERIFY(shift->styleSheet().contains(QColor(200, 0, 0).name()));
    trainer->layCompetitorCard();
    QTest::mouseClick(form().FormatCard, Qt::LeftButton);
    trainer->touch(0);
    QCOMPARE(cellOf(window->reader().competitorCard(), 6), "1F100036");
    trainer->layServiceCard();
    setUnit(form().SAcont, 0, 10 * Hour + Minute);
    QCOMPARE(shift->text(), "+0.0 s");
    QCOMPARE(label("UnitClock1")->text(), "10:01:06");
  }

  // The units' clocks step when the main window's clock does, each showing the main window's second, or
  // as many seconds off as the unit was set late: a touch a fraction of a second after the countdown's
  // zero is in time. The trainer's own looks between two ticks leave the clocks as they are.
  void unitClocksStepWithTheMainWindowsClock_data() {
    QTest::addColumn<qint64>("late");  // the touch after the countdown's zero
    QTest::addColumn<int>("secondsOff");
    QTest::newRow("at zero") << qint64(0) << 0;
    QTest::newRow("0.3 s late") << 300 * qint64(1) << 0;
    QTest::newRow("3.2 s late") << 3200 * qint64(1) << -3;
  }
  void unitClocksStepWithTheMainWindowsClock() {
    QFETCH(qint64, late);
    QFETCH(int, secondsOff);
    trainer->layServiceCard();
    setUnit(form().SAcont, 0, 10 * Hour, late);
    const auto shown = [](int second) { return QTime(10, 5, 0).addSecs(second).toString("HH:mm:ss"); };
    for (int second = 0; second < 3; ++second) {
      // Timer2 times out 20 ms into the second; the trainer looks again until 20 ms into the next.
      tickAt(10 * Hour + 5 * Minute + second * Second + 20);
      QCOMPARE(form().Clock->caption(), shown(second));
      for (const qint64 look : {220, 620, 999, 1005, 1019}) {
        now = 10 * Hour + 5 * Minute + second * Second + look;
        trainer->refresh();
        QCOMPARE(label("UnitClock1")->text(), shown(second + secondsOff));
      }
    }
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

  // A card laid on the reader or taken away during an operation meets the operation's next exchange, as
  // on a real reader: a Format with the competitor card laid (F7) or the card taken away (F8) after a
  // cell's write or after its read-back goes on with the cells that follow on the other card, or fails
  // there for no card, and its outcome says what the reader answered. The key is pressed once the
  // exchange has been answered, mid-way through the Format as an operator's press meets a slow reader.
  void cardChangedDuringAnOperation_data() {
    QTest::addColumn<VirtualReader::Kind>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("afterExchange");      // the Format writes cell c as 2c - 1, reads it back as 2c
    QTest::addColumn<int>("lastOnService");      // the last cell the Format wrote on the service card
    QTest::addColumn<int>("firstOnCompetitor");  // the first it wrote on the competitor card; 0: none
    QTest::addColumn<QString>("outcome");        // the status line's reason; empty for success
    const QString noCard = "Format: the reader finds no card at cell %1 \u2014 is the card on the reader? %2";
    for (const auto kind : {VirtualReader::Kind::Hid, VirtualReader::Kind::Ftdi}) {
      const char* name = kind == VirtualReader::Kind::Hid ? "hid" : "ftdi";
      QTest::addRow("%s: F7 between two cells", name)
          << kind << int(Qt::Key_F7) << 20 << 0x0A << 0x0B << QString();
      QTest::addRow("%s: F7 between a write and its read-back", name)
          << kind << int(Qt::Key_F7) << 19 << 0x0A << 0
          << "Format: cell 0A reads back 11111111, written 00000000. Cells 01\u201309 rewritten.";
      QTest::addRow("%s: F8 between two cells", name)
          << kind << int(Qt::Key_F8) << 20 << 0x0A << 0 << noCard.arg("0B", "Cells 01\u20130A rewritten.");
      QTest::addRow("%s: F8 between a write and its read-back", name)
          << kind << int(Qt::Key_F8) << 19 << 0x0A << 0 << noCard.arg("0A", "Cells 01\u201309 rewritten.");
    }
  }
  void cardChangedDuringAnOperation() {
    QFETCH(VirtualReader::Kind, kind);
    QFETCH(int, key);
    QFETCH(int, afterExchange);
    QFETCH(int, lastOnService);
    QFETCH(int, firstOnCompetitor);
    QFETCH(QString, outcome);
    QTemporaryDir dir;
    ReaderPortOptions options = WindowOnVirtualReader::on(kind);
    options.card.cardImagePath = dir.filePath("service.txt");
    options.card.competitorCardImagePath = dir.filePath("competitor.txt");
    for (const auto& [path, value] : {std::pair{options.card.cardImagePath, "22222222"},
                                      std::pair{options.card.competitorCardImagePath, "11111111"}}) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(imageOf(value)) > 0);
    }
    makeWindows(options);
    trainer->layServiceCard();
    tickAt(10 * Hour);
    QTimer press;
    press.setInterval(0);
    connect(&press, &QTimer::timeout, this, [&] {
      if (window->responder().exchangeCount() < afterExchange) return;
      press.stop();
      QTest::keyClick(form().windowHandle(), Qt::Key(key));
    });
    press.start();
    QTest::mouseClick(form().FormatCard, Qt::LeftButton);
    QVERIFY(!press.isActive());

    const VirtualCard& service = window->reader().card();
    const VirtualCard& competitor = window->reader().competitorCard();
    QCOMPARE(cellsOf(service, 0, lastOnService), QStringList{"00 22222222"} + formattedCells(1, lastOnService));
    QCOMPARE(cellsOf(service, lastOnService + 1, 0x7F), filled(formattedCells(lastOnService + 1, 0x7F), "22222222"));
    const int competitorFormattedFrom = firstOnCompetitor ? firstOnCompetitor : 0x80;
    QCOMPARE(cellsOf(competitor, 0, competitorFormattedFrom - 1),
             filled(formattedCells(0, competitorFormattedFrom - 1), "11111111"));
    QCOMPARE(cellsOf(competitor, competitorFormattedFrom, 0x7F), formattedCells(competitorFormattedFrom, 0x7F));
    QCOMPARE(colorOf(form().FormatCard), outcome.isEmpty() ? QColor(0, 160, 0) : QColor(200, 0, 0));
    if (!outcome.isEmpty()) QCOMPARE(form().StatusLine->toolTip(), outcome);
    QCOMPARE(window->reader().cardOnReader(), key == Qt::Key_F7 ? &competitor : nullptr);
    // The operation has let both card files go.
    QLockFile serviceLock(options.card.cardImagePath + ".lock");
    QLockFile competitorLock(options.card.competitorCardImagePath + ".lock");
    QVERIFY(serviceLock.tryLock(0) && competitorLock.tryLock(0));
  }

  // A card file another program holds is not touched, and the trainer says why.
  // The reason wraps within the trainer, which keeps its width, however long the file's name.
  void touchOfACardFileAnotherProgramHolds() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("the-cards-of-the-rehearsal-of-the-start-team-on-the-last-Saturday-of-May");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/competitor.txt";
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
    trainer->show();
    QVERIFY(QTest::qWaitForWindowExposed(trainer.get()));
    const int width = trainer->width();
    trainer->touch(0);
    QCOMPARE(label("TrainerRefused")->text(), "card file " + path + " is in use by another program");
    QVERIFY(!label("TrainerRefused")->isHidden());
    QCoreApplication::processEvents();  // the layout takes the reason in
    QCOMPARE(trainer->width(), width);
    QCOMPARE(cellOf(competitor, 4), QString("05000000"));
    otherProgram.unlock();
    trainer->touch(0);
    QVERIFY(label("TrainerRefused")->isHidden());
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

  // The cells stand under hexadecimal headings: the row's first cell at the left, the place in the row
  // above, so that the number of the cell a value is in is read off the headings.
  void cellsAreNumberedInHexadecimal_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("headings");  // the row's, then the column's, of the one cell showing it
    QTest::newRow("00") << 0x00 << "00 0";
    QTest::newRow("07") << 0x07 << "00 7";
    QTest::newRow("08") << 0x08 << "08 0";
    QTest::newRow("2B") << 0x2B << "28 3";
    QTest::newRow("7F") << 0x7F << "78 7";
  }
  void cellsAreNumberedInHexadecimal() {
    QFETCH(int, cell);
    window->reader().card().write(cell, {0xCA, 0xFE, 0x00, std::uint8_t(cell)});
    trainer->layServiceCard();
    const StringGrid& grid = *trainer->cardView()->grid();
    const QString value = QString("CAFE00%1").arg(cell, 2, 16, QLatin1Char('0')).toUpper();
    QStringList found;
    for (int row = 1; row < grid.rowCount(); ++row)
      for (int col = 1; col < grid.colCount(); ++col)
        if (grid.cell(col, row) == value) found << grid.cell(0, row) + ' ' + grid.cell(col, 0);
    QTEST(found.join(','), "headings");
  }

  // The digits keep clear of the grid lines: next to every line, inside every cell, two pixels of the
  // cell's own colour, whichever digits stand first and last.
  void digitsKeepOffTheGridLines() {
    constexpr int Clear = 2;
    VirtualCard& card = window->reader().card();
    for (int cell = 0; cell < VirtualCard::CellCount; ++cell) {
      VirtualCard::Cell value;
      for (int byte = 0; byte < 4; ++byte)
        value[byte] = std::uint8_t(((cell + 2 * byte) % 16) << 4 | (cell + 2 * byte + 1) % 16);
      card.write(cell, value);
    }
    trainer->layServiceCard();
    const StringGrid& grid = *trainer->cardView()->grid();
    const QImage image = grid.viewport()->grab().toImage();
    QStringList touching;
    for (int row = 1; row < grid.rowCount(); ++row) {
      for (int col = 1; col < grid.colCount(); ++col) {
        const QRect rect = grid.cellRect(col, row);
        const QRgb background = image.pixel(rect.topLeft());
        for (int y = rect.top(); y <= rect.bottom(); ++y)
          for (int d = 0; d < Clear; ++d)
            if (image.pixel(rect.left() + d, y) != background || image.pixel(rect.right() - d, y) != background)
              touching << grid.cell(col, row);
      }
    }
    touching.removeDuplicates();
    QCOMPARE(touching, QStringList());
  }

  // The trainer follows a finger pressed on its bar or on any part that is not a button, and keeps its
  // bar on the screen; a press on a button moves nothing.
  void draggedByItsBarOrBody_data() {
    QTest::addColumn<QString>("pressedOn");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QPoint>("movedBy");
    QTest::newRow("bar") << "TrainerHandle" << QPoint(-150, -60) << QPoint(-150, -60);
    QTest::newRow("what lies on the reader, in the bar") << "CardOnReader" << QPoint(40, 30) << QPoint(40, 30);
    QTest::newRow("the cells") << "TrainerCardCells" << QPoint(-20, -80) << QPoint(-20, -80);
    QTest::newRow("a unit's clock") << "UnitClock3" << QPoint(100, 0) << QPoint(100, 0);
    QTest::newRow("far up and left: the bar stays on the screen")
        << "TrainerHandle" << QPoint(-900, -300) << QPoint(-900, -300);
    QTest::newRow("far down and right") << "TrainerHandle" << QPoint(1100, 700) << QPoint(1100, 700);
    QTest::newRow("a Touch button") << "Touch2" << QPoint(-100, -50) << QPoint(0, 0);
  }
  void draggedByItsBarOrBody() {
    QFETCH(QString, pressedOn);
    QFETCH(QPoint, by);
    QFETCH(QPoint, movedBy);
    trainer->move(200, 100);
    trainer->show();
    QVERIFY(QTest::qWaitForWindowExposed(trainer.get()));
    QWidget* target = trainer->findChild<QWidget*>(pressedOn);
    QVERIFY(target);
    QWindow* strip = trainer->windowHandle();
    const QPoint start = target->mapTo(trainer.get(), target->rect().center());
    const QPoint pointer = strip->mapToGlobal(start);
    QTest::mousePress(strip, Qt::LeftButton, {}, start);
    QTest::mouseMove(strip, start + by);
    // Released where the pointer is now, over the trainer that has followed it.
    QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->mapFromGlobal(pointer + by));
    const QRect screen = trainer->screen()->geometry();
    const QPoint expected(std::clamp(200 + movedBy.x(), TrainerWindow::KeptOnScreen - trainer->width(),
                                     screen.right() + 1 - TrainerWindow::KeptOnScreen),
                          std::clamp(100 + movedBy.y(), 0,
                                     screen.bottom() + 1 - trainer->findChild<QWidget*>("TrainerHandle")->height()));
    QCOMPARE(trainer->pos(), expected);
  }

  // Over the main window that covers the 1024 x 600 panel, the trainer leaves its number pad, the status
  // line at the right of the title row and the Set Unit column in sight, and stays on the screen.
  void placedClearOfTheNumberPadAndStatusLine() {
    const QRect screen = form().screen()->geometry();
    QCOMPARE(screen.size(), QSize(1024, 600));
    QTRY_COMPARE(form().PageControl1->tabWidth(), 1009);  // re-laid out to the screen
    const QRect strip(trainer->placeOverMainWindow(screen), trainer->sizeHint());
    QVERIFY2(screen.contains(strip), qPrintable(QString("%1 %2").arg(strip.width()).arg(strip.height())));
    const auto global = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    for (const QWidget* clear : std::initializer_list<const QWidget*>{form().HWkeys, form().StatusLine, form().SUpanel})
      QVERIFY2(!strip.intersects(global(clear)), qPrintable(clear->objectName()));
  }
};

DESIGN_SCREEN_TEST_MAIN(TestTrainer)
#include "tst_trainer.moc"
