#pragma once
// Input on the competitors data format page as an operator gives it: keys of the on-screen keyboard
// pressed by the captions they show, and ticks pressed on an item's check box.

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "widgets/check_list_box.h"

// Presses the keys one after the other and delivers what each sends. False when a caption is not shown.
inline bool pressKeys(QWidget* keyboard, const QStringList& captions) {
  for (const QString& caption : captions) {
    QPushButton* key = nullptr;
    for (QPushButton* k : keyboard->findChildren<QPushButton*>()) {
      if (k->text() == caption) key = k;
    }
    if (!key) {
      qWarning("no key %s", qPrintable(caption));
      return false;
    }
    QTest::mouseClick(key, Qt::LeftButton);
    QCoreApplication::sendPostedEvents();
  }
  return true;
}

// Presses the check box at the left end of the item.
inline void tickItem(CheckListBox* list, int index) {
  const QRect item = list->visualItemRect(list->item(index));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    QPoint(item.left() + item.height() / 2 + 2, item.center().y()));
}
