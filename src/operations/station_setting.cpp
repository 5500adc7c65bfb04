#include "operations/station_setting.h"

#include <QCoreApplication>
#include <array>

#include "cards/card_cells.h"
#include "operations/card_texts.h"
#include "operations/number_field.h"
#include "operations/operation_names.h"
#include "operations/time_texts.h"
#include "reader/reader_link.h"
#include "reader/unit_codes.h"

namespace {
constexpr std::int32_t DefaultUnitNumber = 31;
constexpr std::int32_t TargetAheadMs = 4000;
constexpr int ModeCell = 0x04;
constexpr int CodeCell = 0x05;
// The order here is the order of writing, and the run's range is taken from the first and last
// elements, so the list must stay ascending.
constexpr std::array<int, 3> StationCells = {ModeCell, CodeCell, 0x06};
const QString ModeCellValue = QStringLiteral("00010000");
const QString SettingsCellValue = QStringLiteral("00250000");

// Only a control looks at the unit number; the other three roles return their fixed codes whatever
// was typed.
std::int32_t codeFor(const StationRequest& request) {
  switch (request.role) {
    case StationRole::Clearing:
      return ClearingCode;
    case StationRole::Start:
      return StartCode;
    case StationRole::Finish:
      return FinishCode;
    case StationRole::Control:
      break;
  }
  return decimalOr(request.unitNumber, DefaultUnitNumber);
}

// A control's number must fit the one-byte code and be neither 0 (an empty log entry) nor the code of
// another role.
bool isControlNumber(const QString& unitNumber) {
  // Numbers above 255 stop here, so 300 never reaches the comparison with the reserved codes
  // below.
  if (numberAbove(unitNumber, HighestUnitNumber)) return false;
  const std::int32_t code = decimalOr(unitNumber, DefaultUnitNumber);
  return code != EmptyEntryCode && code != FinishCode && code != StartCode && code != ClearingCode;
}
}  // namespace

QString stationKind(StationRole role) {
  switch (role) {
    case StationRole::Clearing:
      return OperationKind::Clearing;
    case StationRole::Start:
      return OperationKind::Start;
    case StationRole::Finish:
      return OperationKind::Finish;
    case StationRole::Control:
      break;
  }
  return OperationKind::Control;
}

StationOutcome setStation(ReaderLink& reader, CardCells& cells, const StationRequest& request) {
  const bool control = request.role == StationRole::Control;
  const QString& unitNumber = request.unitNumber;
  const QString unit = QString::number(decimalOr(unitNumber, DefaultUnitNumber));
  const QString kind = stationKind(request.role);
  StationOutcome station;
  // Only a control's number counts on: a start, finish or clearing unit set between two controls leaves
  // the next control's number alone.
  station.nextUnitNumber =
      control ? QString::number(std::int64_t{decimalOr(unitNumber, DefaultUnitNumber)} + 1) : unitNumber;
  const CardOutcome named = control ? namedOutcome(operationCaption(kind, unit), kind, unit)
                                    : namedOutcome(operationCaption(kind), kind);
  if (control && !isControlNumber(unitNumber)) {
    station.card = inputRefusedOutcome(
        namedOutcome(operationCaption(kind, unitNumber), kind, unitNumber),
        phrase("StationSetting", "a control number is 1 to %1, but not %2, %3 or %4")
            .arg(QString::number(HighestUnitNumber), QString::number(FinishCode), QString::number(StartCode))
            .arg(QString::number(ClearingCode)),
        QCoreApplication::translate("StationSetting", "Control %1 refused: %2"));
    return station;
  }
  ReaderSession session(reader);
  if (session.refused()) {
    station.card = readerBusyOutcome(named);
    return station;
  }
  CellRun run(named, cells, StationCells.front(), StationCells.back(), {});
  if (!reader.readerOpened()) {
    station.card = run.noReader();
    return station;
  }
  bool written = true;
  for (const int cell : StationCells) {
    QString value = cell == ModeCell ? ModeCellValue : SettingsCellValue;
    QString target;
    if (cell == CodeCell) {
      // The countdown counts to the time this cell carries, however long the other cells take.
      target = MsToTimeText(TimeTextToMs(request.clockText) + TargetAheadMs);
      value = hexText(codeFor(request), 2) + timeBytes(target);
    }
    written = run.write(cell, value);
    if (!written) break;
    if (cell == CodeCell) {
      run.setCardTime(target);
      // The countdown runs from now, when the card took its time.
      station.countdown.start(TimeTextToMs(target));
    }
  }
  session.close();
  station.card = written ? run.outcome() : run.outcome(run.rewritten());
  return station;
}

// Works on its own copy: the result and reason are replaced, and the other fields stay as the
// setting left them.
CardOutcome clockSteppedDuring(CardOutcome counting) {
  counting.result = CardOutcome::Result::Failed;
  counting.reason =
      phrase("StationSetting", "the computer's clock changed during the countdown: set the unit again");
  return counting;
}
