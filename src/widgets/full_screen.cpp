/*
 * Picks the rectangle a window should cover, its parent's or a whole screen's, and sets it before
 * the window is shown.
 */
#include "widgets/full_screen.h"

#include <QScreen>
#include <QWidget>

void showCoveringScreen(QWidget* window) {
  const QWidget* parent = window->parentWidget();
  if (parent && parent->isVisible() && !(parent->windowState() & Qt::WindowMaximized)) {
    window->setGeometry(parent->geometry());
    window->show();
    return;
  }
  QScreen* screen = parent ? parent->screen() : window->screen();
  window->setGeometry(screen->geometry());
  window->show();
  // Keeps the window's other state flags.
  window->setWindowState(window->windowState() | Qt::WindowMaximized);
}
