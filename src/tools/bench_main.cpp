// zyq-rumbel-bench: what a card exchange costs the program, and how long a whole-card dump takes, on the
// virtual readers (the real serial code runs for the FTDI one). Prints one table; asserts nothing.
// With --soak N it instead reads N random replies on each reader kind and prints one JSON object per
// kind; it exits 1 when a read left anything but nothing or the value the reply carried.

#include <sys/resource.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "reader/reader_link.h"
#include "sim/virtual_reader.h"
#include "tools/card_commands.h"
#include "tools/random_replies.h"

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
constexpr std::uint32_t SoakSeed = 20261216;

int soak(long long count) {
  bool sound = true;
  QTextStream out(stdout);
  for (const auto& [channel, name] :
       {std::pair{ReplyChannel::HidReports, "hid"}, std::pair{ReplyChannel::SerialReplies, "ftdi"}}) {
    QElapsedTimer timer;
    timer.start();
    const RandomReplyRun run = runRandomReplies(channel, count, SoakSeed);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    out << QStringLiteral(
               "{\"soak\": \"%1\", \"seed\": %2, \"reads\": %3, \"values_read\": %4, "
               "\"malformed\": %5, \"wrong\": %6, \"seconds\": %7}\n")
               .arg(QLatin1String(name))
               .arg(SoakSeed)
               .arg(run.reads)
               .arg(run.valuesRead)
               .arg(run.malformed)
               .arg(run.wrong)
               .arg(seconds, 0, 'f', 2);
    out.flush();
    if (!run.firstProblem.isEmpty()) QTextStream(stderr) << name << ": " << run.firstProblem << Qt::endl;
    sound = sound && run.malformed == 0 && run.wrong == 0;
  }
  return sound ? 0 : 1;
}
}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption soakOption(
      QStringLiteral("soak"), QStringLiteral("Read this many random replies on each reader kind instead."),
      QStringLiteral("reads"));
  parser.addOption(soakOption);
  parser.process(app);
  if (parser.isSet(soakOption)) {
    bool ok = false;
    const long long count = parser.value(soakOption).toLongLong(&ok);
    if (!ok || count < 1) {
      QTextStream(stderr) << "zyq-rumbel-bench: --soak wants a number of reads from 1" << Qt::endl;
      return 2;
    }
    return soak(count);
  }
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
