#pragma once
// A grid cell's text as the pages' own cell painters draw it: on one line, left and centred in height,
// kept CellTextIndent pixels clear of either side, cut short with "…" where the column is too narrow.

#include <QFontMetrics>
#include <QString>
#include <QStringList>

class QPainter;
class QRect;

inline constexpr int CellTextIndent = 6;

// Draws `text` in `cell` with the painter's font and pen.
void drawCellText(QPainter& canvas, const QRect& cell, const QString& text);
// Whether `text` is drawn whole, not cut short, in a column `width` pixels wide.
bool cellTextWhole(const QFontMetrics& metrics, const QString& text, int width);
// The narrowest column, at least `width` pixels wide, in which every one of `texts` is drawn whole.
int columnWidthFor(const QFontMetrics& metrics, const QStringList& texts, int width);
