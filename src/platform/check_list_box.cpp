/*
 * Stores text and check mark in the list's own items, addressed by row; checking an entry and
 * selecting it are independent.
 */
#include "platform/check_list_box.h"

CheckListBox::CheckListBox(QWidget* parent, int itemHeight, QColor background) : ListBox(parent, itemHeight) {
  setFrameShape(QFrame::NoFrame);
  QPalette colors = palette();
  colors.setColor(QPalette::Base, background);
  setPalette(colors);
}

void CheckListBox::appendItem(const QString& text) {
  auto* entry = new QListWidgetItem(text, this);
  entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  entry->setCheckState(Qt::Unchecked);
}

QString CheckListBox::itemText(int index) const {
  // The index must be an existing row, because item() gives null for others.
  return item(index)->text();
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
  // takeItem gives up ownership, so the item must be deleted here.
  delete takeItem(index);
  // Removal can make a neighbour current; resetting both leaves selectedIndex at -1.
  setCurrentRow(-1);
  clearSelection();
}
