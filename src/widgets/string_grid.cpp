/*
 * Draws a grid of text cells and keeps one selected cell. The scroll bars count whole rows and
 * columns, not pixels: their values give the first scrollable row and column shown, from which the
 * visible lists are built, and painting, cell rectangles and mouse hits all rest on these lists.
 * Changes to sizes or the row count must therefore end in updateScrollBars(), which sets the
 * ranges anew and repaints.
 */
#include "widgets/string_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "widgets/colors.h"

namespace {
constexpr int TextIndent = 2;
}

StringGrid::StringGrid(QWidget* parent, int colCount, int rowCount, int fixedRows)
    : QAbstractScrollArea(parent), fixedRows_(fixedRows), row_(fixedRows) {
  for (int r = 0; r < rowCount; ++r) cells_.append(QStringList(colCount, QString()));
  colWidths_ = QList<int>(colCount, defaultColWidth_);
  viewport()->setAutoFillBackground(true);
  viewport()->setBackgroundRole(QPalette::Base);
  updateScrollBars();
}

void StringGrid::setCell(int col, int row, const QString& text) {
  cells_[row][col] = text;
  viewport()->update();
}

void StringGrid::setRowCount(int rowCount) {
  rowCount = std::max(rowCount, fixedRows_);
  while (cells_.size() > rowCount) cells_.removeLast();
  while (cells_.size() < rowCount) cells_.append(QStringList(colCount(), QString()));
  // The selection stays on a scrollable row: with 1 fixed row and 3 rows left, a selected row 5
  // becomes 2. The inner max keeps the upper bound from falling below the lower one, which
  // std::clamp requires, when only fixed rows remain.
  row_ = std::clamp(row_, fixedRows_, std::max(fixedRows_, rowCount - 1));
  updateScrollBars();
  viewport()->update();
}

void StringGrid::setDefaultColWidth(int width) {
  defaultColWidth_ = width;
  // This also overwrites widths set for single columns.
  colWidths_.fill(width);
  updateScrollBars();
}

void StringGrid::setColWidth(int col, int width) {
  colWidths_[col] = width;
  updateScrollBars();
}

void StringGrid::setDefaultRowHeight(int height) {
  rowHeight_ = height;
  updateScrollBars();
}

void StringGrid::setGridLineWidth(int width) {
  gridLineWidth_ = width;
  updateScrollBars();
}

void StringGrid::setRowSelect(bool rowSelect) {
  rowSelect_ = rowSelect;
  viewport()->update();
}

void StringGrid::setDefaultDrawing(bool on) {
  defaultDrawing_ = on;
  viewport()->update();
}

void StringGrid::setCellPainter(CellPainter painter) {
  cellPainter_ = std::move(painter);
  viewport()->update();
}

// Fixed rows first, then the scrollable rows from the top one shown, as far as the viewport reaches.
QList<int> StringGrid::visibleRows() const {
  QList<int> rows;
  int y = 0;
  // A row counts as visible when its top is inside the viewport, so the last may be cut off: with
  // a height of 100 and steps of 26, rows start at 0, 26, 52 and 78.
  const auto add = [&](int r) {
    if (y >= viewport()->height()) return false;
    rows.append(r);
    y += rowHeight_ + gridLineWidth_;
    return true;
  };
  for (int r = 0; r < fixedRows_ && r < rowCount(); ++r) add(r);
  // With 1 fixed row and a scroll value of 3, the first row below the fixed one is row 4.
  for (int r = fixedRows_ + verticalScrollBar()->value(); r < rowCount(); ++r) {
    if (!add(r)) break;
  }
  return rows;
}

QList<int> StringGrid::visibleCols() const {
  QList<int> cols;
  int x = 0;
  for (int c = horizontalScrollBar()->value(); c < colCount() && x < viewport()->width(); ++c) {
    cols.append(c);
    x += colWidths_[c] + gridLineWidth_;
  }
  return cols;
}

// The top comes from the row's place among the visible rows, not from its number, since rows
// scrolled away take no space. A cell out of sight gives an empty rectangle.
QRect StringGrid::cellRect(int col, int row) const {
  const QList<int> rows = visibleRows();
  const QList<int> cols = visibleCols();
  const qsizetype r = rows.indexOf(row);
  if (r < 0 || !cols.contains(col)) return {};
  int x = 0;
  for (int c : cols) {
    if (c == col) break;
    x += colWidths_[c] + gridLineWidth_;
  }
  return {x, int(r) * (rowHeight_ + gridLineWidth_), colWidths_[col], rowHeight_};
}

void StringGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const QList<int> cols = visibleCols();
  int y = 0;
  for (int r : visibleRows()) {
    int x = 0;
    for (int c : cols) {
      const QRect rect(x, y, colWidths_[c], rowHeight_);
      if (gridLineWidth_ > 0) {
        // The lines lie outside the cell, to its right and below it; the right one also fills the
        // corner.
        painter.fillRect(x + rect.width(), y, gridLineWidth_, rowHeight_ + gridLineWidth_,
                         QColor(GridLineColor));
        painter.fillRect(x, y + rowHeight_, rect.width(), gridLineWidth_, QColor(GridLineColor));
      }
      // Whatever a cell painter changes in the painter ends with its cell.
      painter.save();
      paintCell(painter, c, r, rect);
      painter.restore();
      x += rect.width() + gridLineWidth_;
    }
    y += rowHeight_ + gridLineWidth_;
  }
}

void StringGrid::paintCell(QPainter& painter, int col, int row, const QRect& rect) {
  CellState state;
  state.fixed = row < fixedRows_;
  state.selected = !state.fixed && row == row_ && (rowSelect_ || col == col_);
  QColor background = palette().color(QPalette::Base);
  QColor text = palette().color(QPalette::Text);
  if (state.fixed) {
    background = QColor(FixedCellColor);
  } else if (state.selected) {
    background = palette().color(QPalette::Highlight);
    text = palette().color(QPalette::HighlightedText);
  }
  // Font, brush and pen are set even with default drawing off, so that a cell painter starts from
  // the cell's colours.
  painter.setFont(font());
  painter.setBrush(background);
  painter.setPen(text);
  if (defaultDrawing_) {
    painter.fillRect(rect, background);
    painter.drawText(rect.adjusted(TextIndent, TextIndent, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cells_[row][col]);
    if (state.fixed) {
      // Fixed cells stand out with a raised edge.
      painter.setPen(QColor(BevelLightColor));
      painter.drawLine(rect.topLeft(), rect.topRight());
      painter.drawLine(rect.topLeft(), rect.bottomLeft());
      painter.setPen(QColor(BevelShadowColor));
      painter.drawLine(rect.bottomLeft(), rect.bottomRight());
      painter.drawLine(rect.topRight(), rect.bottomRight());
      painter.setPen(text);
    }
  }
  // Called last, so it draws over the default cell.
  if (cellPainter_) cellPainter_(painter, col, row, rect, state);
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // A press on a fixed row, a grid line or the empty area leaves the selection alone.
  for (int r : visibleRows()) {
    if (r < fixedRows_) continue;
    for (int c : visibleCols()) {
      if (cellRect(c, r).contains(at)) {
        row_ = r;
        col_ = c;
        viewport()->update();
        return;
      }
    }
  }
}

void StringGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

// The whole viewport is repainted, because the fixed rows stay in place and the distances are not
// in pixels.
void StringGrid::scrollContentsBy(int, int) {
  viewport()->update();
}

// The scroll ranges end where the last row and the last column are fully in sight.
void StringGrid::updateScrollBars() {
  const int step = rowHeight_ + gridLineWidth_;
  const int rowsRoom = viewport()->height() - fixedRows_ * step;
  const int scrollableRows = qMax(0, rowCount() - fixedRows_);
  // The last row needs no line below it, so one line width is added to the room. With a height of
  // 100, 1 fixed row and steps of 25 + 1, the room is 74 and (74 + 1) / 26 gives 2 rows; of 9
  // scrollable rows the range is then 0 to 7.
  const int rowsInSight = step > 0 ? qMax(1, (rowsRoom + gridLineWidth_) / step) : scrollableRows;
  verticalScrollBar()->setRange(0, qMax(0, scrollableRows - rowsInSight));
  verticalScrollBar()->setPageStep(rowsInSight);

  int firstCol = colCount();
  // Counts back from the last column while the columns still fit. Three columns of 100 with lines
  // of 1 in a width of 250 leave 149, then 48, then too little, so firstCol stops at 1.
  for (int room = viewport()->width(); firstCol > 0; --firstCol) {
    room -= colWidths_[firstCol - 1] + gridLineWidth_;
    if (room + gridLineWidth_ < 0) break;
  }
  // When even the last column is too wide, firstCol is still the column count; the cap keeps that
  // column reachable as the first one shown.
  horizontalScrollBar()->setRange(0, qMin(firstCol, qMax(0, colCount() - 1)));
  horizontalScrollBar()->setPageStep(1);
  viewport()->update();
}
