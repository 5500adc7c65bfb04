// An event file made on a real X display (Xvfb, the xcb platform) with the window alone, as
// zyq-rumbel --show-new-event offers it: "Start new event", the platform's save dialog answered with a
// name typed without its extension, standard fields ticked, names typed on the on-screen keyboard, Apply;
// then a second event saved under the name the dialog offers.

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "display/display_test.h"
#include "forms/event_page_input.h"
#include "widgets/page_control.h"
#include "widgets/panel.h"
#include "widgets/touch_keyboard.h"

namespace {
QString todaysEventFile() {
  const QDate today = QDate::currentDate();
  return QString::asprintf("event-%04d-%02d-%02d.zrb", today.year(), today.month(), today.day());
}

// As soon as the save dialog is up: checks that it offers today's event file name, selected, puts
// `fileName` into its name field unless that is empty, and presses Save.
void answerSaveDialog(const QString& fileName) {
  auto* poll = new QTimer;
  poll->setInterval(50);
  QObject::connect(poll, &QTimer::timeout, [poll, fileName] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>("buttonBox") : nullptr;
    if (!name || !buttons || !buttons->button(QDialogButtonBox::Save)) return;
    poll->deleteLater();
    check(name->selectedText() == todaysEventFile(), "the dialog offers today's event file, selected");
    if (!fileName.isEmpty()) name->setText(fileName);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
  });
  poll->start();
}

void makeEventFile(const QString& folder) {
  TForm1* form = mainWindow();
  check(QTest::qWaitForWindowExposed(form), "the main window is shown");
  check(form->NewEvent->isVisible(), "\"Start new event\" is shown");
  answerSaveDialog(folder + "/event");
  QTest::mouseClick(form->NewEvent, Qt::LeftButton);
  check(form->PageControl1->activePage() == form->CompetitorsFormatPage,
        "the format page follows the dialog");

  tickItem(form->CDFstandart, 2);
  tickItem(form->CDFstandart, 4);
  QTest::mouseClick(form->CDFaddEdit, Qt::LeftButton);
  check(pressKeys(form->TouchKeyboard1, {"Shift", "C", "l", "u", "b", "Enter"}), "Club typed and entered");
  check(pressKeys(form->TouchKeyboard1, {"EN", "Shift", "С", "т", "р", "а", "н", "а"}), "Страна typed");
  QTest::mouseClick(form->CDFaddAdd, Qt::LeftButton);
  tickItem(form->CDFadditional, 0);
  QTest::mouseClick(form->CDFapply, Qt::LeftButton);
  check(form->PageControl1->activePage() == form->Welc2, "Apply shows the event menu");

  QFile file(folder + "/event.zrb");
  check(file.open(QIODevice::ReadOnly), "the event file has the default extension");
  check(file.readAll() ==
            "!ZYQ Rumbel File 1.0\r\n"
            "!&Fields;Course;Class;Number;Team;Start;Finish;Bonus;Penalty;Result;Score;Club;" +
                QString("Страна").toUtf8() + "\r\n!&Checked;Number;Start;Club;\r\n",
        "the event file holds the header, the Fields line and the Checked line");
  QTest::mouseClick(form->ReturnGo, Qt::LeftButton);

  // The next event: one press on Save takes the offered name, in the folder chosen before.
  answerSaveDialog({});
  QTest::mouseClick(form->NewEvent, Qt::LeftButton);
  check(form->SaveDialog1.fileName() == QDir(folder).filePath(todaysEventFile()),
        "Save alone takes the offered name, in the folder last used");
  check(QFile::exists(form->SaveDialog1.fileName()), "the offered file is made");
  QTest::mouseClick(form->CDFapply, Qt::LeftButton);
  QTest::mouseClick(form->ReturnGo, Qt::LeftButton);
  QTest::mouseClick(form->Exit, Qt::LeftButton);
}
}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir folder;
  return runDriven(
      argc, argv, [&folder] { makeEventFile(folder.path()); }, true);
}
