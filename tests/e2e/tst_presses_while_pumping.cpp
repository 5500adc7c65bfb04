// A Format keeps the window live: it pumps messages after every cell write and every read. Every other
// button of the hardware setup page pressed at those points must be refused or harmless: no frame of
// theirs between the Format's own, no second connection to the reader, and the Format's result the same.
// Exit, on the start page, is refused until the reader is free.

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "forms/design_screen.h"
#include "forms/title_note.h"
#include "widgets/digits_edit.h"
#include "widgets/list_box.h"
#include "widgets/message_box.h"
#include "widgets/page_control.h"
#include "widgets/string_grid.h"
#include "os/text_editor.h"
#include "reader/transport/forwarding_ports.h"
#include "reader/reader_command.h"
#include "forms/outcome_sign.h"
#include "os/time_of_day.h"
#include "window_on_virtual_reader.h"

namespace {
// Counts the connections opened to the reader, over either port, and puts "open" and "close" into the
// trace where they happen.
struct OpenCounter {
  TraceSink trace;
  int opens = 0;
  int openNow = 0;
  int mostOpenAtOnce = 0;
  void opened() {
    ++opens;
    mostOpenAtOnce = std::max(mostOpenAtOnce, ++openNow);
    trace(QStringLiteral("open"));
  }
  void closed() {
    --openNow;
    trace(QStringLiteral("close"));
  }
};

class CountingHidPort : public ForwardingHidPort {
 public:
  CountingHidPort(HidPort& inner, OpenCounter& counter) : ForwardingHidPort(inner), counter_(counter) {}
  Device openPath(const std::string& path) override {
    Device device = ForwardingHidPort::openPath(path);
    if (device) counter_.opened();
    return device;
  }
  void close(Device device) override {
    if (device) counter_.closed();
    ForwardingHidPort::close(device);
  }

 private:
  OpenCounter& counter_;
};

class CountingD2xx : public ForwardingD2xx {
 public:
  CountingD2xx(D2xx& inner, OpenCounter& counter) : ForwardingD2xx(inner), counter_(counter) {}
  FT_STATUS FT_Open(int deviceNumber, FT_HANDLE* handle) override {
    const FT_STATUS status = ForwardingD2xx::FT_Open(deviceNumber, handle);
    if (status == FT_OK) {
      counter_.opened();
      open_ = *handle;
    }
    return status;
  }
  // Closing twice is harmless, so only the close of the open handle counts.
  FT_STATUS FT_Close(FT_HANDLE handle) override {
    if (handle && handle == open_) {
      open_ = nullptr;
      counter_.closed();
    }
    return ForwardingD2xx::FT_Close(handle);
  }

 private:
  OpenCounter& counter_;
  FT_HANDLE open_ = nullptr;
};

// A trace line cut to what tells frames apart: the first three frame bytes sent (start, command,
// cell), whether a reply came, and the opens and closes.
QString shortLine(const QString& line) {
  if (line.startsWith("> ")) {
    const QString frame = line.startsWith("> 3F ") ? line.mid(8) : line.mid(2);
    return "> " + frame.left(8);
  }
  if (line.startsWith('<')) return line.size() > 1 ? "< reply" : "< none";
  return line;
}

// The Format's own trace: one connection for the cells 01 to 7F, each written and read back, then one
// for the confirmation, which the HID reader gives itself.
QStringList formatTrace(bool hid) {
  QStringList lines = {"open"};
  for (int cell = 1; cell <= 0x7F; ++cell) {
    const QString number = QString::number(cell, 16).rightJustified(2, '0').toUpper();
    lines << "> FD 02 " + number << "< reply"
          << "> FD 01 " + number << "< reply";
  }
  lines << "close"
        << "open";
  if (hid) lines << "> " + ReplyText(BeepReport.data() + 2, 3).trimmed();
  lines << "close";
  return lines;
}
}  // namespace

class TestPressesWhilePumping : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  QStringList messages;
  int editorStarts = 0;

 private slots:
  void initTestCase() {
    QVERIFY(dir.isValid());
    setTimeOfDaySource([] { return QTime(10, 0, 0); });
    setMessageSinkForTests([this](const QString& text) { messages << text; });
    setProgramStarterForTests(
        [this](const QString&, const QStringList&, ProgramExit) { return ++editorStarts > 0; });
  }
  void cleanupTestCase() {
    setTimeOfDaySource({});
    setMessageSinkForTests({});
    setProgramStarterForTests({});
  }

  void everyButtonDuringAFormat_data() {
    QTest::addColumn<bool>("hid");
    QTest::newRow("HID") << true;
    QTest::newRow("FTDI") << false;
  }
  void everyButtonDuringAFormat() {
    QFETCH(bool, hid);
    messages.clear();
    editorStarts = 0;
    WindowOnVirtualReader w(
        WindowOnVirtualReader::on(hid ? VirtualReader::Kind::Hid : VirtualReader::Kind::Ftdi));
    // The window's link, rebuilt on ports that count the connections.
    OpenCounter counter{[&w](const QString& line) { w.trace << line; }};
    CountingHidPort countingHid(w.ports->hid(), counter);
    CountingD2xx countingD2xx(w.ports->d2xx(), counter);
    w.form.reset();
    w.link = std::make_unique<ReaderLink>(countingHid, countingD2xx, [&w] { ++w.computerBeeps; });
    w.form = std::make_unique<TForm1>(*w.link);
    const auto release = qScopeGuard([&w] {
      w.form.reset();
      w.link.reset();
    });
    TForm1& form = *w.form;
    form.Timer2.stop();
    form.Timer2Timer();  // the clock shows 10:00:00
    w.link->WaitTimer.setInterval(0);
    if (hid) w.reader().hidPort().setInstantTime(true);
    w.showHardwareSetup();

    for (int cell = 0; cell < VirtualCard::CellCount; ++cell) w.putCell(cell, "5A5A5A5A");
    form.CUgrid->setCell(0, 1, "31");
    form.CUgrid->setCell(1, 1, "10:00:00");
    form.WrNumHist->addItem("7");
    form.NumToWrite->setText("8");
    const QString cellZero = w.cell(0);

    // Every other card button, each at every pump while the Format holds the reader.
    const QList<QWidget*> buttons = {form.SAcont,      form.SAclear,      form.SAstart,    form.SAfinish,
                                     form.SAactON,     form.SAactOff,     form.CheckU,     form.NumberWrite,
                                     form.FormatCard,  form.CopyCUgrid,   form.SaveCUgrid, form.SimpleRead,
                                     form.SimpleWrite, form.SpeedButton24};
    const QList<Panel*> cardOperations = {form.SAcont,  form.SAclear,  form.SAstart, form.SAfinish,
                                          form.SAactON, form.SAactOff, form.CheckU};
    int pumps = 0;
    bool pressing = false;
    const auto press = [&](QWidget* button) {
      const QString where = QStringLiteral("%1 at pump %2").arg(button->objectName()).arg(pumps);
      auto* panel = qobject_cast<Panel*>(button);
      // A red shown by an earlier press is painted over first, so that every refusal shows anew.
      const auto* shown = button->findChild<QTimer*>("OutcomeTimer");
      if (panel && shown && shown->isActive()) panel->setColor(Qt::blue);
      if (auto* raw = qobject_cast<QToolButton*>(button)) {
        raw->click();  // the raw buttons sit on the hidden panel
      } else {
        if (button == form.SaveCUgrid) form.SaveDialog2.setNextAnswer(dir.filePath("log.txt"));
        QTest::mouseClick(button, Qt::LeftButton);
      }
      // The buttons of the running Format are off; every other card operation is refused in red.
      if (button == form.NumberWrite || button == form.FormatCard)
        QVERIFY2(!button->isEnabled(), qPrintable(where));
      if (cardOperations.contains(panel)) QVERIFY2(colorOf(panel) == QColor(FailureColor), qPrintable(where));
    };
    auto* dispatcher = QAbstractEventDispatcher::instance();
    const auto connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] {
      if (pressing || !w.link->inUse() || QTest::currentTestFailed()) return;
      pressing = true;
      ++pumps;
      for (QWidget* button : buttons) press(button);
      pressing = false;
    });

    QTest::mouseClick(form.FormatCard, Qt::LeftButton);
    QObject::disconnect(connection);
    if (QTest::currentTestFailed()) return;

    qInfo("every button pressed at each of %d pumps", pumps);
    // At least a pump after each cell's write and after its read.
    QVERIFY(pumps >= 2 * 0x7F);
    QStringList traced;
    for (const QString& line : std::as_const(w.trace)) traced << shortLine(line);
    QCOMPARE(traced, formatTrace(hid));
    QCOMPARE(counter.opens, 2);
    QCOMPARE(counter.mostOpenAtOnce, 1);

    QCOMPARE(colorOf(form.FormatCard), QColor(SuccessColor));
    QCOMPARE(w.cell(0), cellZero);
    QCOMPARE(w.cell(1), QStringLiteral("00100000"));
    for (int cell = 2; cell <= 0x7F; ++cell)
      QCOMPARE(w.cell(cell), QString(cell == 4 ? "05000000" : "00000000"));
    // One confirmation: the HID reader's own, or over FTDI the computer's. A refused Beep press has the
    // computer beep in the reader's place, so the computer's beeps are those presses besides.
    QCOMPARE(w.reader().beepCount(), hid ? 1 : 0);
    QCOMPARE(w.computerBeeps, pumps + (hid ? 0 : 1));
    QCOMPARE(form.WrNumHist->count(), 1);
    QCOMPARE(form.NumToWrite->text(), QStringLiteral("8"));
    QCOMPARE(form.CUgrid->cell(0, 1), QStringLiteral("31"));
    QVERIFY(form.NumberWrite->isEnabled() && form.FormatCard->isEnabled());
    QVERIFY(!w.link->inUse());
    QVERIFY(!w.link->readerOpen());
    // The list's own buttons are no card operations: they did their work.
    QVERIFY(messages.isEmpty());
    QCOMPARE(editorStarts, pumps);
    QFile saved(dir.filePath("log.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("31\t10:00:00\r\n"));
  }

  // Exit pressed from the start page while an operation holds the reader: refused, with a red Exit and
  // the reason in the start page's title row, and the operation ends as it would have. Once the reader
  // is free the reason goes and Exit closes the window.
  void exitWhileAnOperationRuns_data() {
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("Format") << "FormatCard"
                            << "Exit refused: Format is still writing";
    QTest::newRow("Check") << "CheckU"
                           << "Exit refused: Check is still reading";
  }
  void exitWhileAnOperationRuns() {
    QFETCH(QString, pressed);
    QFETCH(QString, refusal);
    WindowOnVirtualReader w(WindowOnVirtualReader::on(VirtualReader::Kind::Hid));
    TForm1& form = *w.form;
    form.Timer2.stop();
    w.link->WaitTimer.setInterval(0);
    w.reader().hidPort().setInstantTime(true);
    w.showHardwareSetup();
    w.putCell(4, "08000000");
    for (int cell = 5; cell <= 8; ++cell) w.putCell(cell, "1F100000");
    Panel* operation = form.findChild<Panel*>(pressed);

    bool pressedExit = false;
    const auto connection =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] {
          if (pressedExit || !w.link->inUse()) return;
          pressedExit = true;
          QTest::mouseClick(form.HWreturn, Qt::LeftButton);
          QTest::mouseClick(form.Exit, Qt::LeftButton);
        });
    QTest::mouseClick(operation, Qt::LeftButton);
    QObject::disconnect(connection);

    QVERIFY(pressedExit);
    QVERIFY(form.isVisible());
    QCOMPARE(colorOf(form.Exit), QColor(FailureColor));
    QCOMPARE(colorOf(operation), QColor(SuccessColor));
    QCOMPARE(w.reader().beepCount(), 1);
    QCOMPARE(form.PageControl1->activePage(), form.WelcomePage);
    QVERIFY(form.ExitRefused->isVisible());
    QCOMPARE(form.ExitRefused->text(), refusal);

    form.Timer2Timer();
    QVERIFY(!form.ExitRefused->isVisible());
    QTest::mouseClick(form.Exit, Qt::LeftButton);
    QVERIFY(!form.isVisible());
  }
};

DESIGN_SCREEN_TEST_MAIN(TestPressesWhilePumping)
#include "tst_presses_while_pumping.moc"
