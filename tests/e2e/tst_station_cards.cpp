// The "Set Unit" column end to end on the virtual readers: station setting cards with the countdown,
// active mode cards, the signs on the buttons, and handlers that throw.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <stdexcept>

#include "fakes/injected_clocks.h"
#include "forms/countdown_window.h"
#include "forms/design_screen.h"
#include "forms/reader_status_line.h"
#include "widgets/colors.h"
#include "widgets/digits_edit.h"
#include "widgets/panel.h"
#include "widgets/refused_mark.h"
#include "widgets/touch_keyboard.h"
#include "operations/card_texts.h"
#include "forms/outcome_sign.h"
#include "os/time_of_day.h"
#include "operations/time_texts.h"
#include "window_on_virtual_reader.h"

Q_DECLARE_METATYPE(VirtualReader::Kind)

namespace {
const VirtualReader::Kind Hid = VirtualReader::Kind::Hid;
const VirtualReader::Kind Ftdi = VirtualReader::Kind::Ftdi;

QColor colorOf(const QWidget* widget, QPalette::ColorRole role) {
  return widget->palette().color(role);
}
}  // namespace

class TestStationCards : public QObject {
  Q_OBJECT

  InjectedClocks clocks{QTime(10, 0, 0)};
  QTime& now = clocks.now;
  qint64& steady = clocks.steady;

  // The window on a fresh virtual reader with the clock showing `now`; the clock timer is stopped so
  // that the test gives every tick itself.
  std::unique_ptr<WindowOnVirtualReader> window(VirtualReader::Kind kind, ReaderPortOptions options = {}) {
    options.reader = virtualReaderKind(kind);
    auto w = std::make_unique<WindowOnVirtualReader>(options);
    w->form->Timer2.stop();
    w->form->Timer2Timer();
    return w;
  }
  // A tick at the time of day `time`; the monotonic clock goes on by as much.
  void tickAt(TForm1& form, QTime time) {
    steady += (time.msecsSinceStartOfDay() - now.msecsSinceStartOfDay() + DayMs) % DayMs;
    now = time;
    form.Timer2Timer();
  }
  Panel* button(TForm1& form, const QString& name) { return form.findChild<Panel*>(name); }

 private slots:
  void init() {
    now = QTime(10, 0, 0);
    steady = 0;
  }
  void cleanup() {
    setExceptionDisplay({});
  }

  void stationSetting_data() {
    QTest::addColumn<VirtualReader::Kind>("kind");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("unitNumber");
    QTest::addColumn<QString>("cell05");  // empty: refused before the reader is touched
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("unitNumberAfter");
    QTest::newRow("Control 31") << Hid << "SAcont"
                                << "31"
                                << "1F100004"
                                << "   Control 31"
                                << "32";
    QTest::newRow("Start") << Ftdi << "SAstart"
                           << "31"
                           << "F1100004"
                           << "   Start"
                           << "31";
    QTest::newRow("Clearing") << Ftdi << "SAclear"
                              << "5"
                              << "F3100004"
                              << "   Clearing"
                              << "5";
    QTest::newRow("Finish") << Hid << "SAfinish"
                            << "5"
                            << "F0100004"
                            << "   Finish"
                            << "5";
    QTest::newRow("empty field") << Ftdi << "SAcont"
                                 << ""
                                 << "1F100004"
                                 << "   Control 31"
                                 << "32";
    QTest::newRow("007") << Hid << "SAcont"
                         << "007"
                         << "07100004"
                         << "   Control 007"
                         << "8";
    QTest::newRow("Control 255") << Ftdi << "SAcont"
                                 << "255"
                                 << "FF100004"
                                 << "   Control 255"
                                 << "256";
    QTest::newRow("Start with 256") << Ftdi << "SAstart"
                                    << "256"
                                    << "F1100004"
                                    << "   Start"
                                    << "256";
    QTest::newRow("Control 256 refused") << Hid << "SAcont"
                                         << "256"
                                         << ""
                                         << ""
                                         << "256";
    QTest::newRow("Control 99999 refused") << Ftdi << "SAcont"
                                           << "99999"
                                           << ""
                                           << ""
                                           << "99999";
    QTest::newRow("Control 12 digits refused") << Hid << "SAcont"
                                               << "123456789012"
                                               << ""
                                               << ""
                                               << "123456789012";
    // 0 is an empty log entry; 240, 241 and 243 are the codes of other roles.
    QTest::newRow("Control 0 refused") << Ftdi << "SAcont"
                                       << "000"
                                       << ""
                                       << ""
                                       << "000";
    QTest::newRow("Control 240 refused") << Hid << "SAcont"
                                         << "240"
                                         << ""
                                         << ""
                                         << "240";
    QTest::newRow("Control 241 refused") << Ftdi << "SAcont"
                                         << "241"
                                         << ""
                                         << ""
                                         << "241";
    QTest::newRow("Control 243 refused") << Hid << "SAcont"
                                         << "243"
                                         << ""
                                         << ""
                                         << "243";
    QTest::newRow("Control 242") << Hid << "SAcont"
                                 << "242"
                                 << "F2100004"
                                 << "   Control 242"
                                 << "243";
    QTest::newRow("Start with 0") << Ftdi << "SAstart"
                                  << "0"
                                  << "F1100004"
                                  << "   Start"
                                  << "0";
  }
  // The start set between controls 33 and 34: the next control is still 34.
  void startBetweenControlsLeavesTheNextNumber() {
    auto w = window(Hid);
    TForm1& form = *w->form;
    form.UNedit->setText("33");

    QTest::mouseClick(form.SAcont, Qt::LeftButton);
    QCOMPARE(form.UNedit->text(), QString("34"));
    for (Panel* role : {form.SAstart, form.SAfinish, form.SAclear}) {
      QTest::mouseClick(role, Qt::LeftButton);
      QCOMPARE(w->cell(5).left(2), QString(role == form.SAstart ? "F1" : role == form.SAfinish ? "F0" : "F3"));
      QCOMPARE(form.UNedit->text(), QString("34"));
    }
    QTest::mouseClick(form.SAcont, Qt::LeftButton);
    QCOMPARE(w->cell(5).left(2), QString("22"));
    QCOMPARE(form.UNedit->text(), QString("35"));
  }
  void stationSetting() {
    QFETCH(VirtualReader::Kind, kind);
    QFETCH(QString, pressed);
    QFETCH(QString, unitNumber);
    QFETCH(QString, cell05);
    QFETCH(QString, title);
    QFETCH(QString, unitNumberAfter);
    auto w = window(kind);
    TForm1& form = *w->form;
    form.UNedit->setText(unitNumber);
    Panel* sender = button(form, pressed);

    QTest::mouseClick(sender, Qt::LeftButton);

    TForm2* form2 = form.findChild<TForm2*>("Form2");
    QCOMPARE(form.UNedit->text(), unitNumberAfter);
    QCOMPARE(w->beeps(), 0);  // the beep comes with the countdown's zero
    if (cell05.isEmpty()) {
      QCOMPARE(w->framesSent(), 0);
      QVERIFY(isMarkedRefused(form.UNedit));
      QVERIFY(!form2->isVisible());
      QCOMPARE(colorOf(sender, QPalette::Window), QColor(FailureColor));
      form.UNedit->setText(unitNumber + "0");
      QVERIFY(!isMarkedRefused(form.UNedit));
      return;
    }
    QCOMPARE(w->cell(4), QString("00010000"));
    QCOMPARE(w->cell(5), cell05);
    QCOMPARE(w->cell(6), QString("00250000"));
    QCOMPARE(w->framesSent(), 6);
    QVERIFY(form2->isVisible());
    QCOMPARE(form2->geometry(), form.screen()->geometry());
    QCOMPARE(form2->Panel1->caption(), title);
    QCOMPARE(form2->Panel2->caption(), QString("3"));
    QCOMPARE(colorOf(form2->Panel2, QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(form2->Label1->text(), QString("10:00:04"));
    QVERIFY(!form2->Label1->isVisible());
    QCOMPARE(colorOf(sender, QPalette::Window), QColor(ButtonColor));  // success shows as the countdown
  }

  // The card reads back something else at cell 05: cell 04 is written, 06 is not, and nothing follows.
  void readBackFailureStopsTheStationCard() {
    auto w = window(Hid);
    TForm1& form = *w->form;
    w->reader().responder().flipReplyByte(4, 3);  // the read-back of cell 05
    Panel* control = button(form, "SAcont");

    QTest::mouseClick(control, Qt::LeftButton);

    QCOMPARE(w->cell(4), QString("00010000"));
    QCOMPARE(w->cell(5), QString("1F100004"));
    QCOMPARE(w->cell(6), QString("00000000"));
    QVERIFY(!form.findChild<TForm2*>("Form2")->isVisible());
    QCOMPARE(form.UNedit->text(), QString("31"));
    QCOMPARE(w->beeps(), 0);
    QCOMPARE(colorOf(control, QPalette::Window), QColor(FailureColor));
    QTRY_COMPARE_WITH_TIMEOUT(colorOf(control, QPalette::Window), QColor(ButtonColor), 3 * OutcomeShownMs);
    QVERIFY(!w->link->inUse());
  }

  // 3, 2, a yellow 1, a lime 0 with the beep, hidden on the next tick; across midnight too.
  void countdown_data() {
    QTest::addColumn<VirtualReader::Kind>("kind");
    QTest::addColumn<QTime>("setAt");
    QTest::newRow("HID reader beeps") << Hid << QTime(10, 0, 0);
    QTest::newRow("FTDI: the computer beeps") << Ftdi << QTime(10, 0, 0);
    QTest::newRow("target after midnight") << Ftdi << QTime(23, 59, 58);
    QTest::newRow("target in the last second") << Ftdi << QTime(23, 59, 55);
  }
  void countdown() {
    QFETCH(VirtualReader::Kind, kind);
    QFETCH(QTime, setAt);
    now = setAt;
    auto w = window(kind);
    TForm1& form = *w->form;
    TForm2* form2 = form.findChild<TForm2*>("Form2");
    QTest::mouseClick(button(form, "SAstart"), Qt::LeftButton);
    QVERIFY(form2->isVisible());

    const QStringList counts = {"3", "2", "1", "0"};
    const QList<QColor> colors = {Qt::red, Qt::red, QColor(255, 255, 0), QColor(0, 255, 0)};
    for (int second = 1; second <= 4; ++second) {
      tickAt(form, setAt.addSecs(second));
      QVERIFY2(form2->isVisible(), qPrintable(now.toString()));
      QCOMPARE(form2->Panel2->caption(), counts[second - 1]);
      QCOMPARE(colorOf(form2->Panel2, QPalette::WindowText), colors[second - 1]);
      QCOMPARE(colorOf(form2->Label1, QPalette::WindowText), QColor(Qt::red));
      QCOMPARE(w->beeps(), second == 4 ? 1 : 0);
    }
    tickAt(form, setAt.addSecs(5));
    QVERIFY(!form2->isVisible());
    QCOMPARE(w->beeps(), 1);
    QCOMPARE(w->reader().beepCount(), kind == Hid ? 1 : 0);
  }

  // Two ticks can fall within one second of the clock (a tick aimed just after a whole second may come
  // just before it): the zero, green with its beep, is given once.
  void countdownGivesZeroOnce_data() {
    QTest::addColumn<QList<int>>("ticksMs");  // after 10:00:00
    QTest::newRow("two ticks inside one second") << QList<int>{1020, 2020, 3020, 4020, 4500, 4990, 5020};
    QTest::newRow("ticks just before the whole second")
        << QList<int>{1970, 2020, 2970, 3020, 3970, 4020, 4970, 5020};
  }
  void countdownGivesZeroOnce() {
    QFETCH(QList<int>, ticksMs);
    auto w = window(Hid);
    TForm1& form = *w->form;
    TForm2* form2 = form.findChild<TForm2*>("Form2");
    QTest::mouseClick(button(form, "SAcont"), Qt::LeftButton);
    for (const int ms : ticksMs) {
      tickAt(form, QTime(10, 0, 0).addMSecs(ms));
      if (form2->isVisible() && form2->Panel2->caption() == "0")
        QCOMPARE(colorOf(form2->Panel2, QPalette::WindowText), QColor(0, 255, 0));
      QCOMPARE(w->beeps(), ms >= 4000 ? 1 : 0);
    }
    QVERIFY(!form2->isVisible());

    // The next countdown gives its own zero.
    QTest::mouseClick(button(form, "SAcont"), Qt::LeftButton);
    tickAt(form, QTime(10, 0, 9, 20));
    QCOMPARE(w->beeps(), 2);
  }

  // A clock tick between cells 05 and 06: the countdown still reaches zero at the time cell 05 carries.
  void countdownEndsAtTheTimeOnTheCard() {
    ReaderPortOptions options;
    TForm1* form = nullptr;
    options.trace = [this, &form](const QString& line) {
      if (line.startsWith("> ") && line.contains("FD 01 05 ")) tickAt(*form, QTime(10, 0, 1));
    };
    auto w = window(Ftdi, options);
    form = w->form.get();
    TForm2* form2 = form->findChild<TForm2*>("Form2");
    QTest::mouseClick(button(*form, "SAcont"), Qt::LeftButton);

    QCOMPARE(form->Clock->caption(), QString("10:00:01"));
    QCOMPARE(w->cell(5), QString("1F100004"));
    QCOMPARE(w->cell(6), QString("00250000"));
    QCOMPARE(form2->Label1->text(), QString("10:00:04"));
    tickAt(*form, QTime(10, 0, 4));
    QCOMPARE(form2->Panel2->caption(), QString("0"));
    QCOMPARE(w->computerBeeps, 1);
  }

  // The time of day stepped 1 s into the countdown (summer time ending, a time sync): the countdown
  // keeps its seconds, and a step of more than a second is told on the status line, once.
  void countdownThroughAClockStep_data() {
    QTest::addColumn<QTime>("setAt");
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<bool>("told");
    QTest::newRow("back an hour") << QTime(10, 0, 0) << -3'600'000 << true;
    QTest::newRow("forward an hour") << QTime(10, 0, 0) << 3'600'000 << true;
    QTest::newRow("back over midnight") << QTime(0, 0, 0, 500) << -2'000 << true;
    QTest::newRow("back 2 s") << QTime(10, 0, 0) << -2'000 << true;
    QTest::newRow("forward 1.5 s") << QTime(10, 0, 0) << 1'500 << true;
    QTest::newRow("back 0.9 s: drift") << QTime(10, 0, 0) << -900 << false;
  }
  void countdownThroughAClockStep() {
    QFETCH(QTime, setAt);
    QFETCH(int, stepMs);
    QFETCH(bool, told);
    now = setAt;
    auto w = window(Hid);
    TForm1& form = *w->form;
    TForm2* form2 = form.Form2;
    QTest::mouseClick(form.SAcont, Qt::LeftButton);
    QCOMPARE(w->cell(5), "1F" + timeBytes(MsToTimeText(setAt.msecsSinceStartOfDay() + 4000)));
    const QString notice = "the computer's clock changed during the countdown: set the unit again";

    for (int second = 1; second <= 5; ++second) {
      tickAt(form, now.addSecs(1));
      if (second == 1) now = now.addMSecs(stepMs);
      const QString where = QStringLiteral("%1 s after the press").arg(second);
      QVERIFY2(form2->isVisible() == (second < 5), qPrintable(where));
      if (second < 5) QCOMPARE(form2->Panel2->caption(), QString::number(4 - second));
      QCOMPARE(w->beeps(), second >= 4 ? 1 : 0);
      QVERIFY2(form.StatusLine->toolTip().contains("Control 31: " + notice) == (told && second > 1),
               qPrintable(where + ": " + form.StatusLine->toolTip()));
    }
  }

  // The unit number is read once, at the press: digits typed while the card is written reach neither
  // the card nor the countdown's title, and stay in the field for the next press.
  void numberTypedDuringTheCardStaysForTheNext() {
    ReaderPortOptions options;
    TForm1* form = nullptr;
    options.trace = [&form](const QString& line) {
      if (line.startsWith("> ") && line.contains("FD 02 04 ")) form->UNedit->insert("00");
    };
    auto w = window(Hid, options);
    form = w->form.get();
    form->UNedit->setText("31");
    form->UNedit->end(false);
    QTest::mouseClick(button(*form, "SAcont"), Qt::LeftButton);

    QCOMPARE(w->cell(5), QString("1F100004"));
    QCOMPARE(w->cell(6), QString("00250000"));
    TForm2* form2 = form->findChild<TForm2*>("Form2");
    QVERIFY(form2->isVisible());
    QCOMPARE(form2->Panel1->caption(), QString("   Control 31"));
    QCOMPARE(form->UNedit->text(), QString("3100"));
  }

  // The clock's timer is a precise one, restarted as one when it is re-aimed: a coarse timer may fire
  // before the whole second it is aimed after.
  void clockTimerIsPrecise() {
    WindowOnVirtualReader w(WindowOnVirtualReader::on(Hid));
    const auto timerType = [&w] {
      const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(&w.form->Timer2);
      return timers.size() == 1 ? timers.first().timerType : Qt::VeryCoarseTimer;
    };
    QCOMPARE(timerType(), Qt::PreciseTimer);
    now = QTime(10, 0, 0, 500);
    w.form->Timer2Timer();
    QCOMPARE(w.form->Timer2.interval(), 520);
    QCOMPARE(timerType(), Qt::PreciseTimer);
  }

  // The countdown's zero while another action holds the reader: the computer beeps instead.
  void beepAtZeroWhileTheReaderIsHeld() {
    auto w = window(Hid);
    TForm1& form = *w->form;
    QTest::mouseClick(button(form, "SAcont"), Qt::LeftButton);
    ReaderSession otherAction(*w->link);
    tickAt(form, QTime(10, 0, 4));
    QCOMPARE(w->computerBeeps, 1);
    QCOMPARE(w->reader().beepCount(), 0);
  }

  void activeMode_data() {
    QTest::addColumn<VirtualReader::Kind>("kind");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("card");
    QTest::addColumn<QString>("cell04");
    QTest::newRow("On, HID") << Hid << "SAactON" << true << "05020000";
    QTest::newRow("On, FTDI") << Ftdi << "SAactON" << true << "05020000";
    QTest::newRow("Off, HID") << Hid << "SAactOff" << true << "03030303";
    QTest::newRow("Off, FTDI") << Ftdi << "SAactOff" << true << "03030303";
    QTest::newRow("no card, HID") << Hid << "SAactON" << false << "";
    QTest::newRow("no card, FTDI") << Ftdi << "SAactOff" << false << "";
  }
  void activeMode() {
    QFETCH(VirtualReader::Kind, kind);
    QFETCH(QString, pressed);
    QFETCH(bool, card);
    QFETCH(QString, cell04);
    ReaderPortOptions options;
    options.card.noCard = !card;
    auto w = window(kind, options);
    TForm1& form = *w->form;
    Panel* sender = button(form, pressed);

    QTest::mouseClick(sender, Qt::LeftButton);

    QCOMPARE(w->framesSent(), 2 + w->reader().beepCount());
    QCOMPARE(w->beeps(), card ? 1 : 0);
    QCOMPARE(w->reader().beepCount(), card && kind == Hid ? 1 : 0);
    if (card) QCOMPARE(w->cell(4), cell04);
    QCOMPARE(colorOf(sender, QPalette::Window), QColor(card ? SuccessColor : FailureColor));
    QTRY_COMPARE_WITH_TIMEOUT(colorOf(sender, QPalette::Window), QColor(ButtonColor), 3 * OutcomeShownMs);
    QVERIFY(!w->link->inUse());
  }

  // A handler that throws, at the first frame of a press or in the middle of a card: the exception is
  // shown, the reader is closed and free, and the next press works.
  void throwingHandlerIsShownAndReleasesTheReader_data() {
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("throwAtLine");
    QTest::newRow("first frame of a press") << "SAactON" << 1;
    QTest::newRow("middle of a station card") << "SAcont" << 7;
  }
  void throwingHandlerIsShownAndReleasesTheReader() {
    QFETCH(QString, pressed);
    QFETCH(int, throwAtLine);
    int lines = 0;
    ReaderPortOptions options;
    options.trace = [&lines, throwAtLine](const QString&) {
      if (++lines == throwAtLine) throw std::runtime_error("reader trace failed");
    };
    auto w = window(Ftdi, options);
    QStringList shown;
    setExceptionDisplay([&shown](const QString& message) { shown << message; });

    QTest::mouseClick(button(*w->form, pressed), Qt::LeftButton);
    QCOMPARE(shown, QStringList{"reader trace failed"});
    QVERIFY(!w->link->inUse());
    QVERIFY(!w->form->findChild<TForm2*>("Form2")->isVisible());

    QTest::mouseClick(button(*w->form, pressed), Qt::LeftButton);
    QCOMPARE(shown.size(), 1);
    if (pressed == "SAactON") {
      QCOMPARE(w->computerBeeps, 1);
      QCOMPARE(w->cell(4), QString("05020000"));
    } else {  // the throwing press wrote cell 04 already: only the rest shows the second press
      QCOMPARE(w->cell(6), QString("00250000"));
      QVERIFY(w->form->findChild<TForm2*>("Form2")->isVisible());
      QCOMPARE(w->form->UNedit->text(), QString("32"));
    }
  }

  // With no window manager the window never becomes active, and no widget has the application's
  // focus: a key of the number pad still reaches the field the operator chose.
  void numberPadReachesTheFieldOfAnInactiveWindow() {
    auto w = window(Ftdi);
    TForm1& form = *w->form;
    form.show();
    form.ShowPage(form.HardwareSetupPage);
    form.UNedit->setFocus();
    form.UNedit->end(false);
    if (QApplication::focusWidget()) QSKIP("this platform made the window active");
    QPushButton* seven = nullptr;
    for (auto* key : form.HWkeyb->findChildren<QPushButton*>())
      if (key->text() == "7") seven = key;
    QVERIFY(seven);
    seven->click();
    QTRY_COMPARE(form.UNedit->text(), QString("317"));
  }
};

DESIGN_SCREEN_TEST_MAIN(TestStationCards)
#include "tst_station_cards.moc"
