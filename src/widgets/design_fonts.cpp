/*
 * Makes fonts sized in pixels and shrinks them a pixel at a time until they fit a height, a width
 * or a caller's test, stopping at one pixel even if that still does not fit.
 */
#include "widgets/design_fonts.h"

#include <QFontInfo>

QFont designFont(const QString& family, int height, Weight weight) {
  QFont font(family);
  font.setPixelSize(height);
  font.setBold(weight == Weight::Bold);
  return font;
}

QFont fontForCellHeight(QFont font, int cellHeight) {
  int size = qMax(1, cellHeight);
  font.setPixelSize(size);
  while (size > 1 && QFontMetrics(font).height() > cellHeight) font.setPixelSize(--size);
  return font;
}

QFont largestFittingFont(QFont font, const std::function<bool(const QFontMetrics&)>& fits) {
  if (fits(QFontMetrics(font))) return font;
  // pixelSize() is -1 for a font sized in points; QFontInfo then supplies the pixel size to start
  // from.
  int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  font.setPixelSize(size);
  while (size > 1 && !fits(QFontMetrics(font))) font.setPixelSize(--size);
  return font;
}

QFont fontForTextWidth(const QFont& font, const QString& text, int width) {
  return largestFittingFont(
      font, [&](const QFontMetrics& metrics) { return metrics.horizontalAdvance(text) <= width; });
}
