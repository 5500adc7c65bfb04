// The main window driven by control names: start state, navigation, re-layout, the number pad and the
// raw reader buttons.

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include "design_screen.h"
#include "fakes/fake_ports.h"
#include "forms/main_window.h"
#include "widgets/digits_edit.h"
#include "widgets/page_control.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"
#include "widgets/touch_keyboard.h"
#include "reader/reader_link.h"

// Each test drives a real TForm1 whose ReaderLink talks to fake ports, so reader traffic is
// scripted and recorded in memory. init() builds fakes, link, window and timer spy in that order
// and waits for the first re-layout, and cleanup() takes them down in reverse. Controls are
// reached by object name through control(). Geometry is compared only after relayouts has counted
// another Timer1 timeout, which is what resizeAndLayOut() waits for. The _data() slots feed rows
// to the test of the same name, and init() and cleanup() run around each row.
class TestForms : public QObject {
  Q_OBJECT

  FakeHidPort hid;
  FakeD2xx d2xx;
  int computerBeeps = 0;
  // Declared after the fakes and before the form, so that even implicit destruction removes the
  // window first, then the link, then the ports.
  std::unique_ptr<ReaderLink> link;
  std::unique_ptr<TForm1> form;
  // Counts the timeouts of Timer1; the tests take one timeout as one re-layout.
  std::unique_ptr<QSignalSpy> relayouts;

  template <class T = QWidget>
  T* control(const char* name) {
    // findChild gives null for a missing name and also for a control of another type than T.
    // Aborting here lets callers use the result unchecked.
    T* found = form->findChild<T*>(name);
    if (!found) qFatal("no control %s", name);
    return found;
  }

  // Indexes in ascending order. Comparing the result with a one-element list proves both that the
  // page's tab shows and that the others are hidden.
  QList<int> visibleTabs() const {
    QList<int> tabs;
    for (int i = 0; i < form->PageControl1->pageCount(); ++i) {
      if (form->PageControl1->isTabVisible(i)) tabs << i;
    }
    return tabs;
  }

  // Resizes the window and waits for the re-layout that follows.
  void resizeAndLayOut(QSize size) {
    // Read before the resize so that its timeout cannot be missed. The size must differ from the
    // current one: an unchanged size brings no resize event, and the wait would run out.
    const qsizetype before = relayouts->count();
    form->resize(size);
    QTRY_COMPARE(relayouts->count(), before + 1);
  }

 private slots:
  void init() {
    // Assigning new fakes clears scripted reads and recorded writes of the test before. No link
    // exists at this point, as cleanup() has reset it.
    hid = FakeHidPort();
    d2xx = FakeD2xx();
    computerBeeps = 0;
    link = std::make_unique<ReaderLink>(hid, d2xx, [this] { ++computerBeeps; });
    form = std::make_unique<TForm1>(*link);
    // The spy has to be connected before show(), or the timeout that follows the first showing
    // could go uncounted.
    relayouts = std::make_unique<QSignalSpy>(&form->Timer1, &QTimer::timeout);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The first showing is a resize: one re-layout follows.
    QTRY_COMPARE(relayouts->count(), 1);
  }
  void cleanup() {
    // The spy goes before the form that holds its timer, and the form before the link it was built
    // on.
    relayouts.reset();
    form.reset();
    link.reset();
  }

  void startsOnTheStartPage() {
    QVERIFY(form->windowState() & Qt::WindowMaximized);
    QCOMPARE(form->size(), QSize(1024, 600));
    QCOMPARE(form->PageControl1->activePage(), control("WelcomePage"));
    QCOMPARE(visibleTabs(), QList<int>{0});
    QCOMPARE(form->PageControl1->tabCaption(0), "ZYQ Rumbel");
    // Only direct children count, and the comparison below also fixes their order in the page's
    // child list.
    QList<QWidget*> shown;
    for (QWidget* child : control("WelcomePage")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isVisible()) shown << child;
    }
    QCOMPARE(shown, (QList<QWidget*>{control("HardwareSetup"), control("Exit"), control("JournalGo"),
                                     control("UnitsGo")}));
    QCOMPARE(control("HardwareSetup")->geometry(), QRect(10, 10, 986, 80));
    QCOMPARE(control("Exit")->geometry(), QRect(10, 440, 986, 80));
    // "Journal" stands above "Exit" and "Units" above it, clear of where "Start new event" appears; the
    // never shown "Continue event" stays clear of "Journal".
    QCOMPARE(control("JournalGo")->geometry(), QRect(10, 340, 986, 80));
    QCOMPARE(control("UnitsGo")->geometry(), QRect(10, 240, 986, 80));
    // bottom() is the last pixel row inside the control, so "<" allows edges that meet but no
    // overlap. Hidden controls keep a geometry, so this works for them too.
    QVERIFY(control("NewEvent")->geometry().bottom() < control("UnitsGo")->y());
    QVERIFY(control("OpnEvent")->geometry().bottom() < control("JournalGo")->y());
    QCOMPARE(control<StringGrid>("CUgrid")->cell(0, 0), "Number");
    QCOMPARE(control<StringGrid>("CUgrid")->cell(1, 0), "Time");
    QCOMPARE(form->CardSize, 128);
  }

  void relayout_data() {
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QString>("shownPage");
    QTest::addColumn<QSize>("pageControl");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<int>("tabWidth");
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<int>("keyboardHeight");
    QTest::addColumn<QRect>("setCardColumn");
    QTest::addColumn<int>("returnHeight");
    QTest::addColumn<int>("gridColWidth");
    QTest::addColumn<int>("keyPanelHeight");
    // The sizes follow from the window: 1024 - 10 = 1014 for the page control, 1014 - 8 = 1006 for
    // a page, 1014 - 5 = 1009 for the tab. The keyboard panel is a third of the page height
    // rounded down, 530 / 3 = 176.
    QTest::newRow("design size") << QSize(1024, 600) << "WelcomePage" << QSize(1014, 590) << QSize(1006, 530)
                                 << 1009 << 241 << 397 << QRect(507, 5, 243, 520) << 81 << 103 << 176;
    QTest::newRow("1280 x 800, finish page shown")
        << QSize(1280, 800) << "FinishPage" << QSize(1270, 790) << QSize(1262, 730) << 1265 << 305 << 547
        << QRect(635, 5, 307, 720) << 131 << 135 << 243;
  }
  void relayout() {
    QFETCH(QSize, windowSize);
    QFETCH(QString, shownPage);
    QFETCH(QSize, pageControl);
    QFETCH(QSize, page);
    QFETCH(int, tabWidth);
    QFETCH(int, columnWidth);
    QFETCH(int, keyboardHeight);
    QFETCH(QRect, setCardColumn);
    QFETCH(int, returnHeight);
    QFETCH(int, gridColWidth);
    QFETCH(int, keyPanelHeight);
    form->ShowPage(control(qPrintable(shownPage)));
    // The design size is already laid out by init(), and resizing to the same size would start no
    // re-layout to wait for.
    if (form->size() != windowSize) resizeAndLayOut(windowSize);

    QCOMPARE(form->PageControl1->size(), pageControl);
    // Hidden pages must have the new size as well, not just the one shown.
    for (int i = 0; i < form->PageControl1->pageCount(); ++i)
      QCOMPARE(form->PageControl1->page(i)->size(), page);
    QCOMPARE(form->PageControl1->tabWidth(), tabWidth);
    for (const char* column : {"SUpanel", "CUpanel", "HWkeys"})
      QCOMPARE(control(column)->width(), columnWidth);
    QCOMPARE(control("HWkeyb")->height(), keyboardHeight);
    QCOMPARE(control("SCpanel")->geometry(), setCardColumn);
    QWidget* hwReturn = control("HWreturn");
    QCOMPARE(hwReturn->height(), returnHeight);
    // The Return caption's character cell follows a third of the button's height.
    const int cell = QFontMetrics(hwReturn->font()).height();
    // Integer division sets the range: a height of 81 allows a cell of 25 to 27 pixels, 131 allows
    // 41 to 43.
    QVERIFY2(cell <= hwReturn->height() / 3 && cell >= hwReturn->height() / 3 - 2,
             qPrintable(QString::number(cell)));
    QCOMPARE(control<StringGrid>("CUgrid")->defaultColWidth(), gridColWidth);
    // The standard keyboard takes the bottom third of its page, "Apply" (with its margin) right above it.
    QWidget* keyPanel = control("CFKeyPanel");
    QCOMPARE(keyPanel->geometry(), QRect(0, page.height() - keyPanelHeight, page.width(), keyPanelHeight));
    // With a page 530 high the panel starts at 530 - 176 = 354, so the button starts at 354 - 3 -
    // 60 = 291.
    QCOMPARE(control("CDFapply")->geometry(), QRect(3, keyPanel->y() - 3 - 60, page.width() - 6, 60));
  }

  // Resizing without a pause keeps Timer1 running instead of restarting it: the re-layout comes during
  // the burst, once. A resize after it gives the next one.
  void burstOfResizesGivesOneRelayout() {
    const qsizetype before = relayouts->count();
    QElapsedTimer burst;
    burst.start();
    // Stops at the first re-layout. The ten-second limit makes a timer that each resize restarts
    // fail the test instead of hanging it.
    for (int i = 0; relayouts->count() == before && burst.elapsed() < 10000; ++i) {
      // The width alternates between 1100 and 1120, so each pass is a real change of size.
      form->resize(1100 + i % 2 * 20, 700);
      QTest::qWait(10);
    }
    QCOMPARE(relayouts->count(), before + 1);
    // The timer fired during the wait after the last resize, so nothing may have started it again.
    QVERIFY(!form->Timer1.isActive());

    resizeAndLayOut(QSize(1200, 700));
    QCOMPARE(form->PageControl1->tabWidth(), 1200 - 10 - 5);
  }

  void navigation_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("Hardware setup") << "HardwareSetup"
                                    << "WelcomePage"
                                    << "HardwareSetupPage";
    QTest::newRow("Return, hardware setup") << "HWreturn"
                                            << "HardwareSetupPage"
                                            << "WelcomePage";
    QTest::newRow("Hardware setup, event menu") << "HS2"
                                                << "Welc2"
                                                << "HardwareSetupPage";
    QTest::newRow("Courses") << "CoursesGo"
                             << "Welc2"
                             << "CoursesSetupPage";
    QTest::newRow("Entries") << "EntriesGo"
                             << "Welc2"
                             << "HardwareSetupPage";
    QTest::newRow("Start") << "StartGo"
                           << "Welc2"
                           << "HardwareSetupPage";
    QTest::newRow("Finish") << "FinishGo"
                            << "Welc2"
                            << "HardwareSetupPage";
    QTest::newRow("Reports") << "ReportsGo"
                             << "Welc2"
                             << "HardwareSetupPage";
    QTest::newRow("Return, event menu") << "ReturnGo"
                                        << "Welc2"
                                        << "WelcomePage";
    QTest::newRow("Return, courses") << "ReturnCourses"
                                     << "CoursesSetupPage"
                                     << "Welc2";
  }
  void navigation() {
    QFETCH(QString, button);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // The button's own page must be up first, since the click is aimed at a visible control.
    form->ShowPage(control(qPrintable(from)));
    QTest::mouseClick(control(qPrintable(button)), Qt::LeftButton);
    QWidget* target = control(qPrintable(to));
    QCOMPARE(form->PageControl1->activePage(), target);
    QVERIFY(target->isVisible());
    QCOMPARE(visibleTabs(), QList<int>{form->PageControl1->indexOf(target)});
  }

  void storageControlsNeverShow() {
    form->ShowPage(control("HardwareSetupPage"));
    // Proves that the page itself is showing; otherwise the checks below would pass for any
    // control on it.
    QVERIFY(control("HWkeyb")->isVisible());
    for (const char* name : {"Panel3", "Memo1", "Memo2", "CellToRead", "ValueToWrite"})
      QVERIFY2(!control(name)->isVisible(), name);
  }

  // The field starts with "1": a digit is appended, Backspace empties it, and refused keys leave
  // it as it was.
  void numberPadTypesIntoTheFocusedField_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("digit") << "7"
                           << "17";
    QTest::newRow("zero") << "0"
                          << "10";
    QTest::newRow("Backspace") << "Back"
                               << "";
    QTest::newRow("decimal point refused") << "."
                                           << "1";
    QTest::newRow("plus refused") << "+"
                                  << "1";
    QTest::newRow("Enter types nothing") << "Enter"
                                         << "1";
  }
  void numberPadTypesIntoTheFocusedField() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    form->ShowPage(control("HardwareSetupPage"));
    form->activateWindow();
    // Focus takes effect only in an active window, and the pad types into the focused field.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto* field = control<DigitsEdit>("NumToWrite");
    field->setFocus();
    QPushButton* pressed = nullptr;
    for (QPushButton* k : control("HWkeyb")->findChildren<QPushButton*>()) {
      if (k->text() == key) pressed = k;
    }
    QVERIFY(pressed);
    QTest::mouseClick(pressed, Qt::LeftButton);
    // Delivers events still queued by the click before the text is read.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(field->text(), text);
    // Pressing a pad key must not take the focus, or the next key would have no field to type
    // into.
    QCOMPARE(QApplication::focusWidget(), field);
  }

  void digitsFieldRefusesLetters() {
    form->ShowPage(control("HardwareSetupPage"));
    auto* field = control<DigitsEdit>("UNedit");
    QTest::keyClicks(field, "4a-5");
    // The field starts with "31"; of the four characters typed only 4 and 5 are accepted.
    QCOMPARE(field->text(), "3145");
  }

  void rawButtonsReachTheReader() {
    d2xx.present = true;
    // The answer is queued before the click because the exchange is over when click() returns. It
    // carries cell 04 and the value 05020000, and the byte before FE is the sum 01 + 04 + 05 + 02
    // = 0C.
    d2xx.reads = {{FT_OK, QByteArray::fromHex("FD0104050200000CFE")}};
    control<QLineEdit>("CellToRead")->setText("4");
    control<QToolButton>("SimpleRead")->click();
    QCOMPARE(control<QLineEdit>("CellToRead")->text(), "04");
    QCOMPARE(control<QLineEdit>("ValueRead")->text(), "05020000");

    control<QLineEdit>("CellToWrite")->setText("5");
    control<QLineEdit>("ValueToWrite")->setText("1");
    control<QToolButton>("SimpleWrite")->click();
    // The cell is padded on the left, "5" to 05, but the value on the right, "1" to 10 00 00 00.
    // The sum is 02 + 05 + 10 = 17, in hexadecimal.
    QCOMPARE(d2xx.writes().last(), "write FD 02 05 10 00 00 00 17 FE 00");
    // The device is closed again after the exchanges.
    QCOMPARE(d2xx.openDevices, 0);

    d2xx.present = false;
    control<QToolButton>("SpeedButton24")->click();
    // The count runs from init(), so exactly one beep also shows that the read and the write above
    // gave none.
    QCOMPARE(computerBeeps, 1);
  }

  void exitClosesTheWindowAtOnce() {
    QTest::mouseClick(control("Exit"), Qt::LeftButton);
    // Checked without waiting, so the close has to happen within the click. The form object itself
    // lives on until cleanup().
    QVERIFY(!form->isVisible());
  }
};

DESIGN_SCREEN_TEST_MAIN(TestForms)
#include "tst_forms.moc"
