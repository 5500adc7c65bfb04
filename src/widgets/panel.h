#pragma once
// The panel the windows are built of: a button when pressed, a text display through its caption, or a
// frame that groups other controls.

#include <QWidget>

enum class Caption { Centred, Left, Top, Hidden };
enum class Bevel { None, Raised };
enum class Border { None, Single };

class Panel : public QWidget {
  Q_OBJECT
 public:
  explicit Panel(QWidget* parent);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  // Where the caption is drawn, which may reach beyond the panel; empty when no caption shows.
  QRect captionRect() const;
  // Centred in the panel; Left keeps the caption's leading blanks; Top is centred on the top edge.
  void setCaptionPlacement(Caption placement);
  // Fills the panel with `color`; without one the panel shows its parent's background.
  void setColor(QColor color);
  void setFontColor(QColor color);
  void setBevel(Bevel bevel);
  // A single-line border takes one pixel from each side of the client area.
  void setBorder(Border border);

 signals:
  // Pressed and released inside the panel.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Inside the border; inside the border and the bevel.
  QRect insideBorder() const;
  QRect insideRect() const;
  int captionFlags() const;

  QString caption_;
  Caption placement_ = Caption::Centred;
  Bevel bevel_ = Bevel::None;
  Border border_ = Border::None;
};

// A panel that shows its caption in `font` and `fontColor` on `color` (an invalid colour: on its parent's
// background), with no bevel unless raised.
Panel* captionPanel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                    QColor color, QColor fontColor, Caption placement = Caption::Centred,
                    Bevel bevel = Bevel::None);
// A panel used as a button: #4F7071, white caption (grey while disabled), no bevel unless raised.
Panel* buttonPanel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                   Caption placement = Caption::Centred, Bevel bevel = Bevel::None);
// A panel with a flat single-line border and its caption centred at the top edge.
Panel* groupPanel(QWidget* parent, const QString& name, const QString& caption = {});
// A panel with neither bevel nor border whose caption is not shown.
Panel* plainPanel(QWidget* parent, const QString& name);
