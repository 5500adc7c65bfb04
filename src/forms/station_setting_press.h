#pragma once
// The "Set Unit" buttons "Control", "Clearing", "Start" and "Finish" bound to the station setting: the
// unit number read at the press, the countdown window shown and counted down on every clock tick, and
// the unit number stepped on.

#include <QString>
#include <optional>

#include "operations/card_outcome.h"
#include "operations/countdown.h"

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

class StationSettingPress {
 public:
  StationSettingPress(ReaderLink& reader, CardCells& cells, StationControls controls,
                      CountdownControls countdown)
      : reader_(reader), cells_(cells), controls_(controls), countdown_(countdown) {}

  // Writes the card for the button pressed and, when every cell reads back as written, shows the
  // countdown and, after a control, steps the unit number on when "Increment" is ticked. A refused number
  // marks the field.
  CardOutcome SAcontClick(const QObject* Sender);

  // The countdown step of a clock tick, while the countdown window is shown: the seconds, red, a yellow
  // 1, a green 0 with the beep, hidden after zero's second. The first tick that finds the computer's
  // clock stepped since the card was written returns the station setting failed for it: the unit
  // carries a time the computer no longer keeps.
  std::optional<CardOutcome> countdownStep();

 private:
  ReaderLink& reader_;
  CardCells& cells_;
  StationControls controls_;
  CountdownControls countdown_;
  Countdown countdownClock_;
  CardOutcome counting_;  // the station setting counting down
};
