// Every card operation of the hardware setup page under every reader fault at every exchange, through
// the window's own handlers on the virtual reader. Whatever the fault, the operator is never shown a
// success for a card that does not hold what was planned, no cell is written after the one that failed,
// and the reader, the one-action guard and the buttons are free again afterwards.

#include <QCheckBox>
#include <QTest>
#include <functional>

#include "forms/countdown_window.h"
#include "forms/design_screen.h"
#include "platform/colors.h"
#include "platform/digits_edit.h"
#include "platform/panel.h"
#include "setup/outcome_sign.h"
#include "setup/time_of_day.h"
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

struct Fault {
  enum class Kind { NoCard, Drop, Late, Cut, Flip } kind;
  int parameter = 0;
  QString name() const {
    static const char* names[] = {"no-card", "drop", "late", "cut", "flip"};
    const QString base = names[int(kind)];
    return kind == Kind::Cut || kind == Kind::Flip ? base + ':' + QString::number(parameter) : base;
  }
};

QList<Fault> everyFault() {
  QList<Fault> faults = {{Fault::Kind::NoCard}, {Fault::Kind::Drop}, {Fault::Kind::Late}};
  for (int k = 0; k <= 8; ++k) faults << Fault{Fault::Kind::Cut, k};
  for (int b = 0; b <= 8; ++b) faults << Fault{Fault::Kind::Flip, b};
  return faults;
}

// A card whose every cell differs from anything an operation writes, so that every write shows.
const QString Untouched = QStringLiteral("5A5A5A5A");

CardPlan stationPlan(const QString& code) {
  return {{4, "00010000"}, {5, code + "100004"}, {6, "00250000"}};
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
    };
  }

  void resetCard(WindowOnVirtualReader& w) {
    VirtualCard& card = w.reader().card();
    card.setPresent(true);
    for (int cell = 0; cell < VirtualCard::CellCount; ++cell) card.write(cell, {0x5A, 0x5A, 0x5A, 0x5A});
    w.reader().responder().clearFaults();
  }

  void inject(WindowOnVirtualReader& w, const Fault& fault, int exchange) {
    ReaderResponder& responder = w.reader().responder();
    switch (fault.kind) {
      case Fault::Kind::NoCard:
        responder.removeCardBefore(exchange);
        break;
      case Fault::Kind::Drop:
        responder.dropReply(exchange);
        break;
      case Fault::Kind::Late:
        responder.delayReply(exchange);
        break;
      case Fault::Kind::Cut:
        responder.cutReply(exchange, fault.parameter);
        break;
      case Fault::Kind::Flip:
        responder.flipReplyByte(exchange, fault.parameter);
        break;
    }
  }

  // Runs `op` once with `fault` at its exchange `at` (from 1; 0 for no fault) and checks every promise.
  // lastExchanges is then the number of cell exchanges the run made.
  void runOnce(WindowOnVirtualReader& w, const Operation& op, const Fault& fault, int at) {
    TForm1& form = *w.form;
    TForm2* form2 = form.Form2;
    resetCard(w);
    op.prepare(form);
    now = QTime(10, 0, 0);
    form.Timer2Timer();
    const int exchangesBefore = w.reader().responder().exchangeCount();
    const int beepsBefore = w.beeps();
    const int readerBeepsBefore = w.reader().beepCount();
    const int tracedBefore = int(w.trace.size());
    if (at > 0) inject(w, fault, exchangesBefore + at);
    const QString unitNumber = form.UNedit->text();
    Panel* button = form.findChild<Panel*>(op.button);

    QTest::mouseClick(button, Qt::LeftButton);

    const QString where = QStringLiteral("%1, %2 at exchange %3").arg(op.name, fault.name()).arg(at);
    bool success =
        w.beeps() > beepsBefore || button->palette().color(QPalette::Window) == QColor(SuccessColor);
    if (form2->isVisible()) {
      success = true;
      QVERIFY2(form.UNedit->text() != unitNumber, qPrintable(where));
      // The countdown's zero gives the beep; the tick after it hides the window.
      for (int second = 1; second <= 5; ++second) {
        now = QTime(10, 0, second);
        form.Timer2Timer();
      }
      QVERIFY2(w.beeps() > beepsBefore, qPrintable(where));
      QVERIFY2(!form2->isVisible(), qPrintable(where));
    } else {
      QVERIFY2(form.UNedit->text() == unitNumber, qPrintable(where));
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

    QVERIFY2(!w.link->inUse(), qPrintable(where));
    QVERIFY2(!w.link->HidHandle, qPrintable(where));
    QVERIFY2(button->isEnabled(), qPrintable(where));
    lastExchanges = w.reader().responder().exchangeCount() - exchangesBefore -
                    (w.reader().beepCount() - readerBeepsBefore);
  }

  void runMatrix(VirtualReader::Kind kind, bool sample) {
    ReaderPortOptions options = WindowOnVirtualReader::on(kind);
    WindowOnVirtualReader w(options);
    w.form->Timer2.stop();
    w.link->WaitTimer.setInterval(0);  // the beep's wait, in virtual time
    if (kind == VirtualReader::Kind::Hid) w.reader().hidPort().setInstantTime(true);
    const QList<Fault> faults = everyFault();
    int faulted = 0;
    for (const Operation& op : operations()) {
      runOnce(w, op, {}, 0);
      if (QTest::currentTestFailed()) return;
      const int exchanges = lastExchanges;
      for (int at = 1; at <= exchanges; ++at) {
        for (int f = 0; f < faults.size(); ++f) {
          if (sample && (f + at) % 5 != 0) continue;
          runOnce(w, op, faults[f], at);
          if (QTest::currentTestFailed()) return;
          ++faulted;
        }
      }
    }
    qInfo("%s: %d faulted operations", kind == VirtualReader::Kind::Hid ? "HID" : "FTDI", faulted);
  }

 private slots:
  void initTestCase() {
    setTimeOfDaySource([this] { return now; });
  }
  void cleanupTestCase() { setTimeOfDaySource({}); }

  void everyFaultAtEveryExchangeOverHid() { runMatrix(VirtualReader::Kind::Hid, false); }
  void faultSampleOverFtdi() { runMatrix(VirtualReader::Kind::Ftdi, true); }
};

DESIGN_SCREEN_TEST_MAIN(TestFaultMatrix)
#include "tst_fault_matrix.moc"
