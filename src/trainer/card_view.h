#pragma once
// The card on the virtual reader as its 128 cells, 8 to a row, the cells changed by the last operation
// marked. A change is one burst of writes: it ends when a look finds the card as it was at the last.

#include <QWidget>

#include "sim/virtual_card.h"

class StringGrid;

class CardView : public QWidget {
 public:
  static constexpr int CellsPerRow = 8;

  explicit CardView(QWidget* parent);

  // Shows `card`, the card on the reader (nothing for none), marking what changed since before the
  // burst of changes this look belongs to. Another card laid on the reader shows unmarked.
  void show(const VirtualCard* card);
  bool isMarked(int cell) const { return marked_[cell]; }
  StringGrid* grid() const { return grid_; }

 private:
  StringGrid* grid_;
  const VirtualCard* shownCard_ = nullptr;
  std::optional<VirtualCard::Cells> shown_;
  std::optional<VirtualCard::Cells> beforeChange_;
  bool changing_ = false;
  std::array<bool, VirtualCard::CellCount> marked_{};
};
