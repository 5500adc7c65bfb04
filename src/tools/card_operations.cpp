/*
 * Turns the words of a command into one press of a card operation. run() picks the method by verb
 * and argument count, the method builds a request and passes it with the shared cell registers to
 * the operation's function, and ended() records the outcome and turns it into an exit code. Words
 * refused while parsing return before ended(), so they are not recorded. A set-unit that succeeds
 * also stores a countdown, which moves on only when the caller calls tick().
 */
#include "tools/card_operations.h"

#include <QIODevice>
#include <QRegularExpression>

#include "operations/active_mode.h"
#include "operations/participant_card.h"
#include "operations/station_setting.h"
#include "operations/time_texts.h"
#include "operations/unit_check.h"
#include "operations/unit_log.h"
#include "os/time_of_day.h"
#include "reader/reader_link.h"

namespace {
const QString SetUnit = QStringLiteral("set-unit");
const QString ActiveModeVerb = QStringLiteral("active-mode");
const QString Check = QStringLiteral("check");
const QString Number = QStringLiteral("number");
const QString Format = QStringLiteral("format");
const QString KeepRest = QStringLiteral("--keep-rest");

// Empty text and a sign fail, but length is not limited: 007 passes and travels on as text, zeros
// included.
bool isDigits(const QString& text) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
  return digits.match(text).hasMatch();
}

CommandResult usage(const QString& message) {
  return {ExitUsage, message};
}
}  // namespace

CardOperations::CardOperations(ReaderLink& reader, QTextStream& out,
                               std::function<void(const CardOutcome&)> record)
    : reader_(reader),
      out_(out),
      record_(std::move(record)),
      cells_(reader, {cellToRead_, valueRead_, cellToWrite_, valueToWrite_}, nullptr, nullptr) {}

bool CardOperations::isOperation(const QString& verb) {
  return verb == SetUnit || verb == ActiveModeVerb || verb == Check || verb == Number || verb == Format;
}

bool CardOperations::writes(const QString& verb) {
  return isOperation(verb) && verb != Check;
}

CommandResult CardOperations::run(const QStringList& command) {
  const QString verb = command.value(0);
  const QStringList arguments = command.mid(1);
  if (verb == SetUnit && arguments.size() == 1) return setUnit(arguments[0]);
  if (verb == ActiveModeVerb && arguments.size() == 1) return activeMode(arguments[0]);
  if (verb == Check && arguments.isEmpty()) return check();
  // A bare number gets the general usage line below; surplus arguments go on to number(), which
  // has a message of its own.
  if (verb == Number && !arguments.isEmpty()) return number(arguments, false);
  if (verb == Format && arguments.isEmpty()) return number(arguments, true);
  return usage(
      tr("expected set-unit N|start|finish|clearing, active-mode on|off, check, number N "
         "[--keep-rest] or format"));
}

// Recording comes first, so that refused and failed outcomes are recorded too. Refusal is tested
// before ok() so that it exits with ExitUsage instead of ExitFailure.
CommandResult CardOperations::ended(const CardOutcome& outcome) {
  if (record_) record_(outcome);
  if (outcome.inputRefused) return usage(outcome.line());
  if (!outcome.ok()) return {ExitFailure, outcome.line()};
  return {};
}

CommandResult CardOperations::setUnit(const QString& unit) {
  StationRequest request;
  if (unit == QLatin1String("start"))
    request.role = StationRole::Start;
  else if (unit == QLatin1String("finish"))
    request.role = StationRole::Finish;
  else if (unit == QLatin1String("clearing"))
    request.role = StationRole::Clearing;
  else if (isDigits(unit))
    request.unitNumber = unit;
  else
    return usage(tr("unit \"%1\" is not a unit number, start, finish or clearing").arg(unit));
  // The card takes its time from this computer's clock, as from the window's.
  request.clockText = clockText(currentTimeOfDay());
  const StationOutcome station = setStation(reader_, cells_, request);
  const CommandResult result = ended(station.card);
  // A failed set-unit returns before the countdown members are touched, so it starts no countdown.
  if (result.exitCode != ExitOk) return result;
  // As the countdown window shows it: the first second at once, the rest as the looks find them.
  out_ << station.card.operation << ' ' << station.card.cardTime << '\n'
       << Countdown::FirstSecondShown << Qt::endl;
  counting_ = station.countdown;
  countingOutcome_ = station.card;
  // The first second is already printed; noting it here keeps tick() from printing it again.
  secondsPrinted_ = Countdown::FirstSecondShown;
  clockStepped_.clear();
  return result;
}

std::optional<CommandResult> CardOperations::tick() {
  if (!counting_) return std::nullopt;
  const Countdown::Step step = counting_->step();
  if (step.clockStepped) {
    // The window's words on its status line, told when the countdown ends.
    clockStepped_ = clockSteppedDuring(countingOutcome_).line();
  }
  // A tick that comes only after zero's second still ends the countdown at zero.
  const qint64 seconds = std::max<qint64>(step.seconds, 0);
  // Looks may come more or less often than once a second: after 3, another 3 prints nothing, and a
  // 1 prints 1 without a 2.
  if (seconds != secondsPrinted_) {
    out_ << seconds << Qt::endl;
    secondsPrinted_ = seconds;
  }
  if (seconds > 0) return std::nullopt;
  reader_.ReaderBeep();
  // Ends counting(), so a further tick() returns nothing and does not beep again.
  counting_.reset();
  if (!clockStepped_.isEmpty()) return CommandResult{ExitFailure, clockStepped_};
  return CommandResult{};
}

CommandResult CardOperations::activeMode(const QString& mode) {
  if (mode != QLatin1String("on") && mode != QLatin1String("off"))
    return usage(tr("active-mode takes on or off, not \"%1\"").arg(mode));
  return ended(setActiveMode(reader_, cells_, mode == QLatin1String("on")));
}

CommandResult CardOperations::check() {
  const CardOutcome outcome = checkUnit(reader_, cells_);
  // The entries read, as the export writes them, even of a check that failed on the way.
  out_.flush();
  const QByteArray lines = exportText(unitLogLines(outcome.entries));
  // The bytes go straight to the device, past the stream's own encoding; the flush above keeps
  // text already buffered in out_ ahead of them. A stream over a string has no device and takes
  // them as decoded text.
  if (QIODevice* device = out_.device())
    device->write(lines);
  else
    out_ << QString::fromLocal8Bit(lines);
  return ended(outcome);
}

CommandResult CardOperations::number(const QStringList& arguments, bool format) {
  ParticipantRequest request;
  request.format = format;
  request.cardSize = CardCellCount;
  if (!format) {
    // For 12 --keep-rest this is true and clearing becomes false; 12 alone clears; 12 with any
    // other second word is refused. A format has no arguments, so arguments[0] is read only when
    // format is false.
    const bool keepRest = arguments.size() == 2 && arguments[1] == KeepRest;
    if (!isDigits(arguments[0]) || (arguments.size() == 2 && !keepRest) || arguments.size() > 2)
      return usage(
          tr("number takes a competitor number (digits) and, to keep the rest of the card, "
             "--keep-rest"));
    request.numberText = arguments[0];
    request.clearing = !keepRest;
  }
  request.clockText = clockText(currentTimeOfDay());
  return ended(writeParticipantCard(reader_, cells_, request).card);
}
