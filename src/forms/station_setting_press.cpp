#include "forms/station_setting_press.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "operations/station_setting.h"
#include "reader/reader_link.h"
#include "widgets/full_screen.h"
#include "widgets/panel.h"
#include "widgets/refused_mark.h"

CardOutcome StationSettingPress::SAcontClick(const QObject* Sender) {
  StationRequest request;
  if (Sender == controls_.SAclear) request.role = StationRole::Clearing;
  if (Sender == controls_.SAstart) request.role = StationRole::Start;
  if (Sender == controls_.SAfinish) request.role = StationRole::Finish;
  // The field is read once: what is judged is what is written, shown and stepped on, whatever is typed
  // while the cells are written.
  request.unitNumber = controls_.UNedit->text();
  request.clockText = controls_.Clock->caption();
  const StationOutcome station = setStation(reader_, cells_, request);
  if (station.card.inputRefused) markRefused(controls_.UNedit);
  if (!station.card.ok()) return station.card;

  const auto* button = static_cast<const Panel*>(Sender);
  // A control's number as typed; an empty field wrote unit 31 and says so.
  const QString shownNumber = request.unitNumber.isEmpty() ? station.card.unit : request.unitNumber;
  countdown_.Panel1->setCaption(Sender == controls_.SAcont
                                    ? controls_.SAcont->caption() + QLatin1Char(' ') + shownNumber
                                    : button->caption());
  countdown_.Panel2->setCaption(QString::number(Countdown::FirstSecondShown));
  countdown_.Panel2->setFontColor(Qt::red);
  countdown_.Label1->setText(station.card.cardTime);
  countdownClock_ = station.countdown;
  counting_ = station.card;
  showCoveringScreen(countdown_.Form2);
  // Text typed while the card was written stays for the next press.
  if (controls_.UNinc->isChecked() && controls_.UNedit->text() == request.unitNumber)
    controls_.UNedit->setText(station.nextUnitNumber);
  return station.card;
}

std::optional<CardOutcome> StationSettingPress::countdownStep() {
  if (!countdown_.Form2->isVisible()) return std::nullopt;
  const Countdown::Step step = countdownClock_.step();
  if (step.seconds < 0) {
    countdown_.Form2->hide();
  } else if (step.seconds > 0 || step.zero) {
    countdown_.Panel2->setCaption(QString::number(step.seconds));
    if (step.zero) {
      countdown_.Panel2->setFontColor(QColor(0, 255, 0));
      reader_.ReaderBeep();
    } else if (step.seconds == 1) {
      countdown_.Panel2->setFontColor(QColor(255, 255, 0));
    }
  }
  // Tested after the display is updated, so a clock change is still reported on the step that
  // hides the window.
  if (!step.clockStepped) return std::nullopt;
  return clockSteppedDuring(counting_);
}
