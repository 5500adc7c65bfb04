#include "board/unit_board.h"

#include <QTime>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "operations/operation_names.h"
#include "reader/unit_codes.h"

namespace {
// A punch may be this much later than the moment the check card was read: the check card is read some
// seconds after the last unit was punched, never before.
constexpr int PunchAfterCheckMs = 5000;
constexpr int HighestCode = 255;
const QString VirtualReaderPrefix = QStringLiteral("virtual-");
const QString StartName = QStringLiteral("Start");
const QString FinishName = QStringLiteral("Finish");
const QString ClearingName = QStringLiteral("Clearing");

// A station setting line of a code.
struct Setting {
  qsizetype line = 0;  // its place in the day's lines
  bool ok = false;
  QTime cardTime;
  QString cardText;
};

// A code's punch in a Check line.
struct Punch {
  qsizetype line = 0;
  QString text;
  QTime time;       // invalid when the text is no time of day
  QTime checkTime;  // the Check line's time of day in the UTC offset written with it
};

struct CodeHistory {
  std::vector<Setting> settings;
  std::optional<Punch> punch;  // in the latest Check that holds the code
};

// The time of day of "HH:MM:SS"; invalid for any other text. Read by hand: a day's board reads some
// ten thousand of them, and Qt's format parser takes microseconds for each.
QTime timeOfDay(const QString& text) {
  const auto digits = [&text](qsizetype at) {
    const QChar tens = text[at], ones = text[at + 1];
    return tens.isDigit() && ones.isDigit() && tens.unicode() < 128 && ones.unicode() < 128
               ? (tens.unicode() - '0') * 10 + (ones.unicode() - '0')
               : -1;
  };
  if (text.size() != 8 || text[2] != u':' || text[5] != u':') return {};
  const int hours = digits(0), minutes = digits(3), seconds = digits(6);
  if (hours < 0 || minutes < 0 || seconds < 0) return {};
  return QTime(hours, minutes, seconds);
}

// The code a station setting line sets: a control's number, or the start, finish or clearing code.
std::optional<int> settingCode(const JournalEntry& entry) {
  if (entry.operation == OperationKind::Control) return unitCodeOf(entry.unit);
  if (entry.operation == OperationKind::Start) return StartCode;
  if (entry.operation == OperationKind::Finish) return FinishCode;
  if (entry.operation == OperationKind::Clearing) return ClearingCode;
  return std::nullopt;
}

// The code of a Check entry's unit: "31", "Start", "Finish" (as the journal records them).
std::optional<int> entryCode(const QString& name) {
  if (name == StartName) return StartCode;
  if (name == FinishName) return FinishCode;
  bool number = false;
  const int code = name.toInt(&number);
  if (!number || code <= EmptyEntryCode || code > HighestCode) return std::nullopt;
  return code;
}

// The time of day a line was written, in the UTC offset written with it.
QTime writtenTimeOfDay(const JournalLine& line) {
  return QDateTime::fromString(line.text.section(QLatin1Char(','), 0, 0), Qt::ISODateWithMs).time();
}

// Reads the settings and punches of the lines that count.
std::map<int, CodeHistory> histories(const std::vector<JournalLine>& lines, BoardReaders readers) {
  std::map<int, CodeHistory> codes;
  for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
    if (!lines[i].entry || !countsOnBoard(lines[i].entry->reader, readers)) continue;
    const JournalEntry& entry = *lines[i].entry;
    const bool ok = entry.result == JournalResult::Ok;
    if (!ok && entry.result != JournalResult::Failed) continue;
    if (const std::optional<int> code = settingCode(entry)) {
      const QTime cardTime = timeOfDay(entry.cardTime);
      if (ok && !cardTime.isValid()) continue;
      codes[*code].settings.push_back({i, ok, cardTime, entry.cardTime});
    } else if (entry.operation == OperationKind::Check && ok && !entry.entries.isEmpty()) {
      const QTime checkTime = writtenTimeOfDay(lines[i]);
      // The entries are in the card's order: a code's last entry is its latest punch.
      for (const QString& logEntry : entry.entries.split(QStringLiteral("; "))) {
        const qsizetype blank = logEntry.lastIndexOf(QLatin1Char(' '));
        const QString name = logEntry.left(std::max<qsizetype>(blank, 0));
        const QString time = logEntry.mid(blank + 1);
        if (const std::optional<int> code = entryCode(name); code && *code != ClearingCode)
          codes[*code].punch = Punch{i, time, timeOfDay(time), checkTime};
      }
    }
  }
  return codes;
}

BoardVerdict judgedPunch(const CodeHistory& history, const Setting* latestOk) {
  const Punch& punch = *history.punch;
  if (latestOk && latestOk->line > punch.line) return BoardVerdict::SetNotChecked;
  // The setting the unit punched under: the latest before the Check with a card time at or before the
  // punch.
  const Setting* covering = nullptr;
  for (const Setting& setting : history.settings)
    if (setting.ok && setting.line < punch.line && punch.time.isValid() && setting.cardTime <= punch.time)
      covering = &setting;
  if (!covering) return BoardVerdict::PunchedBeforeSetting;
  if (covering != latestOk) return BoardVerdict::SetNotChecked;
  if (punch.time.msecsSinceStartOfDay() > punch.checkTime.msecsSinceStartOfDay() + PunchAfterCheckMs)
    return BoardVerdict::ClockAhead;
  return BoardVerdict::Ok;
}

BoardRow judged(int code, const CodeHistory& history, bool notInAnyCourse) {
  const Setting* latestOk = nullptr;
  for (const Setting& setting : history.settings)
    if (setting.ok) latestOk = &setting;
  BoardRow row;
  row.code = code;
  if (latestOk) row.setTime = latestOk->cardText;
  if (history.punch) row.punchTime = history.punch->text;
  const bool lastFailed = !history.settings.empty() && !history.settings.back().ok;
  if (code == ClearingCode)
    row.verdict = lastFailed ? BoardVerdict::LastSettingFailed
                  : latestOk ? BoardVerdict::Ok
                             : BoardVerdict::NotSet;
  else if (notInAnyCourse && history.punch)
    row.verdict = BoardVerdict::NotInAnyCourse;
  else if (lastFailed)
    row.verdict = BoardVerdict::LastSettingFailed;
  else if (!history.punch)
    row.verdict = latestOk ? BoardVerdict::SetNotChecked : BoardVerdict::NotSet;
  else
    row.verdict = judgedPunch(history, latestOk);
  return row;
}

// Start first, then the numbers, then Finish and Clearing.
int rowOrder(int code) {
  if (code == StartCode) return 0;
  if (code == FinishCode) return HighestCode + 1;
  if (code == ClearingCode) return HighestCode + 2;
  return code;
}
}  // namespace

bool countsOnBoard(const QString& reader, BoardReaders readers) {
  return reader.startsWith(VirtualReaderPrefix) == (readers == BoardReaders::Virtual);
}

BoardColour boardColour(BoardVerdict verdict) {
  switch (verdict) {
    case BoardVerdict::Ok:
      return BoardColour::Green;
    case BoardVerdict::SetNotChecked:
      return BoardColour::Amber;
    case BoardVerdict::NotSet:
      return BoardColour::Grey;
    case BoardVerdict::ClockAhead:
    case BoardVerdict::PunchedBeforeSetting:
    case BoardVerdict::NotInAnyCourse:
    case BoardVerdict::LastSettingFailed:
      break;
  }
  return BoardColour::Red;
}

Phrase boardVerdictWords(BoardVerdict verdict) {
  switch (verdict) {
    case BoardVerdict::Ok:
      return phrase("UnitBoard", "ok");
    case BoardVerdict::ClockAhead:
      return phrase("UnitBoard", "clock ahead");
    case BoardVerdict::PunchedBeforeSetting:
      return phrase("UnitBoard", "punched before any setting today");
    case BoardVerdict::SetNotChecked:
      return phrase("UnitBoard", "set, not checked");
    case BoardVerdict::NotInAnyCourse:
      return phrase("UnitBoard", "not in any course");
    case BoardVerdict::NotSet:
      return phrase("UnitBoard", "not set");
    case BoardVerdict::LastSettingFailed:
      break;
  }
  return phrase("UnitBoard", "last setting failed");
}

UnitBoard buildUnitBoard(const std::vector<ImportedCourse>& courses, const std::vector<JournalLine>& lines,
                         BoardReaders readers) {
  UnitBoard board;
  board.withoutCourses = courses.empty();
  std::map<int, CodeHistory> codes = histories(lines, readers);
  std::set<int> courseCodes;
  for (const ImportedCourse& course : courses)
    for (const QString& control : course.controls)
      if (const std::optional<int> code = unitCodeOf(control)) courseCodes.insert(*code);
  std::set<int> shown = {StartCode, FinishCode, ClearingCode};
  if (board.withoutCourses) {
    for (const auto& [code, history] : codes) shown.insert(code);
  } else {
    shown.insert(courseCodes.begin(), courseCodes.end());
    for (const auto& [code, history] : codes)
      if (history.punch) shown.insert(code);
  }
  std::vector<int> ordered(shown.begin(), shown.end());
  std::sort(ordered.begin(), ordered.end(), [](int a, int b) { return rowOrder(a) < rowOrder(b); });
  const std::set<int> roles = {StartCode, FinishCode, ClearingCode};
  for (const int code : ordered) {
    const bool notInAnyCourse = !board.withoutCourses && !roles.count(code) && !courseCodes.count(code);
    board.rows.push_back(judged(code, codes[code], notInAnyCourse));
  }
  return board;
}

QString boardCodeText(int code) {
  if (code == StartCode) return StartName;
  if (code == FinishCode) return FinishName;
  if (code == ClearingCode) return ClearingName;
  return QString::number(code);
}

Phrase boardCountLine(const UnitBoard& board) {
  int set = 0, checkable = 0, checked = 0, red = 0;
  for (const BoardRow& row : board.rows) {
    if (!row.setTime.isEmpty()) ++set;
    if (row.code != ClearingCode) ++checkable;
    if (row.code != ClearingCode && !row.punchTime.isEmpty()) ++checked;
    if (boardColour(row.verdict) == BoardColour::Red) ++red;
  }
  return phrase("UnitBoard", "set %1 of %2, checked %3 of %4, %5 red")
      .arg(QString::number(set), QString::number(board.rows.size()), QString::number(checked))
      .arg(QString::number(checkable))
      .arg(QString::number(red));
}

Phrase boardWithoutCoursesNote() {
  return phrase("UnitBoard", "no courses imported: the board shows every code set or checked today");
}
