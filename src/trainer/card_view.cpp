/*
 * Draws the virtual card's cells as a fixed grid and marks those that changed. The constructor
 * lays out the grid and gives it a painter that reads marked_; show() then compares the card with
 * the last look and refills texts and marks together. It has to be called repeatedly, because a
 * look that finds nothing new is what ends a burst of changes.
 */
#include "trainer/card_view.h"

#include <QPainter>
#include <QVBoxLayout>

#include "widgets/colors.h"
#include "widgets/design_fonts.h"
#include "widgets/string_grid.h"

namespace {
constexpr int CellFontHeight = 11;
constexpr QRgb MarkedColor = qRgb(255, 230, 120);
constexpr QRgb HeadingTextColor = qRgb(0x50, 0x50, 0x50);

// Pads with zeros to the given width: 40 in two digits gives "28".
QString hexHeading(int value, int digits) {
  return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}
}  // namespace

CardView::CardView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TrainerCard"));
  grid_ = new StringGrid(this, 1 + CellsPerRow, 1 + Rows, 1);
  grid_->setObjectName(QStringLiteral("TrainerCardCells"));
  grid_->setFont(designFont(QStringLiteral("DejaVu Sans Mono"), CellFontHeight));
  const QFontMetrics metrics(grid_->font());
  grid_->setDefaultColWidth(metrics.horizontalAdvance(QStringLiteral("00000000")) + 2 * CellPadding);
  grid_->setColWidth(0, metrics.horizontalAdvance(QStringLiteral("00")) + 2 * CellPadding);
  grid_->setDefaultRowHeight(metrics.height() + 2);
  grid_->setGridLineWidth(1);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setDefaultDrawing(false);
  grid_->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (int col = 0; col < CellsPerRow; ++col) grid_->setCell(1 + col, 0, hexHeading(col, 1));
  for (int row = 0; row < Rows; ++row) grid_->setCell(0, 1 + row, hexHeading(row * CellsPerRow, 2));
  grid_->setCellPainter([this](QPainter& canvas, int col, int row, const QRect& rect, StringGrid::CellState) {
    const bool heading = col == 0 || row == 0;
    // Row 6, column 4 gives 5 * 8 + 3 = 43, cell 2B. In the heading row the number is negative, so
    // the heading test must come before marked_ is read.
    const int cell = (row - 1) * CellsPerRow + col - 1;
    QColor background = heading ? QColor(FixedCellColor) : QColor(Qt::white);
    if (!heading && marked_[cell]) background = QColor(MarkedColor);
    canvas.fillRect(rect, background);
    canvas.setPen(heading ? QColor(HeadingTextColor) : QColor(Qt::black));
    canvas.drawText(rect.adjusted(CellPadding, 0, -CellPadding, 0), Qt::AlignCenter, grid_->cell(col, row));
  });
  int width = 2 * grid_->frameWidth();
  // Each column takes one pixel more for its grid line.
  for (int col = 0; col < grid_->colCount(); ++col) width += grid_->colWidth(col) + 1;
  grid_->setFixedSize(width, grid_->rowCount() * (grid_->rowHeight() + 1) + 2 * grid_->frameWidth());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);
  setFixedSize(grid_->size());
}

void CardView::show(const VirtualCard* card) {
  const std::optional<VirtualCard::Cells> cells = card ? std::optional(card->cells()) : std::nullopt;
  if (card != shownCard_) {
    shownCard_ = card;
    // With nothing to compare against, the loop below clears every mark.
    beforeChange_.reset();
    changing_ = false;
  } else if (cells == shown_) {
    // The card as at the last look: a burst of changes has ended, and the grid stays as it is drawn.
    changing_ = false;
    return;
  } else {
    // Looks at A, B, C, C, D: B and C are both compared with A, the second C ends the burst with
    // its marks left in place, and D is compared with C.
    if (!changing_) beforeChange_ = shown_;
    changing_ = true;
  }
  for (int cell = 0; cell < VirtualCard::CellCount; ++cell) {
    // A cell that gets its old value back within the burst loses its mark.
    marked_[cell] = cells && beforeChange_ && (*cells)[cell] != (*beforeChange_)[cell];
    grid_->setCell(1 + cell % CellsPerRow, 1 + cell / CellsPerRow,
                   cells ? QString::fromLatin1(VirtualCard::cellText((*cells)[cell])) : QString());
  }
  shown_ = cells;
}
