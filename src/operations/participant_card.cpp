#include "operations/participant_card.h"

#include <QCoreApplication>

#include "cards/card_cells.h"
#include "operations/card_texts.h"
#include "operations/number_field.h"
#include "operations/operation_names.h"
#include "reader/reader_link.h"

namespace {
constexpr std::int32_t DefaultParticipantNumber = 15;
constexpr int TimeCell = 0x01;
constexpr int NumberCell = 0x03;
constexpr int MarkerCell = 0x04;
// A number write without clearing ends with this cell.
constexpr int LastCellKept = 0x06;
const QString ZeroCell = QStringLiteral("00000000");
const QString MarkerValue = QStringLiteral("05000000");

// The value of `cell`: `number` goes into the number cell of a number write.
QString valueFor(int cell, const ParticipantRequest& request, std::int32_t number) {
  // Cells without a case of their own get zeros, so cells 02, 05 and 06 are zeroed even by a write
  // without clearing. A format's number cell falls through to zeros too.
  if (cell == TimeCell) return timeCellValue(request.clockText);
  if (cell == MarkerCell) return MarkerValue;
  if (cell == NumberCell && !request.format) return numberCellValue(number);
  return ZeroCell;
}
}  // namespace

QString numberCellValue(std::int32_t number) {
  // The highest number, 10239999, gives C7C7FF00: 199, then 39999 / 200 = 199, then 255. One more
  // would make the third byte 256, which needs three digits and would lengthen the value.
  return hexText(number % 200, 2) + hexText(number % 40000 / 200, 2) + hexText(number / 40000, 2) +
         hexText(0, 2);
}

QString timeCellValue(const QString& clockText) {
  return QStringLiteral("00") + timeBytes(clockText);
}

ParticipantOutcome writeParticipantCard(ReaderLink& reader, CardCells& cells,
                                        const ParticipantRequest& request, ProgressReport report) {
  ParticipantOutcome participant;
  const QString& typed = request.numberText;
  if (!request.format && numberAbove(typed, HighestParticipantNumber)) {
    participant.card = inputRefusedOutcome(
        namedOutcome(operationCaption(OperationKind::Write, typed), OperationKind::Write, typed),
        phrase("ParticipantCard", "a card holds a number from 0 to %1")
            .arg(QString::number(HighestParticipantNumber)),
        QCoreApplication::translate("ParticipantCard", "Write %1 refused: %2"));
    return participant;
  }
  const std::int32_t number = decimalOr(typed, DefaultParticipantNumber);
  const CardOutcome named = request.format
                                ? namedOutcome(operationCaption(OperationKind::Format), OperationKind::Format)
                                : namedOutcome(operationCaption(OperationKind::Write), OperationKind::Write,
                                               QString::number(number));
  ReaderSession session(reader);
  if (session.refused()) {
    participant.card = readerBusyOutcome(named);
    return participant;
  }
  const int lastCell = request.format || request.clearing ? request.cardSize - 1 : LastCellKept;
  CellRun run(named, cells, TimeCell, lastCell, std::move(report));
  if (!reader.readerOpened()) {
    participant.card = run.noReader();
    return participant;
  }
  bool written = true;
  for (int cell = TimeCell; cell <= lastCell; ++cell) {
    const QString value = valueFor(cell, request, number);
    written = run.write(cell, value);
    if (!written) break;
    if (cell == TimeCell) run.setCardTime(unitTimeText(value));
  }
  session.close();
  if (!written) {
    participant.card = run.outcome(run.rewritten());
    return participant;
  }
  reader.ReaderBeep();
  participant.card = run.outcome();
  if (!request.format) {
    participant.numberWritten = QString::number(number);
    participant.nextNumber = QString::number(number + 1);
  }
  return participant;
}
