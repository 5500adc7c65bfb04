#pragma once
// The card on the virtual reader as its 128 cells, 8 to a row, under headings that number them in
// hexadecimal as the card tool does: the row's first cell at the left (00, 08 ... 78), the cell's place
// in the row above (0-7), so that cell 2B is in row 28, column 3. The cells changed by the last operation
// are marked. A change is one burst of writes: it ends when a look finds the card as it was at the last.
// Presses on the cells go to the window under it: the trainer is dragged by them.

#include <QWidget>

#include "sim/virtual_card.h"

class StringGrid;

class CardView : public QWidget {
 public:
  static constexpr int CellsPerRow = 8;
  static constexpr int Rows = VirtualCard::CellCount / CellsPerRow;
  // Clear pixels between a cell's digits and the grid lines on either side.
  static constexpr int CellPadding = 2;

  explicit CardView(QWidget* parent);

  // Shows `card`, the card on the reader (nothing for none), marking what changed since before the
  // burst of changes this look belongs to. Another card laid on the reader shows unmarked.
  void show(const VirtualCard* card);
  bool isMarked(int cell) const { return marked_[cell]; }
  // The grid: row 0 and column 0 hold the headings, cell c is at column 1 + c % 8, row 1 + c / 8.
  StringGrid* grid() const { return grid_; }

 private:
  StringGrid* grid_;
  const VirtualCard* shownCard_ = nullptr;
  std::optional<VirtualCard::Cells> shown_;
  std::optional<VirtualCard::Cells> beforeChange_;
  bool changing_ = false;
  std::array<bool, VirtualCard::CellCount> marked_{};
};
