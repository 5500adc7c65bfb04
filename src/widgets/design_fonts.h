#pragma once
// Fonts as the window definitions give them: a face and a character height in pixels.

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <functional>

enum class Weight { Normal, Bold };

// `height` is the character height without internal leading, which is Qt's pixel size.
QFont designFont(const QString& family, int height, Weight weight = Weight::Normal);
inline QFont arial(int height, Weight weight = Weight::Normal) {
  return designFont("Arial", height, weight);
}
inline QFont arialNarrow(int height, Weight weight = Weight::Normal) {
  return designFont("Arial Narrow", height, weight);
}
inline QFont tahoma(int height, Weight weight = Weight::Normal) {
  return designFont("Tahoma", height, weight);
}

// `font` sized so that its character cell (ascent plus descent, internal leading included) is at most
// `cellHeight` pixels: the largest such pixel size, at least 1.
QFont fontForCellHeight(QFont font, int cellHeight);

// `font` when `fits` holds for it, otherwise `font` at the largest smaller pixel size for which it holds
// (at least 1).
QFont largestFittingFont(QFont font, const std::function<bool(const QFontMetrics&)>& fits);
// `font` when `text` fits `width` pixels in it, otherwise at the largest pixel size at which it fits.
QFont fontForTextWidth(const QFont& font, const QString& text, int width);

// Linux: makes the Tahoma clone (regular and bold) that Wine installs outside fontconfig's folders known
// to the application, when it is there; otherwise Tahoma falls back to fontconfig's substitute. Windows:
// nothing, as Tahoma, Arial and Arial Narrow are the system's own fonts there. Call after the
// application object.
void addDesignFonts();
