#pragma once
// The system's two colours and the few platform colours its panels and grids are drawn with.

#include <QColor>
#include <QPalette>
#include <QWidget>

// Panels used as buttons (the colour value 7434319).
inline constexpr QRgb ButtonColor = qRgb(0x4F, 0x70, 0x71);
// Windows, pages and keyboards (the colour value 13434365).
inline constexpr QRgb WindowColor = qRgb(0xFD, 0xFD, 0xCC);

// Grey: the clock digits and the disabled start entry.
inline constexpr QRgb GreyColor = qRgb(0x80, 0x80, 0x80);
// The caption of a disabled button.
inline constexpr QRgb DisabledCaptionColor = qRgb(0xA0, 0xA0, 0xA0);

// Fills `widget`'s background with `color` (its palette's window colour).
inline void fillBackground(QWidget* widget, QColor color) {
  QPalette colors = widget->palette();
  colors.setColor(QPalette::Window, color);
  widget->setPalette(colors);
  widget->setAutoFillBackground(true);
}

// Platform colours: 3D edges, window frames, grid lines and fixed grid cells.
inline constexpr QRgb BevelLightColor = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb BevelShadowColor = qRgb(0xA0, 0xA0, 0xA0);
inline constexpr QRgb FrameColor = qRgb(0x64, 0x64, 0x64);
inline constexpr QRgb GridLineColor = qRgb(0xC0, 0xC0, 0xC0);
inline constexpr QRgb FixedCellColor = qRgb(0xF0, 0xF0, 0xF0);
