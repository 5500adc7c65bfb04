/*
 * The constructor installs one event filter on each button and fits once; after that a resize of
 * any button measures all captions again, so one narrow button sets the size for the group.
 */
#include "widgets/caption_fit.h"

#include <QEvent>

#include "widgets/design_fonts.h"
#include "widgets/panel.h"

namespace {
// Blank kept on either side of a caption that had to be made smaller.
constexpr int CaptionMargin = 4;
}  // namespace

CaptionFit::CaptionFit(QObject* parent, QList<Panel*> buttons, QFont font)
    : QObject(parent), buttons_(std::move(buttons)), font_(std::move(font)) {
  for (Panel* button : buttons_) button->installEventFilter(this);
  fit();
}

void CaptionFit::fit() {
  const QFont common = largestFittingFont(font_, [this](const QFontMetrics& metrics) {
    // A button 100 pixels wide inside its frame leaves 92 for its caption.
    for (const Panel* button : buttons_)
      if (metrics.horizontalAdvance(button->caption()) > button->contentsRect().width() - 2 * CaptionMargin)
        return false;
    return true;
  });
  for (Panel* button : buttons_)
    if (button->font() != common) button->setFont(common);
}

bool CaptionFit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) fit();
  return QObject::eventFilter(watched, event);
}
