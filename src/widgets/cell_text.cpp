/*
 * Drawing and measuring share one elision, so a width from columnWidthFor is one at which
 * drawCellText cuts nothing, as long as both use the same font.
 */
#include "widgets/cell_text.h"

#include <QPainter>
#include <QRect>

namespace {
QString shown(const QFontMetrics& metrics, const QString& text, int width) {
  return metrics.elidedText(text, Qt::ElideRight, width - 2 * CellTextIndent);
}
}  // namespace

void drawCellText(QPainter& canvas, const QRect& cell, const QString& text) {
  canvas.drawText(cell.adjusted(CellTextIndent, 0, -CellTextIndent, 0), Qt::AlignLeft | Qt::AlignVCenter,
                  shown(canvas.fontMetrics(), text, cell.width()));
}

bool cellTextWhole(const QFontMetrics& metrics, const QString& text, int width) {
  return shown(metrics, text, width) == text;
}

int columnWidthFor(const QFontMetrics& metrics, const QStringList& texts, int width) {
  // The width only grows from one text to the next, so texts already passed still fit.
  for (const QString& text : texts)
    while (!cellTextWhole(metrics, text, width)) ++width;
  return width;
}
