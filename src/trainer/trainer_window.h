#pragma once
// The trainer: a strip of its own that stands for what a card meets in the forest. It holds the two cards
// (a service card and a competitor card) and which lies on the virtual reader, the card on the reader
// cell by cell, and five virtual units with their Touch buttons. It has no window frame: it is dragged
// by the bar along its top or by any part of it that is not a button, with a finger as with the mouse.
// Keys drive it from any window of the program: F1-F5 touch the card to unit 1-5, F6 lays the service
// card on the reader, F7 the competitor card, F8 takes the card away, F12 hides and shows the trainer.

#include <QTimer>
#include <QWidget>
#include <array>
#include <deque>
#include <memory>
#include <optional>

#include "os/phrase.h"
#include "sim/virtual_unit.h"

class CardView;
class DragHandle;
class QLabel;
class QPushButton;
class VirtualReader;

class TrainerWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int UnitCount = 5;
  // The card and the units are looked at this often; the units' clocks step with the main window's.
  static constexpr int RefreshMs = 200;
  // Dragged, the trainer keeps its bar on the screen and at least this much of its width.
  static constexpr int KeptOnScreen = 80;
  // Over the main window the trainer stands this far left of the number pad, which takes the main
  // window's right quarter.
  static constexpr int NumberPadGap = 4;

  // `computerClock` gives this computer's time of day in milliseconds, the units' reference. The units'
  // clocks step right after each timeout of `clockTick`, the main window's clock timer (Timer2), so that
  // they show their seconds when the main window's clock shows its own. An `owner` (the main window)
  // keeps the trainer above it, as a window manager keeps a window above the one that owns it, however
  // often the main window is pressed; the trainer is a window of its own all the same.
  TrainerWindow(VirtualReader& reader, VirtualUnit::Clock computerClock, const QTimer* clockTick,
                QWidget* owner = nullptr);
  ~TrainerWindow() override;

  VirtualUnit& unit(int index) { return *units_[index]; }
  CardView* cardView() const { return cardView_; }
  // Where the trainer stands over a main window that covers `screen`: at the bottom, its right edge just
  // left of the number pad, so that the number pad, the status line at the right of the title row and
  // the Set Unit column stay in sight.
  QPoint placeOverMainWindow(const QRect& screen) const;
  // Touches the card on the reader to unit `index` (0-4): lifted off, touched, laid back. No card on the
  // reader: nothing. While an operation has the card, the touch waits for its end, as a unit cannot reach
  // a card lying on the reader; the touches waiting then run in the order pressed. A card file another
  // program holds is not touched: the trainer says so.
  void touch(int index);
  // Lay a card on the reader or take it away, during an operation too: the operation's next exchange
  // meets the change, as on a real reader. A card whose file another program holds is not laid: the
  // trainer says so.
  void layServiceCard();
  void layCompetitorCard();
  void takeCardAway();
  // How far a touch on a unit's offset puts its clock off, either way.
  static constexpr qint64 ClockShiftMs = 30'000;
  // Looks at the units and the card again; the units' clocks step only with the main window's clock.
  void refresh();
  // The units' clocks as they are now.
  void showClocks();
  // Keeps the trainer above the program's other windows (the countdown window too) where it stands over
  // the main window: raised again whenever one of them is shown.
  void setKeptAbove(bool kept) { keptAbove_ = kept; }

 protected:
  // The keys, from whichever window of the program they reach.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A line around the trainer, which has no window frame.
  void paintEvent(QPaintEvent* event) override;
  // A drag: pressed anywhere but on a button, the trainer follows the finger.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct UnitRow {
    QLabel* code;
    QLabel* clock;
    QPushButton* offset;  // a touch puts the unit's clock off (shiftClock)
    QLabel* activeMode;
    QLabel* punches;
    QPushButton* touch;
  };

  void touchWaiting();
  // Steps unit `index`'s clock shift on: the card's time, 30 s ahead, 30 s behind, the card's time again.
  void shiftClock(int index);
  void layOnReader(VirtualCard* card);
  // Why the last touch or card laid did not reach the card; nothing after one that did.
  void sayRefused(const std::optional<Phrase>& refused);

  VirtualReader& reader_;
  std::array<std::unique_ptr<VirtualUnit>, UnitCount> units_;
  std::array<UnitRow, UnitCount> rows_{};
  std::deque<int> waitingTouches_;
  DragHandle* handle_;
  QLabel* onReader_;
  QLabel* refused_;
  CardView* cardView_;
  QTimer refreshTimer_;
  bool keptAbove_ = false;
  std::optional<QPoint> dragOffset_;  // the pointer less the trainer's position, while dragged
};
