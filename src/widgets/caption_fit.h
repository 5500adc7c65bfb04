#pragma once
// Buttons that stand together show their captions in one font: the design font while every caption fits
// its button, else the largest smaller size at which all of them fit, so that a translation longer than
// the design caption is shown whole instead of cut. Looked at again whenever one of the buttons is
// resized.

#include <QFont>
#include <QList>
#include <QObject>

class Panel;

class CaptionFit : public QObject {
 public:
  // Watches `buttons`, whose design font is `font`; owned by `parent`.
  CaptionFit(QObject* parent, QList<Panel*> buttons, QFont font);

  // Sets the common font now, as after a caption has changed.
  void fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<Panel*> buttons_;
  QFont font_;
};
