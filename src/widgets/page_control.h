#pragma once
// A page control with button-style tabs in one row above the pages. Every tab can be hidden on its
// own; visible tabs stand left to right, each `tabWidth` wide (or as wide as its caption while the
// width is 0). Pressing a tab does nothing: pages change only through setActivePage.

#include <QList>
#include <QWidget>

class PageControl : public QWidget {
  Q_OBJECT
 public:
  // The frame around the pages: the tab row on top, a narrow edge on the other three sides.
  static constexpr int TabHeight = 50;
  static constexpr int TabTop = 2;
  static constexpr int TabLeft = 2;
  static constexpr int PageEdge = 4;
  static constexpr int PageTop = TabTop + TabHeight + PageEdge;

  explicit PageControl(QWidget* parent);

  // Adds a page (a plain widget named `name`) with its tab caption.
  QWidget* addPage(const QString& name, const QString& caption);
  int pageCount() const { return int(pages_.size()); }
  QWidget* page(int index) const { return pages_[index].widget; }
  int indexOf(const QWidget* page) const;

  QWidget* activePage() const { return pages_.isEmpty() ? nullptr : pages_[active_].widget; }
  void setActivePage(QWidget* page);

  bool isTabVisible(int index) const { return pages_[index].tabVisible; }
  void setTabVisible(int index, bool visible);
  QString tabCaption(int index) const { return pages_[index].caption; }
  // The rectangle of a visible tab; empty for a hidden one.
  QRect tabRect(int index) const;

  qint16 tabWidth() const { return tabWidth_; }
  void setTabWidth(qint16 width);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Page {
    QWidget* widget;
    QString caption;
    bool tabVisible;
  };
  QList<Page> pages_;
  int active_ = 0;
  qint16 tabWidth_ = 0;
};
