#include "setup/participant_card.h"

#include <QCheckBox>
#include <QLineEdit>

#include "cards/card_cells.h"
#include "widgets/list_box.h"
#include "widgets/panel.h"
#include "widgets/refused_mark.h"
#include "reader/reader_link.h"
#include "setup/card_texts.h"
#include "setup/number_field.h"
#include "setup/operation_names.h"

namespace {
constexpr std::int32_t DefaultParticipantNumber = 15;
constexpr int TimeCell = 0x01;
constexpr int NumberCell = 0x03;
constexpr int MarkerCell = 0x04;
// A number write without clearing ends with this cell.
constexpr int LastCellKept = 0x06;
const QString ZeroCell = QStringLiteral("00000000");
const QString MarkerValue = QStringLiteral("05000000");

// Disables the two buttons for as long as it lives, whatever way the operation ends.
class ButtonsDisabled {
 public:
  ButtonsDisabled(Panel* first, Panel* second) : first_(first), second_(second) {
    first_->setEnabled(false);
    second_->setEnabled(false);
  }
  ~ButtonsDisabled() {
    first_->setEnabled(true);
    second_->setEnabled(true);
  }
  ButtonsDisabled(const ButtonsDisabled&) = delete;
  ButtonsDisabled& operator=(const ButtonsDisabled&) = delete;

 private:
  Panel* first_;
  Panel* second_;
};
}  // namespace

QString numberCellValue(std::int32_t number) {
  return hexText(number % 200, 2) + hexText(number % 40000 / 200, 2) + hexText(number / 40000, 2) +
         hexText(0, 2);
}

QString timeCellValue(const QString& clockText) {
  return QStringLiteral("00") + timeBytes(clockText);
}

// The value of `cell`: `number` goes into the number cell of a number write.
QString ParticipantCard::valueFor(int cell, const QObject* Sender, std::int32_t number) const {
  if (cell == TimeCell) return timeCellValue(controls_.Clock->caption());
  if (cell == MarkerCell) return MarkerValue;
  if (cell == NumberCell && Sender == controls_.NumberWrite) return numberCellValue(number);
  return ZeroCell;
}

CardOutcome ParticipantCard::NumberWriteClick(const QObject* Sender) {
  const bool numberWrite = Sender == controls_.NumberWrite;
  // The field is read once: what is judged is what is written and listed, whatever is typed while the
  // cells are written.
  const QString typed = controls_.NumToWrite->text();
  if (numberWrite && numberAbove(typed, HighestParticipantNumber)) {
    markRefused(controls_.NumToWrite);
    return refusedOutcome(namedOutcome(operationCaption(OperationKind::Write, typed), OperationKind::Write, typed),
                          phrase("ParticipantCard", "a card holds a number from 0 to %1")
                              .arg(QString::number(HighestParticipantNumber)));
  }
  const std::int32_t number = decimalOr(typed, DefaultParticipantNumber);
  const CardOutcome named = numberWrite
                                ? namedOutcome(operationCaption(OperationKind::Write), OperationKind::Write,
                                               QString::number(number))
                                : namedOutcome(operationCaption(OperationKind::Format), OperationKind::Format);
  const ButtonsDisabled disabled(controls_.NumberWrite, controls_.FormatCard);
  ReaderSession session(reader_);
  if (session.refused()) return readerBusyOutcome(named);
  const auto clearing = [&] { return !numberWrite || controls_.WriteNumberClear->isChecked(); };
  const auto lastCell = [&] { return clearing() ? cardSize_ - 1 : LastCellKept; };
  CellRun run(named, cells_, TimeCell, lastCell(), report_);
  if (!reader_.readerOpened()) return run.noReader();
  bool written = true;
  for (int cell = TimeCell; cell < cardSize_; ++cell) {
    const QString value = valueFor(cell, Sender, number);
    written = run.write(cell, value, Sender);
    if (!written) break;
    if (cell == TimeCell) run.setCardTime(unitTimeText(value));
    // "Clearing card" is looked at after every cell: a plain number write ends with cell 06.
    run.replan(lastCell());
    if (cell >= lastCell()) break;
  }
  session.close();
  if (!written) return run.outcome(run.rewritten());
  reader_.ReaderBeep();
  if (numberWrite) {
    controls_.WrNumHist->addItem(QString::number(number));
    controls_.WrNumHist->setCurrentRow(controls_.WrNumHist->count() - 1);
    // Text typed while the card was written stays for the next press.
    if (controls_.IncNumToWrite->isChecked() && controls_.NumToWrite->text() == typed)
      controls_.NumToWrite->setText(QString::number(number + 1));
  }
  return run.outcome();
}
