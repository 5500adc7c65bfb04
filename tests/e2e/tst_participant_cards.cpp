// "Write" and "Format Card" end to end on the virtual reader's card: the cells written, the number field,
// the history, the refused numbers, the buttons while it runs and the outcome they show.

#include <QCheckBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "cards/card_cells.h"
#include "e2e/window_on_virtual_reader.h"
#include "forms/design_screen.h"
#include "widgets/colors.h"
#include "widgets/digits_edit.h"
#include "widgets/list_box.h"
#include "widgets/refused_mark.h"
#include "reader/reader_link.h"
#include "forms/outcome_sign.h"
#include "os/time_of_day.h"

namespace {
const QString Untouched = "A5A5A5A5";
const QString TimeCell = "00140509";  // the clock at 14:05:09
const QString Zero = "00000000";
const QString Marker = "05000000";

QStringList historyOf(const ListBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}
}  // namespace

class TestParticipantCards : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowOnVirtualReader> window;
  QStringList trace;
  std::function<void()> atFirstFrame;  // runs as the first frame goes to the reader

  TForm1& form() { return *window->form; }

  // The window on a card whose every cell holds Untouched, the clock standing at 14:05:09.
  void open(VirtualReader::Kind kind = VirtualReader::Kind::Ftdi) {
    ReaderPortOptions options;
    options.reader = virtualReaderKind(kind);
    options.trace = [this](const QString& line) {
      trace << line;
      if (trace.size() == 1 && atFirstFrame) atFirstFrame();
    };
    window = std::make_unique<WindowOnVirtualReader>(options);
    for (int cell = 0; cell < CardCellCount; ++cell) window->putCell(cell, Untouched);
    // The card takes its time from the clock's caption, which no tick changes here.
    form().Timer2.stop();
    form().Clock->setCaption("14:05:09");
    window->showHardwareSetup();
  }

  // Cells from..to (inclusive) all hold `value`.
  bool cellsHold(int from, int to, const QString& value) {
    for (int cell = from; cell <= to; ++cell) {
      if (window->cell(cell) != value) {
        qWarning("cell %02X holds %s", cell, qPrintable(window->cell(cell)));
        return false;
      }
    }
    return true;
  }

 private slots:
  // The time of day is not the clock's caption: a card must carry the caption.
  void initTestCase() {
    setTimeOfDaySource([] { return QTime(9, 59, 58); });
  }
  void cleanupTestCase() { setTimeOfDaySource({}); }
  void init() {
    trace.clear();
    atFirstFrame = {};
  }
  void cleanup() { window.reset(); }

  void writeNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("numberCell");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("increment");
    QTest::newRow("empty field writes 15") << ""
                                           << "0F000000"
                                           << "15"
                                           << "16" << true;
    QTest::newRow("without Increment the number stays") << "1234"
                                                        << "22060000"
                                                        << "1234"
                                                        << "1234" << false;
    QTest::newRow("007 writes 7") << "007"
                                  << "07000000"
                                  << "7"
                                  << "8" << true;
    QTest::newRow("0") << "0"
                       << "00000000"
                       << "0"
                       << "1" << true;
    QTest::newRow("1234") << "1234"
                          << "22060000"
                          << "1234"
                          << "1235" << true;
    QTest::newRow("8,000,000") << "8000000"
                               << "0000C800"
                               << "8000000"
                               << "8000001" << true;
    QTest::newRow("10,239,999, the highest") << "10239999"
                                             << "C7C7FF00"
                                             << "10239999"
                                             << "10240000" << true;
  }
  // Without "Clearing card": cells 01 to 06 only.
  void writeNumber() {
    QFETCH(QString, typed);
    QFETCH(QString, numberCell);
    QFETCH(QString, listed);
    QFETCH(QString, next);
    QFETCH(bool, increment);
    open();
    form().WriteNumberClear->setChecked(false);
    form().IncNumToWrite->setChecked(increment);
    form().WrNumHist->addItem("3");
    form().NumToWrite->setText(typed);
    QTest::mouseClick(form().NumberWrite, Qt::LeftButton);

    QCOMPARE(window->cell(0x00), Untouched);
    QCOMPARE(window->cell(0x01), TimeCell);
    QCOMPARE(window->cell(0x02), Zero);
    QCOMPARE(window->cell(0x03), numberCell);
    QCOMPARE(window->cell(0x04), Marker);
    QVERIFY(cellsHold(0x05, 0x06, Zero));
    QVERIFY(cellsHold(0x07, 0x7F, Untouched));
    QCOMPARE(window->responder().exchangeCount(), 12);
    QCOMPARE(window->beeps(), 1);
    QCOMPARE(historyOf(form().WrNumHist), (QStringList{"3", listed}));
    QCOMPARE(form().WrNumHist->currentRow(), 1);
    QCOMPARE(form().NumToWrite->text(), next);
    QCOMPARE(colorOf(form().NumberWrite), QColor(SuccessColor));
  }

  // The state at start: "Clearing card" and "Increment" ticked. The buttons stay disabled until the
  // operation ends, and look it: grey captions, no white.
  void clearingWriteOnHidReader() {
    open(VirtualReader::Kind::Hid);
    QCOMPARE(form().NumToWrite->text(), QString("1"));
    QList<bool> enabledMeanwhile;
    QList<bool> greyMeanwhile;
    const auto greyCaption = [](Panel* button) {
      const QImage shown = button->grab().toImage();
      bool grey = false;
      for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
          const QRgb pixel = shown.pixel(x, y);
          if (pixel == qRgb(255, 255, 255)) return false;
          grey = grey || pixel == DisabledCaptionColor;
        }
      }
      return grey;
    };
    QTimer::singleShot(0, this, [&] {
      enabledMeanwhile << form().NumberWrite->isEnabled() << form().FormatCard->isEnabled();
      greyMeanwhile << greyCaption(form().NumberWrite) << greyCaption(form().FormatCard);
    });
    QVERIFY(!greyCaption(form().NumberWrite));
    QTest::mouseClick(form().NumberWrite, Qt::LeftButton);
    QCOMPARE(enabledMeanwhile, (QList<bool>{false, false}));
    QCOMPARE(greyMeanwhile, (QList<bool>{true, true}));
    QVERIFY(form().NumberWrite->isEnabled() && form().FormatCard->isEnabled());
    QCOMPARE(window->cell(0x00), Untouched);
    QCOMPARE(window->cell(0x03), QString("01000000"));
    QVERIFY(cellsHold(0x05, 0x7F, Zero));
    QCOMPARE(window->beeps(), 1);
    QCOMPARE(historyOf(form().WrNumHist), QStringList{"1"});
    QCOMPARE(form().NumToWrite->text(), QString("2"));
    QTRY_COMPARE(colorOf(form().NumberWrite), QColor(ButtonColor));
  }

  void formatIgnoresNumberOptionsAndHistory_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("a number") << "1234";
    QTest::newRow("a number too long to write") << "99999999999";
  }
  void formatIgnoresNumberOptionsAndHistory() {
    QFETCH(QString, typed);
    open();
    form().WriteNumberClear->setChecked(false);
    form().IncNumToWrite->setChecked(true);
    form().WrNumHist->addItem("3");
    form().NumToWrite->setText(typed);
    QTest::mouseClick(form().FormatCard, Qt::LeftButton);

    QCOMPARE(window->cell(0x00), Untouched);
    QCOMPARE(window->cell(0x01), TimeCell);
    QVERIFY(cellsHold(0x02, 0x03, Zero));
    QCOMPARE(window->cell(0x04), Marker);
    QVERIFY(cellsHold(0x05, 0x7F, Zero));
    QCOMPARE(window->responder().exchangeCount(), 2 * 127);
    QCOMPARE(window->beeps(), 1);
    QCOMPARE(form().NumToWrite->text(), typed);
    QVERIFY(!isMarkedRefused(form().NumToWrite));
    QCOMPARE(historyOf(form().WrNumHist), QStringList{"3"});
    QCOMPARE(colorOf(form().FormatCard), QColor(SuccessColor));
  }

  void numberAboveTheHighestIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("10,240,000") << "10240000";
    QTest::newRow("too long for 32 bits") << "99999999999";
  }
  void numberAboveTheHighestIsRefused() {
    QFETCH(QString, typed);
    open();
    form().NumToWrite->setText(typed);
    QTest::mouseClick(form().NumberWrite, Qt::LeftButton);

    QVERIFY(isMarkedRefused(form().NumToWrite));
    QCOMPARE(trace, QStringList{});
    QCOMPARE(window->beeps(), 0);
    QVERIFY(cellsHold(0x00, 0x7F, Untouched));
    QCOMPARE(form().WrNumHist->count(), 0);
    QCOMPARE(form().NumToWrite->text(), typed);
    QCOMPARE(colorOf(form().NumberWrite), QColor(FailureColor));
    QVERIFY(form().NumberWrite->isEnabled() && form().FormatCard->isEnabled());

    form().NumToWrite->setText(typed.chopped(1));
    QVERIFY(!isMarkedRefused(form().NumToWrite));
  }

  // The number is read once, at the press: digits typed while the card is written neither reach the
  // card nor the history, and stay in the field for the next press.
  void numberTypedDuringTheWriteStaysForTheNext() {
    open();
    form().WriteNumberClear->setChecked(false);
    form().NumToWrite->setText("1");
    atFirstFrame = [this] { form().NumToWrite->setText("99999999999"); };
    QTest::mouseClick(form().NumberWrite, Qt::LeftButton);

    QCOMPARE(window->cell(0x03), QString("01000000"));
    QCOMPARE(window->beeps(), 1);
    QCOMPARE(historyOf(form().WrNumHist), QStringList{"1"});
    QCOMPARE(form().NumToWrite->text(), QString("99999999999"));
    QCOMPARE(colorOf(form().NumberWrite), QColor(SuccessColor));
  }

  // A number too wide for the field or the history is shown whole, at the largest size that fits; the
  // design size wherever it fits.
  void longNumbersAreShownWhole_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("smallerInField");
    QTest::newRow("four digits") << "1234" << false;
    QTest::newRow("five digits") << "12345" << true;
    QTest::newRow("six digits") << "123456" << true;
    QTest::newRow("the highest") << "10239999" << true;
  }
  void longNumbersAreShownWhole() {
    QFETCH(QString, number);
    QFETCH(bool, smallerInField);
    open();
    // `need` is the width the number takes in a font; it must fit `room` at the size shown, and, where
    // that is below the design size, not at one pixel more.
    const auto check = [](QFont shown, int designSize, int room, bool smaller, auto need) {
      QVERIFY2(need(QFontMetrics(shown)) <= room, qPrintable(QString::number(shown.pixelSize())));
      if (!smaller) {
        QCOMPARE(shown.pixelSize(), designSize);
        return;
      }
      QVERIFY(shown.pixelSize() < designSize);
      shown.setPixelSize(shown.pixelSize() + 1);
      QVERIFY(need(QFontMetrics(shown)) > room);
    };
    DigitsEdit* field = form().NumToWrite;
    field->setText(number);
    QCOMPARE(field->font().family(), QString("Arial Narrow"));
    QVERIFY(field->font().bold());
    // Right-aligned in the field: from the ink of the first digit to the end, within the frame (1 px
    // each side), the field's right margin (2 px), the cursor and the 4 px kept blank before the number.
    check(field->font(), 96, field->contentsRect().width() - 9, smallerInField,
          [&number](const QFontMetrics& m) {
            return m.horizontalAdvance(number) - qMax(0, m.leftBearing(number.front()));
          });

    // In the history, a list long enough for its scroll bar: the whole text within the item's margins
    // (3 px each side).
    ListBox* history = form().WrNumHist;
    for (int i = 0; i < 12; ++i) history->addItem(number);
    QCoreApplication::processEvents();
    QVERIFY(history->verticalScrollBar()->isVisible());
    const QFont shown = history->itemFont(11);
    QVERIFY(QFontMetrics(shown).horizontalAdvance(number) <= history->viewport()->width() - 6);
  }

  // A touch on a number field selects its number, so that the next digit replaces it.
  void touchSelectsTheNumber_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("unit number") << "UNedit";
    QTest::newRow("participant number") << "NumToWrite";
  }
  void touchSelectsTheNumber() {
    QFETCH(QString, field);
    open();
    auto* edit = form().findChild<DigitsEdit*>(field);
    edit->setText("31");
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QCOMPARE(edit->selectedText(), QString("31"));
    QTest::mouseMove(edit, edit->rect().topLeft() + QPoint(4, 4));
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(edit->text(), QString("5"));
  }

  // Another action holds the reader: nothing is sent and the press shows red.
  void refusedWhileTheReaderIsHeld() {
    open();
    {
      const ReaderSession other(*window->link);
      QTest::mouseClick(form().NumberWrite, Qt::LeftButton);
    }
    QCOMPARE(trace, QStringList{});
    QVERIFY(cellsHold(0x00, 0x7F, Untouched));
    QCOMPARE(form().WrNumHist->count(), 0);
    QCOMPARE(colorOf(form().NumberWrite), QColor(FailureColor));
    QVERIFY(form().NumberWrite->isEnabled() && form().FormatCard->isEnabled());
  }

  // Cell 01 written and read (exchanges 1, 2), cell 02 (3, 4); the card is gone for cell 03.
  void cardTakenAwayAfterCell02() {
    open();
    form().NumToWrite->setText("42");
    window->responder().removeCardBefore(5);
    QTest::mouseClick(form().NumberWrite, Qt::LeftButton);

    QCOMPARE(window->cell(0x01), TimeCell);
    QCOMPARE(window->cell(0x02), Zero);
    QVERIFY(cellsHold(0x03, 0x7F, Untouched));
    QCOMPARE(window->responder().exchangeCount(), 6);  // cell 03's write and read-back, both failing
    QCOMPARE(window->beeps(), 0);
    QCOMPARE(form().WrNumHist->count(), 0);
    QCOMPARE(form().NumToWrite->text(), QString("42"));
    QVERIFY(form().NumberWrite->isEnabled() && form().FormatCard->isEnabled());
    QVERIFY(!window->link->inUse());
    QCOMPARE(colorOf(form().NumberWrite), QColor(FailureColor));
    QTRY_COMPARE(colorOf(form().NumberWrite), QColor(ButtonColor));
  }
};

DESIGN_SCREEN_TEST_MAIN(TestParticipantCards)
#include "tst_participant_cards.moc"
