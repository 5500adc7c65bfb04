// zyq-rumbel-bench: what the program adds to the time a card operation takes on the virtual readers.
// Prints one JSON object per line: a figure ("value"), and where the reader sets a lower bound, that
// bound ("floor", the time the virtual reader itself spent waiting, as it measured it) and their ratio.
//   format_hid_ms        a 127-cell "Format Card" press over HID with 1 ms each way, from the press to
//                        the reader's close; the confirmation beep's wait that follows is left out.
//   format_hid_press_ms  the same whole press; its floor adds the beep's wait as it passed, from the beep
//                        report written to the reader's close.
//   format_ftdi_low_latency_ms    a whole "Format Card" press over the system's virtual FTDI reader (on
//                        Linux the pty, on Windows the reader in this process), paced at 19,200 baud, its
//                        chip on the settings the program makes: the latency timer (1 ms), and on Windows
//                        the event character too.
//   format_ftdi_chip_default_ms   the same with the chip ignoring the program's settings: it holds every
//                        reply until its default 16 ms timer runs out.
//   format_*_no_line_time_ms  the same with no line time: what the program adds (FTDI: with the
//                        virtual reader's round trips).
//   format_ftdi_event_char_ms     a whole "Format Card" press over the virtual FTDI reader in this
//                        process, paced at 19,200 baud, its chip passing each reply on at its stop byte
//                        (the event character the program sets) ...
//   format_ftdi_timer_only_ms     ... and the same with the chip ignoring the event character, on the
//                        program's 1 ms latency timer alone.
//   check_hid_ms, check_ftdi_ms   a "Check" press over a full log of 121 entries, paced as the Format
//                        (the HID beep's wait left out), twice each: "replies": "pass", the virtual
//                        reader's own replies, which pass the checksum test; "replies": "fail", the
//                        reader's replies with another checksum (the other-checksum fault).
//   exchange_us          one read-cell exchange, the program's side alone (HID, no latency).
//   dump_*_ms            a whole-card dump through the card tool's code.
//   status_refresh_ms    one reader status as the status line makes it, on this computer's real readers:
//                        the HID enumeration, the FTDI serial ports, the device files' access rights.
//   board_ms             the units board as its page builds it: a day's journal file of 2,000 lines read
//                        back and the board built on 60 courses of 25 controls (the mean of 50).
//   course_import_1mb_ms a course file of 1 MB in IOF XML 3.0 read into courses (the mean of 10).
//   journal_line_ms      one preparation journal line recorded through the journal writer (its write and
//                        fsync), waited for line by line, in a folder beside this program: on the disk, not
//                        in /tmp, which may be a tmpfs.
//   window_start_ms      the main window made (its journal writer too) and shown until its first paint;
//                        its floor is a bare window of the same size shown the same way (median of 5 each,
//                        after one of each unmeasured). The pages the window builds once the loop is idle
//                        after its first paint are not in it.
//   peak_rss_kib         the peak resident memory of the run (Windows: peak_working_set_kib, its peak
//                        working set).
// A figure whose run failed is printed as its name and the reason ("failed"), with no value, and the next
// figure is timed; the exit status is then 1. It asserts nothing else. With --soak N it instead reads N
// random replies on each reader kind and prints one JSON object per kind; it exits 1 when a read left
// anything but nothing or the value the reply was made to carry, or the checksum test judged a reply
// otherwise than it was made.

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "board/unit_board.h"
#include "event/course_import.h"
#include "forms/main_window.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"
#include "os/whole_file.h"
#include "reader/reader_link.h"
#include "reader/reader_status.h"
#include "reader/transport/hidapi_port.h"
#include "reader/transport/system_ftdi.h"
#include "sim/virtual_reader.h"
#include "tools/card_commands.h"
#include "tools/check_timing.h"
#include "tools/format_timing.h"
#include "tools/peak_memory.h"
#include "tools/random_replies.h"

namespace {
int failedFigures = 0;

void printLine(const QJsonObject& line) {
  QTextStream(stdout) << QJsonDocument(line).toJson(QJsonDocument::Compact) << Qt::endl;
}

// One JSON line: the figure, and its floor and their ratio when it has one.
void printFigure(const QString& name, double value, std::optional<double> floor = std::nullopt,
                 const QJsonObject& more = {}) {
  QJsonObject line = more;
  line.insert(QStringLiteral("name"), name);
  line.insert(QStringLiteral("value"), std::round(value * 1000.0) / 1000.0);
  if (floor && *floor > 0) {
    line.insert(QStringLiteral("floor"), std::round(*floor * 1000.0) / 1000.0);
    line.insert(QStringLiteral("ratio"), std::round(value / *floor * 10000.0) / 10000.0);
  }
  printLine(line);
}

// One JSON line for a figure whose run failed: its name and why, in place of its value.
void printFailure(const QString& name, const QString& reason, const QJsonObject& more = {}) {
  ++failedFigures;
  QJsonObject line = more;
  line.insert(QStringLiteral("name"), name);
  line.insert(QStringLiteral("failed"), reason);
  printLine(line);
}

// A timed run's figure, or its failure when it failed.
void printRun(const QString& name, const QString& failure, double value, std::optional<double> floor,
              const QJsonObject& more) {
  if (failure.isEmpty())
    printFigure(name, value, floor, more);
  else
    printFailure(name, failure, more);
}

// A whole-card dump through the card tool's code; the floor is the HID reader's sleeps (its latency).
void timeDump(VirtualReader::Kind kind, std::chrono::milliseconds latency, const QString& name) {
  QString error;
  auto reader = VirtualReader::create(kind, {}, &error);
  if (!reader) return printFailure(name, error);
  reader->responder().setLatency(latency);
  ReaderLink link(reader->hidPort(), reader->d2xx(), [] {});
  QString sink;
  QTextStream out(&sink);
  CardCommands commands(link, out);
  QElapsedTimer timer;
  timer.start();
  const CommandResult result = commands.run({QStringLiteral("dump")});
  const double ms = double(timer.nsecsElapsed()) / 1e6;
  if (result.exitCode != ExitOk) return printFailure(name, result.message);
  std::optional<double> floor;
  if (latency.count() > 0) floor = double(reader->lineWaitTime().count()) / 1e6;
  printFigure(name, ms, floor, {{QStringLiteral("exchanges"), reader->responder().exchangeCount()}});
}

// The program's own side of one exchange: checksum, frame, report, reply text, register texts; the
// virtual HID device answers at once, in the same thread.
void timeExchange(int rounds) {
  QString error;
  auto reader = VirtualReader::create(VirtualReader::Kind::Hid, {}, &error);
  if (!reader) return printFailure(QStringLiteral("exchange_us"), error);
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
  printFigure(QStringLiteral("exchange_us"), double(timer.nsecsElapsed()) / 1e3 / rounds, std::nullopt,
              {{QStringLiteral("exchanges"), rounds}});
}

// One reader status refresh on the real sources; it opens no device, so it runs on any computer.
void timeStatusRefresh(int rounds) {
  HidapiPort hid;
  const std::unique_ptr<SystemFtdi> ftdi = makeSystemFtdi({});
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < rounds; ++i)
    readerStatus({hid.enumerate(), hid.enumerateError(), ftdi->ports(), ftdi->unavailable()});
  printFigure(QStringLiteral("status_refresh_ms"), double(timer.nsecsElapsed()) / 1e6 / rounds, std::nullopt,
              {{QStringLiteral("refreshes"), rounds}});
}

// The first line, which makes the folder and the file, is left out of the mean.
void timeJournalLine(int lines) {
  QTemporaryDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/journal-bench-XXXXXX"));
  if (!folder.isValid()) return printFailure(QStringLiteral("journal_line_ms"), folder.errorString());
  JournalEntry entry;
  entry.time = QDateTime::currentDateTime();
  entry.reader = QStringLiteral("virtual-hid");
  entry.operation = QStringLiteral("format");
  entry.cellsPlanned = entry.cellsVerified = 127;
  entry.result = JournalResult::Ok;
  JournalWriter writer(folder.path());
  writer.append(entry);
  writer.waitForQueued();
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < lines; ++i) {
    writer.append(entry);
    writer.waitForQueued();
  }
  const double ms = double(timer.nsecsElapsed()) / 1e6 / lines;
  const QString path = folder.filePath(journalFileName(entry.time.date()));
  if (readJournal(path).lines.size() != std::size_t(lines) + 1)
    return printFailure(QStringLiteral("journal_line_ms"), QStringLiteral("not every line reached ") + path);
  printFigure(QStringLiteral("journal_line_ms"), ms, std::nullopt,
              {{QStringLiteral("lines"), lines}, {QStringLiteral("folder"), folder.path()}});
}

// The codes of the benchmark's courses: course `course`'s control `control`, from a pool of 200 codes.
QString benchCode(int course, int control) {
  return QString::number(31 + (course * 7 + control * 3) % 200);
}

void timeBoard(int rounds) {
  const QString name = QStringLiteral("board_ms");
  constexpr int Courses = 60, Controls = 25, Lines = 2000;
  std::vector<ImportedCourse> courses(Courses);
  for (int c = 0; c < Courses; ++c)
    for (int i = 0; i < Controls; ++i) courses[c].controls << benchCode(c, i);
  // Settings of the courses' codes, and every fourth line a Check of one course's controls.
  QTemporaryDir folder;
  const QDateTime start(QDate(2026, 5, 2), QTime(8, 0));
  QByteArray file = QByteArray(JournalHeader) + JournalLineEnd;
  for (int line = 0; line < Lines; ++line) {
    JournalEntry entry;
    entry.time = start.addSecs(line * 10);
    entry.reader = QStringLiteral("hid");
    entry.result = JournalResult::Ok;
    const QString clock = entry.time.time().toString(QStringLiteral("HH:mm:ss"));
    if (line % 4 == 3) {
      entry.operation = QStringLiteral("check");
      QStringList entries;
      for (int i = 0; i < Controls; ++i) entries << benchCode(line % Courses, i) + QLatin1Char(' ') + clock;
      entry.entries = entries.join(QStringLiteral("; "));
      entry.entryCount = QString::number(Controls);
    } else {
      entry.operation = QStringLiteral("control");
      entry.unit = benchCode(line % Courses, line % Controls);
      entry.cardTime = clock;
    }
    file += journalLine(entry).toUtf8() + JournalLineEnd;
  }
  const QString path = folder.filePath(journalFileName(start.date()));
  QString error;
  if (!saveWholeFile(path, file, &error)) return printFailure(name, error);
  std::size_t rows = 0;
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < rounds; ++i) {
    const JournalDay day = readJournal(path, std::numeric_limits<int>::max());
    if (day.lines.size() != std::size_t(Lines))
      return printFailure(name, QStringLiteral("not every line read"));
    rows = buildUnitBoard(courses, day.lines, BoardReaders::Real).rows.size();
  }
  printFigure(name, double(timer.nsecsElapsed()) / 1e6 / rounds, std::nullopt,
              {{QStringLiteral("lines"), Lines},
               {QStringLiteral("courses"), Courses},
               {QStringLiteral("controls"), Controls},
               {QStringLiteral("rows"), qint64(rows)}});
}

void timeCourseImport(int rounds) {
  const QString name = QStringLiteral("course_import_1mb_ms");
  constexpr qsizetype Size = 1024 * 1024;
  QByteArray xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CourseData xmlns=\"http://www.orienteering.org/"
      "datastandard/3.0\" iofVersion=\"3.0\">\n<Event><Name>Benchmark</Name></Event>\n<RaceCourseData>\n";
  for (int code = 31; code < 231; ++code)
    xml += "<Control><Id>" + QByteArray::number(code) + "</Id><PunchingUnitId>" + QByteArray::number(code) +
           "</PunchingUnitId></Control>\n";
  int courses = 0;
  const QByteArray end = "</RaceCourseData>\n</CourseData>\n";
  while (xml.size() + end.size() < Size) {
    xml += "<Course><Id>" + QByteArray::number(courses + 1) + "</Id><Name>Course " +
           QByteArray::number(courses + 1) +
           "</Name><Length>5600</Length><Climb>120</Climb>\n"
           "<CourseControl type=\"Start\"><Control>S1</Control></CourseControl>\n";
    for (int i = 0; i < 25; ++i)
      xml += "<CourseControl><Control>" + benchCode(courses, i).toLatin1() +
             "</Control><LegLength>350</LegLength></CourseControl>\n";
    xml += "<CourseControl type=\"Finish\"><Control>F1</Control></CourseControl></Course>\n";
    xml += "<ClassCourseAssignment><ClassName>Class " + QByteArray::number(courses + 1) +
           "</ClassName><CourseName>Course " + QByteArray::number(courses + 1) +
           "</CourseName></ClassCourseAssignment>\n";
    ++courses;
  }
  xml += end;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("courses.xml"));
  QString error;
  if (!saveWholeFile(path, xml, &error)) return printFailure(name, error);
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < rounds; ++i) {
    const CourseImport import = importCourses(path);
    if (import.refused()) return printFailure(name, import.refusal.english);
    if (import.courses.size() != std::size_t(courses))
      return printFailure(name, QStringLiteral("not every course read"));
  }
  printFigure(name, double(timer.nsecsElapsed()) / 1e6 / rounds, std::nullopt,
              {{QStringLiteral("bytes"), qint64(xml.size())}, {QStringLiteral("courses"), courses}});
}

// The median of `rounds` timings of `start`, after one unmeasured.
double medianMs(int rounds, const std::function<void()>& start) {
  start();
  std::vector<double> ms;
  for (int i = 0; i < rounds; ++i) {
    QElapsedTimer timer;
    timer.start();
    start();
    ms.push_back(double(timer.nsecsElapsed()) / 1e6);
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

void timeWindowStart(int rounds) {
  QString error;
  auto reader = VirtualReader::create(VirtualReader::Kind::Hid, {}, &error);
  if (!reader) return printFailure(QStringLiteral("window_start_ms"), error);
  ReaderLink link(reader->hidPort(), reader->d2xx(), [] {});
  QTemporaryDir folder;
  const double window = medianMs(rounds, [&] {
    JournalWriter journal(folder.path());
    TForm1 form(link);
    form.setJournal(&journal, folder.path(), {}, true);
    form.show();
    form.grab();
  });
  const double bare = medianMs(rounds, [] {
    QWidget widget;
    widget.resize(1024, 600);
    widget.show();
    widget.grab();
  });
  printFigure(QStringLiteral("window_start_ms"), window, bare);
}

void timeFormat(VirtualReader::Kind kind, int runs) {
  const bool hid = kind == VirtualReader::Kind::Hid;
  const QString pressName =
      hid ? QStringLiteral("format_hid_press_ms") : QStringLiteral("format_ftdi_low_latency_ms");
  const QString chipDefaultName = QStringLiteral("format_ftdi_chip_default_ms");
  const QString noLineTimeName =
      hid ? QStringLiteral("format_hid_no_line_time_ms") : QStringLiteral("format_ftdi_no_line_time_ms");
  QString error;
  const std::optional<FormatTimings> timings = timeFormats(kind, runs, &error);
  if (!timings) {
    const QString reason = QStringLiteral("Format: ") + error;
    for (const QString& name : hid ? QStringList{QStringLiteral("format_hid_ms"), pressName, noLineTimeName}
                                   : QStringList{pressName, chipDefaultName, noLineTimeName})
      printFailure(name, reason);
    return;
  }
  for (const FormatTiming& timing : timings->runs) {
    const QJsonObject cells{{QStringLiteral("cells"), timing.cells}};
    if (hid)
      printRun(QStringLiteral("format_hid_ms"), timing.failure, timing.cellsMs.value_or(0),
               timing.cellsFloorMs, cells);
    printRun(pressName, timing.failure, timing.pressMs, timing.pressFloorMs, cells);
  }
  for (const FormatTiming& timing : timings->chipDefaultRuns)
    printRun(chipDefaultName, timing.failure, timing.pressMs, timing.pressFloorMs,
             {{QStringLiteral("cells"), timing.cells}});
  printRun(noLineTimeName, timings->withoutLineTimeFailure, timings->withoutLineTimeMs, std::nullopt, {});
}

// The event character against the latency timer alone, on the FTDI reader in this process.
void timeFtdiEventChar(int runs) {
  const QString eventCharName = QStringLiteral("format_ftdi_event_char_ms");
  const QString timerOnlyName = QStringLiteral("format_ftdi_timer_only_ms");
  QString error;
  const std::optional<FormatTimings> timings = timeFormats(VirtualReader::Kind::Ftdi, runs, &error, {}, true);
  if (!timings) {
    for (const QString& name : {eventCharName, timerOnlyName})
      printFailure(name, QStringLiteral("Format: ") + error);
    return;
  }
  for (const auto& [name, timed] :
       {std::pair{eventCharName, &timings->runs}, std::pair{timerOnlyName, &timings->timerOnlyRuns}})
    for (const FormatTiming& timing : *timed)
      printRun(name, timing.failure, timing.pressMs, timing.pressFloorMs,
               {{QStringLiteral("cells"), timing.cells}});
}

void timeCheck(VirtualReader::Kind kind, int runs) {
  const QString name =
      kind == VirtualReader::Kind::Hid ? QStringLiteral("check_hid_ms") : QStringLiteral("check_ftdi_ms");
  for (const bool otherChecksum : {false, true}) {
    QString error;
    const std::optional<std::vector<CheckTiming>> timings = timeChecks(kind, otherChecksum, runs, &error);
    const QJsonObject replies{
        {QStringLiteral("replies"), otherChecksum ? QStringLiteral("fail") : QStringLiteral("pass")}};
    if (!timings) {
      printFailure(name, QStringLiteral("Check: ") + error, replies);
      continue;
    }
    for (const CheckTiming& timing : *timings) {
      QJsonObject counts = replies;
      counts.insert(QStringLiteral("entries"), timing.entries);
      counts.insert(QStringLiteral("exchanges"), timing.exchanges);
      printRun(name, timing.failure, timing.pressMs, timing.floorMs, counts);
    }
  }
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
               "\"checksummed\": %8, \"malformed\": %5, \"wrong\": %6, \"seconds\": %7}\n")
               .arg(QLatin1String(name))
               .arg(SoakSeed)
               .arg(run.reads)
               .arg(run.valuesRead)
               .arg(run.malformed)
               .arg(run.wrong)
               .arg(seconds, 0, 'f', 2)
               .arg(run.checksummed);
    out.flush();
    if (!run.firstProblem.isEmpty()) QTextStream(stderr) << name << ": " << run.firstProblem << Qt::endl;
    sound = sound && run.malformed == 0 && run.wrong == 0;
  }
  return sound ? 0 : 1;
}
}  // namespace

int main(int argc, char* argv[]) {
  // The Format is timed on the main window; without a display it is shown offscreen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption soakOption(
      QStringLiteral("soak"), QStringLiteral("Read this many random replies on each reader kind instead."),
      QStringLiteral("reads"));
  const QCommandLineOption runsOption(QStringLiteral("runs"),
                                      QStringLiteral("Time this many Formats on each reader kind (1)."),
                                      QStringLiteral("count"), QStringLiteral("1"));
  parser.addOption(soakOption);
  parser.addOption(runsOption);
  parser.process(app);
  const auto count = [&parser](const QCommandLineOption& option, const char* what) {
    bool ok = false;
    const long long value = parser.value(option).toLongLong(&ok);
    if (!ok || value < 1) {
      QTextStream(stderr) << "zyq-rumbel-bench: --" << option.names().first() << " wants a number of " << what
                          << " from 1" << Qt::endl;
      std::exit(2);
    }
    return value;
  };
  if (parser.isSet(soakOption)) return soak(count(soakOption, "reads"));
  const int runs = int(std::min<long long>(count(runsOption, "Formats"), 1000));

  using std::chrono::milliseconds;
  timeFormat(VirtualReader::Kind::Hid, runs);
  timeFormat(VirtualReader::Kind::Ftdi, runs);
  timeFtdiEventChar(runs);
  timeCheck(VirtualReader::Kind::Hid, runs);
  timeCheck(VirtualReader::Kind::Ftdi, runs);
  timeExchange(20000);
  timeDump(VirtualReader::Kind::Hid, milliseconds(0), QStringLiteral("dump_hid_ms"));
  timeDump(VirtualReader::Kind::Ftdi, milliseconds(0), QStringLiteral("dump_ftdi_ms"));
  timeDump(VirtualReader::Kind::Hid, milliseconds(5), QStringLiteral("dump_hid_latency_5ms_ms"));
  timeStatusRefresh(100);
  timeBoard(50);
  timeCourseImport(10);
  timeJournalLine(50);
  timeWindowStart(5);
  const PeakMemory memory = peakMemory();
  printFigure(memory.name, memory.kib);
  return failedFigures == 0 ? 0 : 1;
}
