#pragma once
// A list box whose items each carry a check box, ticked or not.

#include "widgets/list_box.h"

class CheckListBox : public ListBox {
  Q_OBJECT
 public:
  // No border; `background` fills the list behind the items.
  CheckListBox(QWidget* parent, int itemHeight, QColor background);

  // Adds an item at the end, unticked, showing `shown` when given and `text` otherwise.
  void appendItem(const QString& text, const QString& shown = {});
  // The item's text as given to appendItem, whatever it shows.
  QString itemText(int index) const;
  bool isChecked(int index) const;
  void setChecked(int index, bool checked);
  // The selected item, or -1.
  int selectedIndex() const;
  // Removes the item; afterwards no item is selected.
  void deleteItem(int index);
};
