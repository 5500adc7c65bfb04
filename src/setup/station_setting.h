#pragma once
// Station setting by service card: "Control" (with the unit number), "Clearing", "Start" and "Finish"
// write cells 04, 05 and 06 with the unit's code and a time of day four seconds ahead; the countdown
// window then counts the seconds down to that time on every clock tick and beeps at zero, on the
// monotonic clock from the moment cell 05 was written.

#include <QString>
#include <cstdint>
#include <optional>

#include "setup/card_outcome.h"
#include "setup/countdown_clock.h"

class CardCells;
class Panel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;
class ReaderLink;

// The "Set Unit" controls the station setting reads and changes.
struct StationControls {
  Panel* SAcont;
  Panel* SAclear;
  Panel* SAstart;
  Panel* SAfinish;
  QLineEdit* UNedit;
  QCheckBox* UNinc;
  const Panel* Clock;
};

// The countdown window and its three controls.
struct CountdownControls {
  QWidget* Form2;
  Panel* Panel1;   // the role being set
  Panel* Panel2;   // the seconds left
  QLabel* Label1;  // hidden: the target time text
};

class StationSetting {
 public:
  // The largest unit number a station card carries (one byte).
  static constexpr std::int64_t HighestUnitNumber = 255;

  StationSetting(ReaderLink& reader, CardCells& cells, StationControls controls, CountdownControls countdown)
      : reader_(reader), cells_(cells), controls_(controls), countdown_(countdown) {}

  // Writes the card for the button pressed and, when every cell reads back as written, shows the
  // countdown and steps the unit number on. "Control" with a number that is not a control's (0, above
  // 255, or the code of a finish, start or clearing unit) is refused before the reader is touched: the
  // field is marked instead.
  CardOutcome SAcontClick(const QObject* Sender);

  // The countdown step of a clock tick, while the countdown window is shown. The first tick that finds
  // the computer's clock stepped since the card was written returns the station setting failed for it:
  // the unit carries a time the computer no longer keeps.
  std::optional<CardOutcome> countdownStep();

 private:
  std::int32_t codeFor(const QObject* Sender, const QString& unitNumber) const;
  QString kindOf(const QObject* Sender) const;
  static bool isControlNumber(const QString& unitNumber);
  void showSecondsLeft();

  ReaderLink& reader_;
  CardCells& cells_;
  StationControls controls_;
  CountdownControls countdown_;
  CountdownClock countdownClock_;
  CardOutcome counting_;        // the station setting counting down
  bool zeroGiven_ = false;      // the green zero and its beep, once per countdown
  bool clockStepTold_ = false;  // once per countdown
};
