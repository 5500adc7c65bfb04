// zyq-rumbel-bench: what a card exchange costs the program, and how long a whole-card dump takes, on the
// virtual readers (the real serial code runs for the FTDI one). Prints one table; asserts nothing.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "reader/reader_link.h"
#include "sim/virtual_reader.h"
#include "tools/card_commands.h"

namespace {
struct Figure {
  QString what;
  double totalMs;
  int exchanges;
};

Figure timeDump(VirtualReader::Kind kind, std::chrono::milliseconds latency, const QString& what) {
  QString error;
  auto reader = VirtualReader::create(kind, {}, &error);
  if (!reader) qFatal("%s", qPrintable(error));
  reader->responder().setLatency(latency);
  ReaderLink link(reader->hidPort(), reader->d2xx(), [] {});
  QString sink;
  QTextStream out(&sink);
  CardCommands commands(link, out);
  QElapsedTimer timer;
  timer.start();
  const CommandResult result = commands.run({QStringLiteral("dump")});
  const double ms = double(timer.nsecsElapsed()) / 1e6;
  if (result.exitCode != ExitOk) qFatal("%s", qPrintable(result.message));
  return {what, ms, reader->responder().exchangeCount()};
}

// The program's own side of one exchange: checksum, frame, report, reply text, register texts; the
// virtual HID device answers at once, in the same thread.
Figure timeExchanges(int rounds) {
  QString error;
  auto reader = VirtualReader::create(VirtualReader::Kind::Hid, {}, &error);
  ReaderLink link(reader->hidPort(), reader->d2xx(), [] {});
  PlainRegister cellToRead, valueRead, cellToWrite, valueToWrite;
  QObject operation;
  CardCells cells(link, {cellToRead, valueRead, cellToWrite, valueToWrite}, nullptr, nullptr);
  ReaderSession session(link);
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < rounds; ++i) {
    cellToRead.setText(QStringLiteral("04"));
    cells.SimpleReadClick(&operation);
  }
  return {QStringLiteral("one read-cell exchange, program side (HID, no latency)"),
          double(timer.nsecsElapsed()) / 1e6, rounds};
}
}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  using std::chrono::milliseconds;
  const QList<Figure> figures = {
      timeExchanges(20000),
      timeDump(VirtualReader::Kind::Hid, milliseconds(0), QStringLiteral("dump, virtual HID, no latency")),
      timeDump(VirtualReader::Kind::Ftdi, milliseconds(0),
               QStringLiteral("dump, virtual FTDI on a pty, no latency")),
      timeDump(VirtualReader::Kind::Hid, milliseconds(5),
               QStringLiteral("dump, virtual HID, 5 ms reader latency")),
  };
  QTextStream out(stdout);
  out << QStringLiteral("%1  %2  %3\n").arg("what", -58).arg("total ms", 10).arg("us/exchange", 12);
  for (const Figure& f : figures)
    out << QStringLiteral("%1  %2  %3\n")
               .arg(f.what, -58)
               .arg(f.totalMs, 10, 'f', 1)
               .arg(f.totalMs * 1000.0 / f.exchanges, 12, 'f', 1);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  out << "peak resident memory: " << usage.ru_maxrss / 1024 << " MiB\n";
  return 0;
}
