#include "setup/station_setting.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "cards/card_cells.h"
#include "platform/full_screen.h"
#include "platform/panel.h"
#include "reader/reader_link.h"
#include "setup/card_texts.h"
#include "setup/number_field.h"
#include "setup/time_texts.h"
#include "setup/unit_codes.h"

namespace {
constexpr std::int32_t DefaultUnitNumber = 31;
constexpr std::int32_t TargetAheadMs = 4000;
constexpr std::int32_t HalfDayMs = DayMs / 2;
constexpr std::array<int, 3> StationCells = {0x04, 0x05, 0x06};
const QString ModeCellValue = QStringLiteral("00010000");
const QString SettingsCellValue = QStringLiteral("00250000");
const QString CountdownStart = QStringLiteral("3");
}  // namespace

std::int32_t StationSetting::codeFor(const QObject* Sender) const {
  if (Sender == controls_.SAclear) return ClearingCode;
  if (Sender == controls_.SAstart) return StartCode;
  if (Sender == controls_.SAfinish) return FinishCode;
  return decimalOr(controls_.UNedit->text(), DefaultUnitNumber);
}

bool StationSetting::SAcontClick(const QObject* Sender) {
  if (Sender == controls_.SAcont && numberAbove(controls_.UNedit->text(), HighestUnitNumber)) {
    markRefused(controls_.UNedit);
    return false;
  }
  ReaderSession session(reader_);
  if (session.refused()) return false;
  bool written = true;
  for (const int cell : StationCells) {
    // The target is worked out anew for every cell from the clock as it is now.
    const QString target = MsToTimeText(TimeTextToMs(controls_.Clock->caption()) + TargetAheadMs);
    countdown_.Label1->setText(target);
    const QString value = cell == 0x04   ? ModeCellValue
                          : cell == 0x05 ? hexText(codeFor(Sender), 2) + timeBytes(target)
                                         : SettingsCellValue;
    written = cells_.writeAndReadBack(cell, value, Sender);
    if (!written) break;
  }
  session.close();
  if (!written) return false;

  const auto* button = static_cast<const Panel*>(Sender);
  countdown_.Panel1->setCaption(Sender == controls_.SAcont ? controls_.SAcont->caption() + QLatin1Char(' ') +
                                                                 controls_.UNedit->text()
                                                           : button->caption());
  countdown_.Panel2->setCaption(CountdownStart);
  countdown_.Panel2->setFontColor(Qt::red);
  showCoveringScreen(countdown_.Form2);
  if (controls_.UNinc->isChecked()) {
    const std::int64_t next = std::int64_t{decimalOr(controls_.UNedit->text(), DefaultUnitNumber)} + 1;
    controls_.UNedit->setText(QString::number(next));
  }
  return true;
}

void StationSetting::countdownStep() {
  if (!countdown_.Form2->isVisible()) return;
  const std::int32_t now = TimeTextToMs(controls_.Clock->caption());
  std::int32_t target = TimeTextToMs(countdown_.Label1->text());
  // Midnight between now and the target: compare them within the same day.
  if (target - now < -HalfDayMs) target += DayMs;
  if (target - now > HalfDayMs) target -= DayMs;
  if (now > target) {
    countdown_.Form2->hide();
    return;
  }
  const std::int32_t secondsLeft = (target - now) / 1000;
  countdown_.Panel2->setCaption(QString::number(secondsLeft));
  if (secondsLeft == 0) {
    countdown_.Panel2->setFontColor(QColor(0, 255, 0));
    reader_.ReaderBeep();
  } else if (secondsLeft == 1) {
    countdown_.Panel2->setFontColor(QColor(255, 255, 0));
  }
}
