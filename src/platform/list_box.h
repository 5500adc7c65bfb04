#pragma once
// A list box whose items all have one fixed height.

#include <QListWidget>

class ListBox : public QListWidget {
  Q_OBJECT
 public:
  ListBox(QWidget* parent, int itemHeight);
};
