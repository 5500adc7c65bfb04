#include "setup/station_setting.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "cards/card_cells.h"
#include "widgets/full_screen.h"
#include "widgets/panel.h"
#include "widgets/refused_mark.h"
#include "reader/reader_link.h"
#include "setup/card_texts.h"
#include "setup/number_field.h"
#include "setup/time_texts.h"
#include "reader/unit_codes.h"
#include "setup/operation_names.h"

namespace {
constexpr std::int32_t DefaultUnitNumber = 31;
constexpr std::int32_t TargetAheadMs = 4000;
constexpr std::array<int, 3> StationCells = {0x04, 0x05, 0x06};
const QString ModeCellValue = QStringLiteral("00010000");
const QString SettingsCellValue = QStringLiteral("00250000");
const QString CountdownStart = QStringLiteral("3");
}  // namespace

std::int32_t StationSetting::codeFor(const QObject* Sender, const QString& unitNumber) const {
  if (Sender == controls_.SAclear) return ClearingCode;
  if (Sender == controls_.SAstart) return StartCode;
  if (Sender == controls_.SAfinish) return FinishCode;
  return decimalOr(unitNumber, DefaultUnitNumber);
}

// The kind of station card a role's button writes, as records name it.
QString StationSetting::kindOf(const QObject* Sender) const {
  if (Sender == controls_.SAclear) return OperationKind::Clearing;
  if (Sender == controls_.SAstart) return OperationKind::Start;
  if (Sender == controls_.SAfinish) return OperationKind::Finish;
  return OperationKind::Control;
}

// A control's number must fit the one-byte code and be neither 0 (an empty log entry) nor the code of
// another role.
bool StationSetting::isControlNumber(const QString& unitNumber) {
  if (numberAbove(unitNumber, HighestUnitNumber)) return false;
  const std::int32_t code = decimalOr(unitNumber, DefaultUnitNumber);
  return code != EmptyEntryCode && code != FinishCode && code != StartCode && code != ClearingCode;
}

CardOutcome StationSetting::SAcontClick(const QObject* Sender) {
  // The field is read once: what is judged is what is written, shown and stepped on, whatever is typed
  // while the cells are written.
  const QString unitNumber = controls_.UNedit->text();
  const bool control = Sender == controls_.SAcont;
  const QString unit = QString::number(decimalOr(unitNumber, DefaultUnitNumber));
  const QString kind = kindOf(Sender);
  const CardOutcome named = control ? namedOutcome(operationCaption(kind, unit), kind, unit)
                                    : namedOutcome(operationCaption(kind), kind);
  if (control && !isControlNumber(unitNumber)) {
    markRefused(controls_.UNedit);
    return refusedOutcome(namedOutcome(operationCaption(kind, unitNumber), kind, unitNumber),
                          phrase("StationSetting", "a control number is 1 to %1, but not %2, %3 or %4")
                              .arg(QString::number(HighestUnitNumber), QString::number(FinishCode),
                                   QString::number(StartCode))
                              .arg(QString::number(ClearingCode)));
  }
  ReaderSession session(reader_);
  if (session.refused()) return readerBusyOutcome(named);
  CellRun run(named, cells_, StationCells.front(), StationCells.back(), {});
  if (!reader_.readerOpened()) return run.noReader();
  bool written = true;
  QString target;
  CountdownClock countdown;
  for (const int cell : StationCells) {
    QString value = cell == 0x04 ? ModeCellValue : SettingsCellValue;
    if (cell == 0x05) {
      // The countdown counts to the time this cell carries, however long the other cells take.
      target = MsToTimeText(TimeTextToMs(controls_.Clock->caption()) + TargetAheadMs);
      value = hexText(codeFor(Sender, unitNumber), 2) + timeBytes(target);
    }
    written = run.write(cell, value, Sender);
    if (!written) break;
    if (cell == 0x05) {
      run.setCardTime(target);
      // The countdown runs from now, when the card took its time.
      countdown.start(TimeTextToMs(target));
    }
  }
  session.close();
  if (!written) return run.outcome(run.rewritten());

  const auto* button = static_cast<const Panel*>(Sender);
  countdown_.Panel1->setCaption(Sender == controls_.SAcont
                                    ? controls_.SAcont->caption() + QLatin1Char(' ') + unitNumber
                                    : button->caption());
  countdown_.Panel2->setCaption(CountdownStart);
  countdown_.Panel2->setFontColor(Qt::red);
  countdown_.Label1->setText(target);
  zeroGiven_ = false;
  clockStepTold_ = false;
  countdownClock_ = countdown;
  counting_ = named;
  showCoveringScreen(countdown_.Form2);
  // Text typed while the card was written stays for the next press.
  if (controls_.UNinc->isChecked() && controls_.UNedit->text() == unitNumber) {
    const std::int64_t next = std::int64_t{decimalOr(unitNumber, DefaultUnitNumber)} + 1;
    controls_.UNedit->setText(QString::number(next));
  }
  return run.outcome();
}

std::optional<CardOutcome> StationSetting::countdownStep() {
  if (!countdown_.Form2->isVisible()) return std::nullopt;
  showSecondsLeft();
  if (clockStepTold_ || !countdownClock_.timeOfDayStepped()) return std::nullopt;
  clockStepTold_ = true;
  CardOutcome stepped = counting_;
  stepped.result = CardOutcome::Result::Failed;
  stepped.reason =
      phrase("StationSetting", "the computer's clock changed during the countdown: set the unit again");
  return stepped;
}

void StationSetting::showSecondsLeft() {
  const qint64 seconds = countdownClock_.secondsShown();
  if (seconds < 0) {
    countdown_.Form2->hide();
    return;
  }
  countdown_.Panel2->setCaption(QString::number(seconds));
  if (seconds == 0) {
    // Two ticks can fall within one second: zero is given once per countdown.
    if (zeroGiven_) return;
    zeroGiven_ = true;
    countdown_.Panel2->setFontColor(QColor(0, 255, 0));
    reader_.ReaderBeep();
  } else if (seconds == 1) {
    countdown_.Panel2->setFontColor(QColor(255, 255, 0));
  }
}
