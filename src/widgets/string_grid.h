#pragma once
// A grid of text cells addressed (column, row). The first rows can be fixed: they hold headings and
// stay in place while the other rows scroll. The grid scrolls by whole rows and columns. Each cell is
// painted by the grid and then by an optional cell painter that the grid's owner gives it.

#include <QAbstractScrollArea>
#include <QList>
#include <QStringList>
#include <functional>

class StringGrid : public QAbstractScrollArea {
  Q_OBJECT
 public:
  struct CellState {
    bool fixed = false;
    bool selected = false;
  };
  // Paints cell (col, row) in `rect`. The painter comes with the grid's font, the cell's background
  // colour as its brush and its text colour as its pen.
  using CellPainter =
      std::function<void(QPainter& canvas, int col, int row, const QRect& rect, CellState state)>;

  StringGrid(QWidget* parent, int colCount, int rowCount, int fixedRows);

  int colCount() const { return int(colWidths_.size()); }
  int rowCount() const { return int(cells_.size()); }
  QString cell(int col, int row) const { return cells_[row][col]; }
  void setCell(int col, int row, const QString& text);
  // Adds empty rows at the end or drops rows from it; the fixed rows stay.
  void setRowCount(int rowCount);

  int defaultColWidth() const { return defaultColWidth_; }
  // Sets every column to this width.
  void setDefaultColWidth(int width);
  int colWidth(int col) const { return colWidths_[col]; }
  void setColWidth(int col, int width);
  int rowHeight() const { return rowHeight_; }
  void setDefaultRowHeight(int height);
  // The width of the lines between cells; 0 draws none.
  void setGridLineWidth(int width);
  // Whether a press selects the whole row instead of one cell.
  void setRowSelect(bool rowSelect);
  // Whether the grid paints cells itself before the cell painter runs.
  void setDefaultDrawing(bool on);
  void setCellPainter(CellPainter painter);

  // The selected row (the first row that is not fixed at start).
  int row() const { return row_; }
  // The cell's rectangle in the viewport; empty when it is scrolled out of sight.
  QRect cellRect(int col, int row) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void updateScrollBars();
  QList<int> visibleRows() const;
  QList<int> visibleCols() const;
  void paintCell(QPainter& painter, int col, int row, const QRect& rect);

  QList<QStringList> cells_;
  QList<int> colWidths_;
  int fixedRows_;
  int defaultColWidth_ = 64;
  int rowHeight_ = 24;
  int gridLineWidth_ = 1;
  bool rowSelect_ = false;
  bool defaultDrawing_ = true;
  int row_;
  int col_ = 0;
  CellPainter cellPainter_;
};
