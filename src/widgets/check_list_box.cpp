/*
 * Keeps with each list item a check state and, in its user data, the text given to appendItem(),
 * so that itemText() can return it even when the item displays something else.
 */
#include "widgets/check_list_box.h"

CheckListBox::CheckListBox(QWidget* parent, int itemHeight, QColor background) : ListBox(parent, itemHeight) {
  setFrameShape(QFrame::NoFrame);
  QPalette colors = palette();
  colors.setColor(QPalette::Base, background);
  setPalette(colors);
}

void CheckListBox::appendItem(const QString& text, const QString& shown) {
  auto* entry = new QListWidgetItem(shown.isEmpty() ? text : shown, this);
  entry->setData(Qt::UserRole, text);
  entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  // Qt shows a check box only on an item that has a check state, so it is set even for an unticked
  // one.
  entry->setCheckState(Qt::Unchecked);
}

QString CheckListBox::itemText(int index) const {
  return item(index)->data(Qt::UserRole).toString();
}

bool CheckListBox::isChecked(int index) const {
  return item(index)->checkState() == Qt::Checked;
}

void CheckListBox::setChecked(int index, bool checked) {
  item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int CheckListBox::selectedIndex() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.first());
}

void CheckListBox::deleteItem(int index) {
  // takeItem() only detaches the item and leaves its ownership to the caller.
  delete takeItem(index);
  setCurrentRow(-1);
  clearSelection();
}
