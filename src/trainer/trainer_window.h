#pragma once
// The trainer: a window beside the main window that stands for what a card meets in the forest. It
// holds the two cards (a service card and a competitor card) and which lies on the virtual reader, the
// card on the reader cell by cell, and five virtual units with their Touch buttons. Keys drive it from
// any window of the program: F1-F5 touch the card to unit 1-5, F6 lays the service card on the reader,
// F7 the competitor card, F8 takes the card away, F12 hides and shows the trainer.

#include <QTimer>
#include <QWidget>
#include <array>
#include <deque>
#include <memory>

#include "sim/virtual_unit.h"

class CardView;
class QLabel;
class QPushButton;
class VirtualReader;

class TrainerWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int UnitCount = 5;
  static constexpr int MaxWidth = 500;
  static constexpr int MaxHeight = 600;
  // The view is looked at this often: the units' clocks and the card's cells.
  static constexpr int RefreshMs = 200;

  // `computerClock` gives this computer's time of day in milliseconds, the units' reference.
  TrainerWindow(VirtualReader& reader, VirtualUnit::Clock computerClock);
  ~TrainerWindow() override;

  VirtualUnit& unit(int index) { return *units_[index]; }
  CardView* cardView() const { return cardView_; }
  // Touches the card on the reader to unit `index` (0-4): lifted off, touched, laid back. No card on the
  // reader: nothing. While an operation has the card, the touch waits for its end, as a unit cannot reach
  // a card lying on the reader; the touches waiting then run in the order pressed. A card file another
  // program holds is not touched: the trainer says so.
  void touch(int index);
  void layServiceCard();
  void layCompetitorCard();
  void takeCardAway();
  // Looks at the units and the card again.
  void refresh();
  // Keeps the trainer above the program's other windows (the countdown window too) where it stands over
  // the main window: raised again whenever one of them is shown.
  void setKeptAbove(bool kept) { keptAbove_ = kept; }

 protected:
  // The keys, from whichever window of the program they reach.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct UnitRow {
    QLabel* code;
    QLabel* clock;
    QLabel* offset;
    QLabel* activeMode;
    QLabel* punches;
    QPushButton* touch;
  };

  void touchWaiting();

  VirtualReader& reader_;
  std::array<std::unique_ptr<VirtualUnit>, UnitCount> units_;
  std::array<UnitRow, UnitCount> rows_{};
  std::deque<int> waitingTouches_;
  QLabel* onReader_;
  QLabel* touchRefused_;  // why the last touch did not reach the card; empty after one that did
  CardView* cardView_;
  QTimer refreshTimer_;
  bool keptAbove_ = false;
};
