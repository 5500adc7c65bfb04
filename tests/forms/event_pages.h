#pragma once
// What the event pages' test programs share: the main window on fake readers, its controls by name, the
// event file started through the window's dialog, and a file's bytes.

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fakes/fake_ports.h"
#include "forms/main_window.h"
#include "os/language.h"
#include "reader/reader_link.h"
#include "widgets/check_list_box.h"
#include "widgets/message_box.h"
#include "widgets/page_control.h"
#include "widgets/panel.h"

inline QByteArray fileBytes(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

class EventPages {
 protected:
  FakeHidPort hid;
  FakeD2xx d2xx;
  std::unique_ptr<Translations> translations;
  std::unique_ptr<ReaderLink> link;
  std::unique_ptr<TForm1> form;
  QStringList messages;

  template <class T = QWidget>
  T* control(const char* name) {
    T* found = form->findChild<T*>(name);
    if (!found) qFatal("no control %s", name);
    return found;
  }

  void press(const char* name) { QTest::mouseClick(control(name), Qt::LeftButton); }

  QTemporaryDir dir;
  QString path(const QString& name) const { return dir.filePath(name); }

  // "Start new event", the dialog answered with `answer` (empty: cancelled).
  void startEvent(const QString& answer) {
    form->NewEvent->show();
    form->SaveDialog1.setNextAnswer(answer);
    press("NewEvent");
  }
  // The name typed into the entry field and added with "Add".
  void add(const QString& name) {
    form->CDFaddEdit->setText(name);
    press("CDFaddAdd");
  }
  QStringList additionalNames() const {
    QStringList names;
    for (int i = 0; i < form->CDFadditional->count(); ++i)
      names << form->CDFadditional->itemText(i) + (form->CDFadditional->isChecked(i) ? "+" : "");
    return names;
  }
  QWidget* activePage() const { return form->PageControl1->activePage(); }

  // Each test function's init and cleanup: the window shown with its event pages built.
  void setUp() {
    // A row tagged "ru" runs its window in Russian.
    translations =
        std::make_unique<Translations>(QTest::currentDataTag() == QLatin1String("ru") ? "ru" : "en");
    translations->install();
    link = std::make_unique<ReaderLink>(hid, d2xx, [] {});
    form = std::make_unique<TForm1>(*link);
    messages.clear();
    setMessageSinkForTests([this](const QString& text) { messages << text; });
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The event pages are built once the loop is idle after the first paint, then fitted by the re-layout.
    QTRY_VERIFY(form->CFKeyPanel && form->CFKeyPanel->height() == 176);
  }
  void tearDown() {
    setMessageSinkForTests({});
    form.reset();
    link.reset();
    translations.reset();
  }
};
