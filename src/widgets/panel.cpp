/*
 * Paints a panel's border, bevel and caption, and turns a left click into clicked(). insideBorder
 * and insideRect peel off the border and then the bevel; captionRect and paintEvent share
 * insideRect and captionFlags, so the measured caption agrees with the drawn one. The functions at
 * the end build ready-made panels from the setters.
 */
#include "widgets/panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/colors.h"

Panel::Panel(QWidget* parent) : QWidget(parent) {}

void Panel::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void Panel::setCaptionPlacement(Caption placement) {
  placement_ = placement;
  update();
}

void Panel::setColor(QColor color) {
  fillBackground(this, color);
}

void Panel::setFontColor(QColor color) {
  QPalette colors = palette();
  // Given no colour group, this sets the active, inactive and disabled colours alike.
  colors.setColor(QPalette::WindowText, color);
  setPalette(colors);
}

void Panel::setBevel(Bevel bevel) {
  bevel_ = bevel;
  update();
}

void Panel::setBorder(Border border) {
  border_ = border;
  const int width = border == Border::Single ? 1 : 0;
  // The margins shrink contentsRect(), the area in which docked and placed children stand, so they
  // keep off the border line.
  setContentsMargins(width, width, width, width);
  update();
}

QRect Panel::insideBorder() const {
  return border_ == Border::Single ? contentsRect() : rect();
}

QRect Panel::insideRect() const {
  // A raised 100 by 40 panel with a border has 98 by 38 inside the border and 96 by 36 left for
  // the caption.
  return bevel_ == Bevel::Raised ? insideBorder().adjusted(1, 1, -1, -1) : insideBorder();
}

int Panel::captionFlags() const {
  Qt::Alignment alignment = Qt::AlignCenter;
  if (placement_ == Caption::Left) alignment = Qt::AlignLeft | Qt::AlignVCenter;
  if (placement_ == Caption::Top) alignment = Qt::AlignHCenter | Qt::AlignTop;
  return int(alignment) | Qt::TextSingleLine;
}

QRect Panel::captionRect() const {
  if (placement_ == Caption::Hidden || caption_.isEmpty()) return {};
  return fontMetrics().boundingRect(insideRect(), captionFlags(), caption_);
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (border_ == Border::Single) {
    painter.setPen(QColor(FrameColor));
    // A one-pixel outline extends one pixel past the rectangle's width and height; without the -1
    // the right and bottom lines would fall outside the panel.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (bevel_ == Bevel::Raised) {
    const QRect r = insideBorder();
    painter.setPen(QColor(BevelLightColor));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn after the light lines, so the shadow colour wins at the two corners they share.
    painter.setPen(QColor(BevelShadowColor));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  }
  if (placement_ == Caption::Hidden || caption_.isEmpty()) return;
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(insideRect(), captionFlags(), caption_);
}

void Panel::mousePressEvent(QMouseEvent* event) {
  // Accepting keeps the press from passing on to a parent panel and makes the release come here.
  event->accept();
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
  // The release arrives here even when the pointer has left the panel, so dragging off before
  // letting go cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

Panel* captionPanel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                    QColor color, QColor fontColor, Caption placement, Bevel bevel) {
  auto* panel = new Panel(parent);
  panel->setObjectName(name);
  panel->setCaption(caption);
  panel->setCaptionPlacement(placement);
  panel->setBevel(bevel);
  panel->setFont(font);
  // An invalid colour is skipped, which leaves the parent's background showing.
  if (color.isValid()) panel->setColor(color);
  panel->setFontColor(fontColor);
  return panel;
}

Panel* buttonPanel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                   Caption placement, Bevel bevel) {
  Panel* button = captionPanel(parent, name, caption, font, QColor(ButtonColor), Qt::white, placement, bevel);
  // A disabled button shows it: its caption goes grey.
  QPalette colors = button->palette();
  // Must follow captionPanel, whose setFontColor has just written white to the disabled group too.
  colors.setColor(QPalette::Disabled, QPalette::WindowText, QColor(DisabledCaptionColor));
  button->setPalette(colors);
  return button;
}

Panel* groupPanel(QWidget* parent, const QString& name, const QString& caption) {
  auto* panel = new Panel(parent);
  panel->setObjectName(name);
  panel->setCaption(caption);
  panel->setCaptionPlacement(Caption::Top);
  panel->setBorder(Border::Single);
  return panel;
}

Panel* plainPanel(QWidget* parent, const QString& name) {
  auto* panel = new Panel(parent);
  panel->setObjectName(name);
  panel->setCaptionPlacement(Caption::Hidden);
  return panel;
}
