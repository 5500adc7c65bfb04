// The status line in the hardware setup page's title bar, on the virtual reader: the reader status as
// found, when it is looked at, the reason a press went red (one row per reason, by reader fault), a press
// refused while another runs and a double tap, the progress of a long operation, and that the words fit
// the bar in one text height, broken at spaces, cut short when too long and recorded whole.

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "cards/card_cells.h"
#include "e2e/window_on_virtual_reader.h"
#include "forms/countdown_window.h"
#include "forms/design_screen.h"
#include "forms/reader_status_line.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"
#include "widgets/digits_edit.h"
#include "widgets/page_control.h"
#include "forms/outcome_sign.h"
#include "os/time_of_day.h"

Q_DECLARE_METATYPE(ReaderStatus)

namespace {
const QString Untouched = QStringLiteral("5A5A5A5A");

ReaderStatus statusOf(ReaderStatus::State state, const QString& text, const QString& fix = {}) {
  return {state, {}, verbatim(text), verbatim(fix)};
}

// The real readers' status with none plugged in.
ReaderStatus noReaderStatus() {
  return statusOf(ReaderStatus::State::NoReader, "No reader found",
                  "plug the reader in (a HID reader 2047:0301 or an FTDI USB-serial reader)");
}
}  // namespace

class TestReaderStatusLine : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowOnVirtualReader> window;
  ReaderStatusLine* line = nullptr;
  QStringList frames;
  std::function<void(const QString&)> onFrame;  // runs as each frame goes to or comes from the reader
  qint64 now = 0;                               // the line's clock, in milliseconds
  std::unique_ptr<QTemporaryDir> journalDir;
  std::unique_ptr<JournalWriter> journal;

  // The line's 2-second tick.
  void tick() { QMetaObject::invokeMethod(line->findChild<QTimer*>("StatusRefreshTimer"), "timeout"); }
  // `ms` pass by the line's clock, and the timer of its passing words fires.
  void pass(qint64 ms) {
    now += ms;
    QMetaObject::invokeMethod(line->findChild<QTimer*>("PassingTimer"), "timeout");
  }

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
    // The reader's latency and the beep's wait pass at once.
    window->reader().hidPort().setInstantTime(true);
    window->link->WaitTimer.setInterval(0);
    window->showHardwareSetup();
    line = window->form->StatusLine;
    now = 0;
    line->setClock([this] { return now; });
    // The line takes its place in the re-layout that follows the first showing.
    QTRY_VERIFY(line->width() > 300);
  }

  // The window's presses recorded in a journal of their own, and read back.
  void keepJournal() {
    journalDir = std::make_unique<QTemporaryDir>();
    journal = std::make_unique<JournalWriter>(journalDir->path());
    window->form->setJournal(
        journal.get(), journalDir->path(),
        [ports = window->ports.get()](OpenedReader opened) { return ports->recordName(opened); }, true);
  }
  std::vector<JournalEntry> journalled() {
    journal->waitForQueued();
    std::vector<JournalEntry> entries;
    for (const JournalLine& each :
         readJournal(QDir(journalDir->path()).filePath(journalFileName(QDate::currentDate()))).lines)
      entries.push_back(each.entry.value());
    return entries;
  }

  void press(Panel* button) { QTest::mouseClick(button, Qt::LeftButton); }
  Panel* button(const QString& name) { return window->form->findChild<Panel*>(name); }

  // The line as the operator reads it: its lines joined again by the spaces they were broken at.
  QString shown() const { return QString(line->text()).replace('\n', ' '); }

  // Laid out by the line itself in its one text height: at most two lines, each within the line.
  void verifyLaidOut() {
    QCOMPARE(line->font().pixelSize(), ReaderStatusLine::TextHeight);
    QVERIFY(!line->wordWrap());
    const QStringList lines = line->text().split('\n');
    QVERIFY2(lines.size() <= 2, qPrintable(line->text()));
    const QFontMetrics metrics(line->font());
    for (const QString& each : lines)
      QVERIFY2(metrics.horizontalAdvance(each) <= line->contentsRect().width(), qPrintable(each));
    QVERIFY(int(lines.size()) * metrics.lineSpacing() <= line->height());
  }

 private slots:
  void initTestCase() { setTimeOfDaySource([] { return QTime(10, 0, 0); }); }
  void cleanupTestCase() { setTimeOfDaySource({}); }
  void init() {
    frames.clear();
    onFrame = {};
  }
  void cleanup() {
    window.reset();
    journal.reset();
    journalDir.reset();
  }

  // Each status as the operator reads it: whole where it fits, in at most two lines broken at spaces
  // inside the title bar, right of the page's name, red when no press can work, the whole text in the
  // tooltip.
  void showsTheStatusWholeInTheBar_data() {
    QTest::addColumn<ReaderStatus>("status");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("red");
    using State = ReaderStatus::State;
    QTest::newRow("virtual") << virtualReaderStatus() << "virtual reader" << false;
    QTest::newRow("HID usable") << statusOf(State::Usable, "HID reader") << "HID reader" << false;
    QTest::newRow("serial usable") << statusOf(State::Usable, "serial reader /dev/ttyUSB0")
                                   << "serial reader /dev/ttyUSB0" << false;
    QTest::newRow("none") << noReaderStatus()
                          << "No reader found \u2014 plug the reader in (a HID reader 2047:0301 or an FTDI "
                             "USB-serial reader)"
                          << true;
    QTest::newRow("serial not allowed")
        << statusOf(State::NotAllowed, "serial reader /dev/ttyUSB0 found, but this user may not open it",
                    "sudo adduser volunteer dialout, then log out and in again")
        << "serial reader /dev/ttyUSB0 found, but this user may not open it \u2014 sudo adduser volunteer "
           "dialout, then log out and in again"
        << true;
    // A path of hyphens: broken before it, never inside it.
    QTest::newRow("serial by its path")
        << statusOf(State::NotAllowed, "serial reader /dev/serial/by-id/usb-FTDI-if00-port0 found, but this "
                                       "user may not open it", "sudo adduser volunteer dialout")
        << "serial reader /dev/serial/by-id/usb-FTDI-if00-port0 found, but this user may not open it \u2014 "
           "sudo adduser volunteer dialout"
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
    QCOMPARE(this->shown(), shown);
    verifyLaidOut();
    if (QTest::currentTestFailed()) return;
    QCOMPARE(line->toolTip(), status.withFix().shown);
    QCOMPARE(line->palette().color(QPalette::WindowText) == QColor(200, 0, 0), red);

    const QRect tab = window->form->PageControl1->tabRect(1);
    QVERIFY(tab.contains(line->geometry()));
    QVERIFY(line->isVisible());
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
    QCOMPARE(line->findChild<QTimer*>("StatusRefreshTimer")->interval(), ReaderStatusLine::RefreshMs);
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
    Panel* pressed = this->button(button);
    press(pressed);
    QCOMPARE(line->toolTip(), reason);
    QCOMPARE(shown(), reason);
    verifyLaidOut();
    QCOMPARE(line->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    // The red sign goes; a refresh comes; the reason stays.
    pressed->findChild<QTimer*>("OutcomeTimer")->setInterval(0);
    QTRY_VERIFY(colorOf(pressed) != QColor(FailureColor));
    line->refresh();
    QCOMPARE(shown(), reason);
  }

  // No reader opens: after any press the reason is the reader status's text and its fix, said once.
  // Where that is too long for the bar, it is cut short on the second line, and the journal has it whole.
  void saysWhyNoReaderOpened_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<ReaderStatus>("status");
    QTest::addColumn<bool>("cut");
    const ReaderStatus hidNotAllowed = statusOf(
        ReaderStatus::State::NotAllowed, "HID reader found, but this user may not open it",
        "install the package's udev rule 60-zyq-rumbel.rules and plug the reader in again (a kiosk user: "
        "sudo adduser volunteer plugdev)");
    QTest::newRow("Check") << "CheckU" << "Check" << noReaderStatus() << false;
    QTest::newRow("Control") << "SAcont" << "Control 31" << noReaderStatus() << false;
    QTest::newRow("Active Mode On") << "SAactON" << "Active Mode On" << noReaderStatus() << false;
    QTest::newRow("Format, HID not allowed") << "FormatCard" << "Format" << hidNotAllowed << true;
  }
  void saysWhyNoReaderOpened() {
    QFETCH(QString, button);
    QFETCH(QString, operation);
    QFETCH(ReaderStatus, status);
    QFETCH(bool, cut);
    open({"unplug@1"});
    press(window->form->SAactOff);  // unplugs the reader
    window->form->setReaderStatusSource([status] { return status; });
    keepJournal();
    window->form->UNedit->setText("31");
    press(this->button(button));

    const QString reason = operation + ": " + status.withFix().shown;
    QCOMPARE(line->toolTip(), reason);
    verifyLaidOut();
    if (QTest::currentTestFailed()) return;
    if (cut) {
      QCOMPARE(line->text().count('\n'), 1);
      QVERIFY2(shown().endsWith(QChar(0x2026)), qPrintable(shown()));
      QVERIFY2(reason.startsWith(shown().chopped(1)), qPrintable(shown()));
      // The fix begins where the reason does.
      QVERIFY2(shown().contains(status.text.shown + " \u2014 " + status.fix.shown.left(15)),
               qPrintable(shown()));
    } else {
      QCOMPARE(shown(), reason);
    }
    const std::vector<JournalEntry> recorded = journalled();
    QCOMPARE(int(recorded.size()), 1);
    QCOMPARE(recorded[0].result, JournalResult::Failed);
    QCOMPARE(recorded[0].reason, status.withFix().english);
  }

  // Refused before anything was sent: the number and the range that fits; the next press takes the
  // reason away.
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
    press(this->button(button));
    QVERIFY(frames.isEmpty());
    QCOMPARE(shown(), reason);
    window->form->findChild<QLineEdit*>(field)->setText("31");
    press(this->button(button));
    QCOMPARE(shown(), "virtual reader");
  }

  // A press while another operation holds the reader (each exchange 30 ms by the line's clock): its
  // reason names the running one, over the progress for 2 s, then the progress comes back; the journal
  // has the refusal as it was shown.
  void saysWhatHoldsTheReader_data() {
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("progress");
    QTest::newRow("Check during a Format")
        << "FormatCard" << "CheckU" << "Check refused: Format is still writing" << "Format: ";
    QTest::newRow("Format during a Check")
        << "CheckU" << "FormatCard" << "Format refused: Check is still reading" << "Check: ";
    QTest::newRow("Control during a Check") << "CheckU" << "SAcont"
                                            << "Control 31 refused: Check is still reading" << "Check: ";
  }
  void saysWhatHoldsTheReader() {
    QFETCH(QString, running);
    QFETCH(QString, pressed);
    QFETCH(QString, refusal);
    QFETCH(QString, progress);
    open({"latency=30"});
    window->putCell(4, "7F000000");  // a log to the card's end for Check
    window->form->UNedit->setText("31");
    keepJournal();
    qint64 pressedAt = -1;
    QList<QPair<qint64, QString>> seen;  // the line after each exchange from the press on
    onFrame = [&](const QString& frame) {
      if (!frame.startsWith("> ")) return;
      now += 30;
      if (pressedAt < 0 && frames.size() > 20) {
        pressedAt = now;
        QTest::mouseClick(button(pressed), Qt::LeftButton);
      }
      if (pressedAt >= 0) seen << qMakePair(now, shown());
    };
    press(button(running));

    QVERIFY(pressedAt >= 0);
    QCOMPARE(seen.first().second, refusal);
    bool progressBack = false;
    for (const auto& [time, text] : std::as_const(seen)) {
      if (time < pressedAt + ReaderStatusLine::PassingMs) QCOMPARE(text, refusal);
      // A cell's write and read-back later, the progress is back.
      if (time >= pressedAt + ReaderStatusLine::PassingMs + 60) {
        QVERIFY2(text.startsWith(progress), qPrintable(text));
        progressBack = true;
      }
    }
    QVERIFY(progressBack);
    QCOMPARE(colorOf(button(pressed)), QColor(FailureColor));
    QCOMPARE(colorOf(button(running)), QColor(SuccessColor));
    QCOMPARE(shown(), "virtual reader");
    const std::vector<JournalEntry> recorded = journalled();
    QCOMPARE(int(recorded.size()), 2);
    QCOMPARE(recorded[0].result, JournalResult::Refused);
    QCOMPARE(recorded[0].reason, refusal.section(": ", 1));
    QCOMPARE(recorded[1].result, JournalResult::Ok);
  }

  // A refusal during a short operation stays its 2 s after that has ended, then the status comes back.
  void aRefusalOutlastsAShortOperation() {
    open();
    onFrame = [&](const QString& frame) {
      if (frame.startsWith("> ") && frames.size() == 1) press(window->form->CheckU);
    };
    press(window->form->SAactON);
    QCOMPARE(colorOf(window->form->SAactON), QColor(SuccessColor));
    QCOMPARE(shown(), "Check refused: Active Mode On is still writing");
    pass(ReaderStatusLine::PassingMs - 1);
    QCOMPARE(shown(), "Check refused: Active Mode On is still writing");
    pass(1);
    QCOMPARE(shown(), "virtual reader");
  }

  // A double tap: the button pressed again at every pump of its own operation, its beep's wait
  // included, is no second press: no red, no refusal on the line, one journal line.
  void aDoubleTapIsOnePress_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("beeps");  // the operation ends with the reader's beep, and its wait
    QTest::newRow("Active Mode On") << "SAactON" << true;
    QTest::newRow("Check") << "CheckU" << true;
    QTest::newRow("Control") << "SAcont" << false;
  }
  void aDoubleTapIsOnePress() {
    QFETCH(QString, button);
    QFETCH(bool, beeps);
    open();
    window->putCell(4, "06000000");
    window->form->UNedit->setText("31");
    keepJournal();
    Panel* pressed = this->button(button);
    int taps = 0;
    bool tappedInBeepWait = false;
    bool tapping = false;
    QStringList signs;
    const auto connection =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] {
          if (tapping || !window->link->inUse()) return;
          tapping = true;
          ++taps;
          tappedInBeepWait = tappedInBeepWait || window->reader().beepCount() > 0;
          press(pressed);
          if (colorOf(pressed) == QColor(FailureColor)) signs << "red";
          if (shown().contains("refused")) signs << shown();
          tapping = false;
        });
    press(pressed);
    QObject::disconnect(connection);

    QVERIFY(taps > 2);
    QCOMPARE(tappedInBeepWait, beeps);
    QCOMPARE(signs, QStringList());
    QVERIFY(colorOf(pressed) != QColor(FailureColor));
    const std::vector<JournalEntry> recorded = journalled();
    QCOMPARE(int(recorded.size()), 1);
    QCOMPARE(recorded[0].result, JournalResult::Ok);
    window->form->Form2->hide();
  }

  // A long operation shows how many of its cells it has done, at most ten times a second by the line's
  // clock and its last cell always; a short one shows none.
  void showsTheProgressOfALongOperation_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("clearing");
    QTest::addColumn<QStringList>("shownOnTheWay");  // among the texts shown, in this order
    QTest::addColumn<QStringList>("notShown");
    QTest::newRow("Format") << "FormatCard" << true
                            << QStringList{"Format: 1 of 127 cells", "Format: 3 of 127 cells",
                                           "Format: 127 of 127 cells", "virtual reader"}
                            << QStringList{"Format: 2 of 127 cells"};
    QTest::newRow("Write, clearing") << "NumberWrite" << true
                                     << QStringList{"Write: 1 of 127 cells", "Write: 127 of 127 cells"}
                                     << QStringList{"Write: 2 of 127 cells"};
    // Cell 04 counts: it names the last log cell, 7F.
    QTest::newRow("Check") << "CheckU" << true
                           << QStringList{"Check: 2 of 124 cells", "Check: 124 of 124 cells"}
                           << QStringList{"Check: 1 of 124 cells", "Check: 3 of 124 cells"};
    QTest::newRow("Write, six cells") << "NumberWrite" << false << QStringList{"virtual reader"}
                                      << QStringList{};
  }
  void showsTheProgressOfALongOperation() {
    QFETCH(QString, button);
    QFETCH(bool, clearing);
    QFETCH(QStringList, shownOnTheWay);
    QFETCH(QStringList, notShown);
    open();
    window->putCell(4, "7F000000");
    window->form->WriteNumberClear->setChecked(clearing);
    QStringList shown;
    onFrame = [&](const QString& frame) {
      if (!frame.startsWith("> ")) return;
      now += 30;  // a written cell every 60 ms of the clock: every second one passes 100 ms
      if (shown.isEmpty() || shown.last() != this->shown()) shown << this->shown();
      verifyLaidOut();
    };
    press(this->button(button));
    shown << this->shown();
    int from = 0;
    for (const QString& text : shownOnTheWay) {
      const int at = int(shown.indexOf(text, from));
      QVERIFY2(at >= 0, qPrintable(text + " in " + shown.join('|')));
      from = at + 1;
    }
    for (const QString& text : notShown) QVERIFY2(!shown.contains(text), qPrintable(text));
    QCOMPARE(shown.last(), "virtual reader");
  }
};

DESIGN_SCREEN_TEST_MAIN(TestReaderStatusLine)
#include "tst_reader_status_line.moc"
