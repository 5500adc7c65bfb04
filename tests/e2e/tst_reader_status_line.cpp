// The status line in the hardware setup page's title bar, on the virtual reader: the reader status as
// found, when it is looked at, the reason a press went red (one row per reason, by reader fault), the
// progress of a long operation, and that the words fit the bar.

#include <QCheckBox>
#include <QTest>

#include "cards/card_cells.h"
#include "e2e/window_on_virtual_reader.h"
#include "forms/design_screen.h"
#include "forms/reader_status_line.h"
#include "widgets/digits_edit.h"
#include "widgets/page_control.h"
#include "forms/outcome_sign.h"
#include "os/time_of_day.h"

Q_DECLARE_METATYPE(ReaderStatus)

namespace {
const QString Untouched = QStringLiteral("5A5A5A5A");

ReaderStatus statusOf(ReaderStatus::State state, const QString& text, const QString& fix = {}) {
  return {state, {}, text, fix};
}
}  // namespace

class TestReaderStatusLine : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowOnVirtualReader> window;
  ReaderStatusLine* line = nullptr;
  QStringList frames;
  std::function<void(const QString&)> onFrame;  // runs as each frame goes to or comes from the reader

  // The line's 2-second tick.
  void tick() { QMetaObject::invokeMethod(line->findChild<QTimer*>(), "timeout"); }

  void open(const QStringList& faults = {}) {
    ReaderPortOptions options = WindowOnVirtualReader::on(VirtualReader::Kind::Hid);
    options.faults = *parseReaderFaults(faults, nullptr);
    options.trace = [this](const QString& frame) {
      frames << frame;
      if (onFrame) onFrame(frame);
    };
    window = std::make_unique<WindowOnVirtualReader>(options);
    for (int cell = 0; cell < CardCellCount; ++cell) window->putCell(cell, Untouched);
    window->form->Timer2.stop();
    window->form->Clock->setCaption("10:00:00");
    window->showHardwareSetup();
    line = window->form->StatusLine;
    // The line takes its place in the re-layout that follows the first showing.
    QTRY_VERIFY(line->width() > 300);
  }

  void press(Panel* button) { QTest::mouseClick(button, Qt::LeftButton); }

 private slots:
  void initTestCase() { setTimeOfDaySource([] { return QTime(10, 0, 0); }); }
  void cleanupTestCase() { setTimeOfDaySource({}); }
  void init() {
    frames.clear();
    onFrame = {};
  }
  void cleanup() { window.reset(); }

  // Each status as the operator reads it: whole, in at most two lines of at least 14 px inside the
  // title bar, right of the page's name, red when no press can work, the whole text in the tooltip.
  void showsTheStatusWholeInTheBar_data() {
    QTest::addColumn<ReaderStatus>("status");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("red");
    using State = ReaderStatus::State;
    QTest::newRow("virtual") << virtualReaderStatus() << "virtual reader" << false;
    QTest::newRow("HID usable") << statusOf(State::Usable, "HID reader") << "HID reader" << false;
    QTest::newRow("serial usable") << statusOf(State::Usable, "serial reader /dev/ttyUSB0")
                                   << "serial reader /dev/ttyUSB0" << false;
    QTest::newRow("none") << statusOf(State::NoReader, "No reader found",
                                      "plug the reader in (a HID reader 2047:0301 or an FTDI USB-serial reader)")
                          << "No reader found \u2014 plug the reader in (a HID reader 2047:0301 or an FTDI "
                             "USB-serial reader)"
                          << true;
    QTest::newRow("serial not allowed")
        << statusOf(State::NotAllowed, "serial reader /dev/ttyUSB0 found, but this user may not open it",
                    "sudo adduser volunteer dialout, then log out and in again")
        << "serial reader /dev/ttyUSB0 found, but this user may not open it \u2014 sudo adduser volunteer "
           "dialout, then log out and in again"
        << true;
    // Too long for two lines with its fix: the fix stays in the tooltip.
    QTest::newRow("HID not allowed")
        << statusOf(State::NotAllowed, "HID reader found, but this user may not open it",
                    "install the package's udev rule 60-zyq-rumbel.rules and plug the reader in again (a "
                    "kiosk user: sudo adduser volunteer plugdev); or run zyq-rumbel-card doctor for details")
        << "HID reader found, but this user may not open it" << true;
  }
  void showsTheStatusWholeInTheBar() {
    QFETCH(ReaderStatus, status);
    QFETCH(QString, shown);
    QFETCH(bool, red);
    open();
    window->form->setReaderStatusSource([status] { return status; });
    QCOMPARE(line->text(), shown);
    QVERIFY(line->toolTip().startsWith(status.text));
    QVERIFY(line->toolTip().endsWith(status.fix.isEmpty() ? status.text : status.fix));
    QCOMPARE(line->palette().color(QPalette::WindowText) == QColor(200, 0, 0), red);

    const QRect tab = window->form->PageControl1->tabRect(1);
    QVERIFY(tab.contains(line->geometry()));
    QVERIFY(line->isVisible());
    const QFontMetrics metrics(line->font());
    QVERIFY(line->font().pixelSize() >= ReaderStatusLine::SmallestTextHeight);
    const QRect needed = metrics.boundingRect(QRect(0, 0, line->width(), 1000), Qt::TextWordWrap, shown);
    QVERIFY2(needed.width() <= line->width() && needed.height() < 2 * metrics.lineSpacing() + metrics.height() / 2 && needed.height() <= line->height(),
             qPrintable(QString("%1 x %2").arg(needed.width()).arg(needed.height())));
    // Clear of the page's name.
    const int nameRight = tab.center().x() +
                          window->form->PageControl1->fontMetrics().horizontalAdvance("Hardware Setup") / 2;
    QVERIFY(line->x() > nameRight);
  }

  // The status is looked at every 2 s while the page is shown and nothing holds the reader, and right
  // after each operation; never while an operation holds the reader.
  void looksAtTheReaderOnlyWhenNothingHoldsIt() {
    open();
    int lookedAt = 0;
    bool lookedWhileHeld = false;
    window->form->setReaderStatusSource([&] {
      ++lookedAt;
      lookedWhileHeld = lookedWhileHeld || window->link->inUse();
      return virtualReaderStatus();
    });
    QCOMPARE(line->findChild<QTimer*>()->interval(), ReaderStatusLine::RefreshMs);
    lookedAt = 0;
    // Ticks of the timer during a format's pumps: the reader is held, so the status is not looked at.
    int ticks = 0;
    onFrame = [&](const QString&) {
      if (ticks++ % 20 == 0) tick();
    };
    press(window->form->FormatCard);
    QVERIFY(ticks > 200);
    QVERIFY(!lookedWhileHeld);
    QCOMPARE(lookedAt, 1);  // right after the format
    onFrame = {};
    tick();
    QCOMPARE(lookedAt, 2);
    // Not while another page is shown.
    window->form->ShowPage(window->form->WelcomePage);
    QVERIFY(!line->isVisible());
    tick();
    QCOMPARE(lookedAt, 2);
  }

  // One row per reason a press goes red, each with the cell where it stopped. The reason stays after
  // the red sign is gone and through refreshes, until the next press.
  void saysWhyAPressWentRed_data() {
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("reason");
    QTest::newRow("card gone during a format")
        << QStringList{"no-card@5"} << "FormatCard"
        << "Format: the reader finds no card at cell 03 \u2014 is the card on the reader? Cells 01\u201302 "
           "rewritten.";
    QTest::newRow("reply cut short")
        << QStringList{"cut@2:3"} << "SAactON"
        << "Active Mode On: reply cut short at cell 04 \u2014 is the card on the reader? No cell rewritten.";
    QTest::newRow("read back something else")
        << QStringList{"flip@2:3"} << "SAstart"
        << "Start: cell 04 reads back FF010000, written 00010000. No cell rewritten.";
    QTest::newRow("check stops") << QStringList{"drop@3"} << "CheckU"
                                 << "Check: no answer at cell 05 \u2014 is the card on the reader? 0 entries listed.";
    QTest::newRow("unplugged") << QStringList{"unplug@1"} << "NumberWrite"
                               << "Write: no answer at cell 01 \u2014 is the card on the reader? No cell rewritten.";
  }
  void saysWhyAPressWentRed() {
    QFETCH(QStringList, faults);
    QFETCH(QString, button);
    QFETCH(QString, reason);
    open(faults);
    window->putCell(4, "06000000");  // a log of two cells for Check
    auto* pressed = window->form->findChild<Panel*>(button);
    press(pressed);
    QCOMPARE(line->toolTip(), reason);
    QCOMPARE(line->text(), reason);
    QCOMPARE(line->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    // The red sign goes; a refresh comes; the reason stays.
    pressed->findChild<QTimer*>("OutcomeTimer")->setInterval(0);
    QTRY_VERIFY(colorOf(pressed) != QColor(FailureColor));
    line->refresh();
    QCOMPARE(line->text(), reason);
  }

  // No reader opens: the reader status says why, and the fix, as far as the bar holds it.
  void saysWhyNoReaderOpened() {
    open({"unplug@1"});
    press(window->form->SAactON);
    window->form->setReaderStatusSource([] {
      return statusOf(ReaderStatus::State::NoReader, "No reader found", "plug the reader in");
    });
    press(window->form->CheckU);
    QCOMPARE(line->text(), "Check: no reader could be opened \u2014 No reader found; plug the reader in");
  }

  // Refused before anything was sent: the number and the range that fits; and the reader held by
  // another action.
  void saysWhyAPressWasRefused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("reason");
    QTest::newRow("control 0") << "UNedit"
                               << "0"
                               << "SAcont"
                               << "Control 0 refused: a control number is 1 to 255, but not 240, 241 or 243";
    QTest::newRow("control 241") << "UNedit"
                                 << "241"
                                 << "SAcont"
                                 << "Control 241 refused: a control number is 1 to 255, but not 240, 241 or 243";
    QTest::newRow("number too long") << "NumToWrite"
                                     << "10240000"
                                     << "NumberWrite"
                                     << "Write 10240000 refused: a card holds a number from 0 to 10239999";
  }
  void saysWhyAPressWasRefused() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, reason);
    open();
    window->form->findChild<QLineEdit*>(field)->setText(typed);
    press(window->form->findChild<Panel*>(button));
    QVERIFY(frames.isEmpty());
    QCOMPARE(line->text(), reason);
    // The next press takes the reason away: this one succeeds, and the status is back.
    window->form->findChild<QLineEdit*>(field)->setText("31");
    press(window->form->findChild<Panel*>(button));
    QCOMPARE(line->text(), "virtual reader");
  }

  void saysWhenAnotherActionHoldsTheReader() {
    open();
    bool pressedDuring = false;
    QString during;
    onFrame = [&](const QString&) {
      if (pressedDuring) return;
      pressedDuring = true;
      press(window->form->CheckU);
      during = line->text();
    };
    press(window->form->SAactON);
    QCOMPARE(during, "Check refused: another action is using the reader; press again when it has ended");
  }

  // A long operation shows how far it is, at most ten times a second by the line's clock; a short one
  // does not.
  void showsTheProgressOfALongOperation() {
    open();
    qint64 now = 0;
    line->setClock([&now] { return now; });
    QStringList shown;
    onFrame = [&](const QString& frame) {
      if (!frame.startsWith("> ")) return;
      now += 30;  // a cell every 60 ms of the clock: every second cell passes 100 ms
      if (shown.isEmpty() || shown.last() != line->text()) shown << line->text();
    };
    press(window->form->FormatCard);
    QVERIFY2(shown.contains("Format: cell 01 of 7F"), qPrintable(shown.join('|')));
    QVERIFY(shown.contains("Format: cell 03 of 7F"));
    QVERIFY(!shown.contains("Format: cell 02 of 7F"));
    QVERIFY(shown.contains("Format: cell 7F of 7F"));
    QCOMPARE(line->text(), "virtual reader");

    shown.clear();
    window->form->WriteNumberClear->setChecked(false);
    press(window->form->NumberWrite);
    QCOMPARE(shown, QStringList{"virtual reader"});
  }
};

DESIGN_SCREEN_TEST_MAIN(TestReaderStatusLine)
#include "tst_reader_status_line.moc"
