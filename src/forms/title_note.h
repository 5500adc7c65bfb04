#pragma once
// Words in a page's title row: the page's tab reads as its title bar, and the part right of the centred
// page name is free for a line of the window's own.

#include <QLabel>
#include <QRect>

class PageControl;

// The part of tab `index` of `pages` right of its centred caption, clear of the caption and the edge.
QRect rightOfTitle(const PageControl& pages, int index);

// Red words right of `page`'s title, shown while that page is shown and the words are not empty.
class TitleNote : public QLabel {
 public:
  TitleNote(PageControl& pages, QWidget& page, const QString& name);

  // Shows `text`; empty hides it.
  void say(const QString& text);
  // Fits the note to its tab and shows it while its page is shown.
  void place();

 private:
  PageControl& pages_;
  QWidget& page_;
};
