#pragma once
// A list box whose items all have one fixed height. An item too wide for the list is shown in a smaller
// font, at the largest size at which it fits, instead of cut.

#include <QListWidget>

class ListBox : public QListWidget {
  Q_OBJECT
 public:
  ListBox(QWidget* parent, int itemHeight);

  // The font item `row` is shown in.
  QFont itemFont(int row) const;
};
