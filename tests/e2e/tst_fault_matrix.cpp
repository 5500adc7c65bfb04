// Every card operation of the hardware setup page under every reader fault at every exchange, through
// the window's own handlers on the virtual reader. Whatever the fault, the operator is never shown a
// success for a card that does not hold what was planned, no cell is written after the one that failed,
// and the reader, the one-action guard and the buttons are free again afterwards.

#include <QCheckBox>
#include <QTest>
#include <functional>

#include "forms/countdown_window.h"
#include "forms/design_screen.h"
#include "forms/reader_status_line.h"
#include "widgets/colors.h"
#include "widgets/digits_edit.h"
#include "widgets/list_box.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"
#include "forms/outcome_sign.h"
#include "os/time_of_day.h"
#include "window_on_virtual_reader.h"

namespace {
// What an operation is planned to leave on the card: cell and value text.
using CardPlan = QList<QPair<int, QString>>;

struct Operation {
  QString name;
  QString button;
  std::function<void(TForm1&)> prepare;
  CardPlan plan;
};

// The faults of one run, each at its exchange counted from the run's first: "flip@2:4, flip@3:5".
QString faultNames(const QList<ReaderFault>& faults) {
  static const char* names[] = {"no-card", "drop",   "late",    "cut",
                                "flip",    "unplug", "latency", "other-checksum"};
  QStringList texts;
  for (const ReaderFault& fault : faults) {
    QString text = names[int(fault.kind)];
    if (fault.exchange > 0) text += '@' + QString::number(fault.exchange);
    if (fault.kind == ReaderFault::Kind::Cut || fault.kind == ReaderFault::Kind::Flip)
      text += ':' + QString::number(fault.value);
    texts << text;
  }
  return texts.isEmpty() ? QStringLiteral("no fault") : texts.join(QLatin1String(", "));
}

// Every fault kind that spoils an exchange, with cut keeping 0 to 8 bytes and flip at bytes 0 to 8.
QList<ReaderFault> everyFault() {
  using Kind = ReaderFault::Kind;
  QList<ReaderFault> faults = {{Kind::NoCard}, {Kind::Drop}, {Kind::Late}, {Kind::Unplug}};
  for (int k = 0; k <= 8; ++k) faults << ReaderFault{Kind::Cut, 0, k};
  for (int b = 0; b <= 8; ++b) faults << ReaderFault{Kind::Flip, 0, b};
  return faults;
}

// A card whose every cell differs from anything an operation writes, so that every write shows.
const QString Untouched = QStringLiteral("5A5A5A5A");

CardPlan stationPlan(const QString& code) {
  return {{4, "00010000"}, {5, code + "100004"}, {6, "00250000"}};
}

// Cells 01 to `last` of a participant card written at 10:00:00 with `numberCell` in cell 03.
CardPlan participantPlan(const QString& numberCell, int last) {
  CardPlan plan = {{1, "00100000"}, {2, "00000000"}, {3, numberCell}, {4, "05000000"}};
  for (int cell = 5; cell <= last; ++cell) plan << qMakePair(cell, QStringLiteral("00000000"));
  return plan;
}

// A unit log of three entries, one of them empty.
const CardPlan UnitLog = {{4, "07000000"}, {5, "1F103015"}, {6, "00000000"}, {7, "F1104500"}};

// The rows a check lists for the unit log on the card: whatever happened to the replies on the way, a
// check that ends green lists exactly these.
QList<QStringList> unitLogRows() {
  QList<QStringList> rows;
  for (int i = 1; i < UnitLog.size(); ++i) {
    const QByteArray bytes = QByteArray::fromHex(UnitLog[i].second.toLatin1());
    const int code = std::uint8_t(bytes[0]);
    const QString time = bytes.mid(1).toHex(':').toUpper();
    if (code == 0xF1)
      rows << QStringList{"   Start", time};
    else if (code == 0xF0)
      rows << QStringList{"   Finish", time};
    else if (code != 0)
      rows << QStringList{QString::number(code), time};
  }
  return rows;
}
}  // namespace

class TestFaultMatrix : public QObject {
  Q_OBJECT

  QTime now{10, 0, 0};
  int lastExchanges = 0;

  QList<Operation> operations() const {
    const auto none = [](TForm1&) {};
    return {
        {"Control", "SAcont", [](TForm1& f) { f.UNedit->setText("31"); }, stationPlan("1F")},
        {"Clearing", "SAclear", none, stationPlan("F3")},
        {"Start", "SAstart", none, stationPlan("F1")},
        {"Finish", "SAfinish", none, stationPlan("F0")},
        {"Active Mode On", "SAactON", none, {{4, "05020000"}}},
        {"Active Mode Off", "SAactOff", none, {{4, "03030303"}}},
        {"Check", "CheckU", none, {}},
        {"Write, clearing", "NumberWrite",
         [](TForm1& f) {
           f.NumToWrite->setText("1234");
           f.WriteNumberClear->setChecked(true);
         },
         participantPlan("22060000", 0x7F)},
        {"Write", "NumberWrite",
         [](TForm1& f) {
           f.NumToWrite->setText("1234");
           f.WriteNumberClear->setChecked(false);
         },
         participantPlan("22060000", 6)},
        {"Format", "FormatCard", [](TForm1& f) { f.WriteNumberClear->setChecked(false); },
         participantPlan("00000000", 0x7F)},
    };
  }

  void resetCard(WindowOnVirtualReader& w) {
    w.reader().responder().clearFaults();
    VirtualCard& card = w.reader().card();
    card.setPresent(true);
    for (int cell = 0; cell < VirtualCard::CellCount; ++cell) card.write(cell, {0x5A, 0x5A, 0x5A, 0x5A});
    for (const auto& [cell, value] : UnitLog) w.putCell(cell, value);
  }

  // Runs `op` once with `faults`, each at its exchange counted from the run's first (from 1; 0 for a fault
  // of every exchange), and checks every promise. lastExchanges is then the number of cell exchanges the
  // run made.
  void runOnce(WindowOnVirtualReader& w, const Operation& op, const QList<ReaderFault>& faults) {
    TForm1& form = *w.form;
    TForm2* form2 = form.Form2;
    resetCard(w);
    op.prepare(form);
    now = QTime(10, 0, 0);
    form.Timer2Timer();
    const int exchangesBefore = w.reader().responder().exchangeCount();
    const int beepsBefore = w.beeps();
    const int tracedBefore = int(w.trace.size());
    for (ReaderFault fault : faults) {
      if (fault.exchange > 0) fault.exchange += exchangesBefore;
      w.reader().responder().inject(fault);
    }
    const QString unitNumber = form.UNedit->text();
    const QString participantNumber = form.NumToWrite->text();
    const int listed = form.WrNumHist->count();
    Panel* button = form.findChild<Panel*>(op.button);

    QTest::mouseClick(button, Qt::LeftButton);

    const QString where = op.name + QStringLiteral(", ") + faultNames(faults);
    // Every sign of success an operator could take: the beep, green, a listed or stepped number, the
    // countdown.
    const bool numbered = form.WrNumHist->count() != listed || form.NumToWrite->text() != participantNumber;
    const bool success = w.beeps() > beepsBefore || colorOf(button) == QColor(SuccessColor) || numbered ||
                         form.UNedit->text() != unitNumber || form2->isVisible();
    if (form2->isVisible()) {
      // Only a control steps the unit number on.
      QVERIFY2((form.UNedit->text() != unitNumber) == (op.button == "SAcont"), qPrintable(where));
      // The countdown's zero gives the beep; the tick after it hides the window.
      for (int second = 1; second <= 5; ++second) {
        now = QTime(10, 0, second);
        form.Timer2Timer();
      }
      QVERIFY2(w.beeps() > beepsBefore, qPrintable(where));
      QVERIFY2(!form2->isVisible(), qPrintable(where));
    }
    if (success && op.button == "CheckU") {
      const QList<QStringList> rows = unitLogRows();
      for (int row = 1; row <= rows.size() + 1; ++row) {
        const QStringList shown = {form.CUgrid->cell(0, row), form.CUgrid->cell(1, row)};
        QVERIFY2(shown == rows.value(row - 1, {"", ""}), qPrintable(where + ": false success"));
      }
    }

    // Cells written, in order, from the trace: never one after the cell whose read-back failed.
    QList<int> written;
    for (qsizetype i = tracedBefore; i < w.trace.size(); ++i) {
      const QString& line = w.trace[i];
      const QString frame = line.startsWith("> 3F ") ? line.mid(8) : line.mid(2);
      if (line.startsWith("> ") && frame.startsWith("FD 02 ")) written << frame.mid(6, 2).toInt(nullptr, 16);
    }
    for (int i = 0; i < written.size(); ++i)
      QVERIFY2(i < op.plan.size() && written[i] == op.plan[i].first, qPrintable(where));
    const bool complete = std::all_of(op.plan.begin(), op.plan.end(), [&w](const QPair<int, QString>& p) {
      return w.cell(p.first) == p.second;
    });
    if (success)
      QVERIFY2(complete && written.size() == op.plan.size(), qPrintable(where + ": false success"));
    // A failure ends at the cell whose read-back differed: that is the last cell written.
    if (!success && !written.isEmpty()) {
      QVERIFY2(form.CellToWrite->text().toInt(nullptr, 16) == written.last(), qPrintable(where));
      QVERIFY2(form.ValueRead->text() != form.ValueToWrite->text(), qPrintable(where));
    }
    // A failure says why, naming the cell where it stopped: the one last read.
    if (!success) {
      const QString reason = form.StatusLine->toolTip();
      QVERIFY2(reason.contains("cell " + form.CellToRead->text()), qPrintable(where + ": " + reason));
    }

    QVERIFY2(!w.link->inUse(), qPrintable(where));
    QVERIFY2(!w.link->readerOpen(), qPrintable(where));
    QVERIFY2(form.NumberWrite->isEnabled() && form.FormatCard->isEnabled(), qPrintable(where));
    lastExchanges = w.reader().responder().exchangeCount() - exchangesBefore;
  }

  void runMatrix(VirtualReader::Kind kind, bool sample) {
    ReaderPortOptions options = WindowOnVirtualReader::on(kind);
    WindowOnVirtualReader w(options);
    w.form->Timer2.stop();
    w.link->WaitTimer.setInterval(0);  // the beep's wait, in virtual time
    if (kind == VirtualReader::Kind::Hid) w.reader().hidPort().setInstantTime(true);
    const QList<ReaderFault> faults = everyFault();
    int faulted = 0;
    for (const Operation& op : operations()) {
      runOnce(w, op, {});
      if (QTest::currentTestFailed()) return;
      const int exchanges = lastExchanges;
      // The sample: every fault kind once per operation, at exchanges spread over the operation.
      for (int f = 0; f < faults.size(); ++f) {
        for (int at = 1; at <= exchanges; ++at) {
          if (sample && at != 1 + (f * 7) % exchanges) continue;
          ReaderFault fault = faults[f];
          fault.exchange = at;
          runOnce(w, op, {fault});
          if (QTest::currentTestFailed()) return;
          ++faulted;
        }
      }
    }
    qInfo("%s: %d faulted operations", kind == VirtualReader::Kind::Hid ? "HID" : "FTDI", faulted);
  }

  // Check with bytes of its read replies flipped: one flip at every exchange, and flips on two and three
  // exchanges in a row (a read and the reads that confirm it) at bytes that differ, each at every byte;
  // on a reader whose replies pass the checksum test, and on one whose replies never do.
  void runCheckUnderFlips(const QList<ReaderFault>& readerFaults) {
    WindowOnVirtualReader w(WindowOnVirtualReader::on(VirtualReader::Kind::Hid));
    w.form->Timer2.stop();
    w.link->WaitTimer.setInterval(0);
    w.reader().hidPort().setInstantTime(true);
    const Operation check = operations()[6];
    QCOMPARE(check.button, QString("CheckU"));
    runOnce(w, check, readerFaults);
    const int exchanges = lastExchanges;
    int runs = 0;
    for (int flips = 1; flips <= 3; ++flips) {
      for (int at = 1; at <= exchanges + flips; ++at) {
        for (int byte = 0; byte <= 8; ++byte) {
          QList<ReaderFault> faults = readerFaults;
          for (int i = 0; i < flips; ++i)
            faults << ReaderFault{ReaderFault::Kind::Flip, at + i, (byte + i) % 9};
          runOnce(w, check, faults);
          if (QTest::currentTestFailed()) return;
          ++runs;
        }
      }
    }
    qInfo("%s: %d flipped checks", qPrintable(faultNames(readerFaults)), runs);
  }

 private slots:
  void initTestCase() {
    setTimeOfDaySource([this] { return now; });
    // The countdown's seconds: the monotonic clock goes with the time of day.
    setMonotonicSource([this] { return qint64(now.msecsSinceStartOfDay()); });
  }
  void cleanupTestCase() {
    setTimeOfDaySource({});
    setMonotonicSource({});
  }

  void everyFaultAtEveryExchangeOverHid() { runMatrix(VirtualReader::Kind::Hid, false); }
  void faultSampleOverFtdi() { runMatrix(VirtualReader::Kind::Ftdi, true); }
  void checkUnderFlips_data() {
    QTest::addColumn<bool>("otherChecksum");
    QTest::newRow("replies pass the checksum test") << false;
    QTest::newRow("replies with another checksum") << true;
  }
  void checkUnderFlips() {
    QFETCH(bool, otherChecksum);
    runCheckUnderFlips(otherChecksum ? QList<ReaderFault>{{ReaderFault::Kind::OtherChecksum}}
                                     : QList<ReaderFault>{});
  }
};

DESIGN_SCREEN_TEST_MAIN(TestFaultMatrix)
#include "tst_fault_matrix.moc"
