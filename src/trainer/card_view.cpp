/*
 * Draws a card's cells in a grid and marks those that differ from the card as it was before the
 * current burst of writes. The cell painter set in the constructor reads marked_ whenever it
 * paints, and show() fills the marks and the texts together. A burst ends only when two looks in a
 * row find the same cells, so show() has to be called repeatedly.
 */
#include "trainer/card_view.h"

#include <QPainter>
#include <QVBoxLayout>

#include "widgets/design_fonts.h"
#include "widgets/string_grid.h"

namespace {
constexpr int Rows = VirtualCard::CellCount / CardView::CellsPerRow;
constexpr QRgb MarkedColor = qRgb(255, 230, 120);
}  // namespace

CardView::CardView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TrainerCard"));
  grid_ = new StringGrid(this, CellsPerRow, Rows, 0);
  grid_->setObjectName(QStringLiteral("TrainerCardCells"));
  grid_->setFont(designFont(QStringLiteral("DejaVu Sans Mono"), 12));
  grid_->setDefaultColWidth(58);
  grid_->setDefaultRowHeight(17);
  grid_->setGridLineWidth(1);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setCellPainter([this](QPainter& canvas, int col, int row, const QRect& rect, StringGrid::CellState) {
    const int cell = row * CellsPerRow + col;
    canvas.fillRect(rect, marked_[cell] ? QColor(MarkedColor) : QColor(Qt::white));
    canvas.setPen(Qt::black);
    canvas.drawText(rect, Qt::AlignCenter, grid_->cell(col, row));
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);
  // With 16 rows of 17 pixels and a 1-pixel line each that is 288, plus one more line pixel and
  // the frame above and below.
  setFixedHeight(Rows * (grid_->rowHeight() + 1) + 2 * grid_->frameWidth() + 1);
}

void CardView::show(const VirtualCard* card) {
  const std::optional<VirtualCard::Cells> cells = card ? std::optional(card->cells()) : std::nullopt;
  if (card != shownCard_) {
    shownCard_ = card;
    beforeChange_.reset();
    changing_ = false;
  } else if (cells == shown_) {
    // The card as at the last look: a burst of changes has ended, and the grid stays as it is drawn.
    changing_ = false;
    return;
  } else {
    // Only the first changed look of a burst sets the base: looks finding A, B, then C mark C
    // against A, not against B.
    if (!changing_) beforeChange_ = shown_;
    changing_ = true;
  }
  for (int cell = 0; cell < VirtualCard::CellCount; ++cell) {
    marked_[cell] = cells && beforeChange_ && (*cells)[cell] != (*beforeChange_)[cell];
    grid_->setCell(cell % CellsPerRow, cell / CellsPerRow, cells ? QString::fromLatin1(VirtualCard::cellText((*cells)[cell])) : QString());
  }
  shown_ = cells;
}
