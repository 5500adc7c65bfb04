#include "forms/participant_card_press.h"

#include <QCheckBox>
#include <QLineEdit>

#include "operations/participant_card.h"
#include "widgets/list_box.h"
#include "widgets/panel.h"
#include "widgets/refused_mark.h"

namespace {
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

CardOutcome ParticipantCardPress::NumberWriteClick(const QObject* Sender) {
  ParticipantRequest request;
  request.format = Sender != controls_.NumberWrite;
  // The controls are read once: what is judged is what is written and listed, whatever is typed while
  // the cells are written.
  request.numberText = controls_.NumToWrite->text();
  request.clockText = controls_.Clock->caption();
  request.clearing = controls_.WriteNumberClear->isChecked();
  request.cardSize = cardSize_;
  ParticipantOutcome participant;
  {
    const ButtonsDisabled disabled(controls_.NumberWrite, controls_.FormatCard);
    participant = writeParticipantCard(reader_, cells_, request, report_);
  }
  if (participant.card.inputRefused) markRefused(controls_.NumToWrite);
  if (participant.numberWritten.isEmpty()) return participant.card;
  controls_.WrNumHist->addItem(participant.numberWritten);
  controls_.WrNumHist->setCurrentRow(controls_.WrNumHist->count() - 1);
  // Text typed while the card was written stays for the next press.
  if (controls_.IncNumToWrite->isChecked() && controls_.NumToWrite->text() == request.numberText)
    controls_.NumToWrite->setText(participant.nextNumber);
  return participant.card;
}
