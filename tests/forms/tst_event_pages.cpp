// The event pages in the main window: an event file made with the window's controls alone, the standard
// on-screen keyboard typing into the entry field, and the courses table as it is first painted.

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include "design_screen.h"
#include "event_page_input.h"
#include "fakes/fake_ports.h"
#include "forms/main_window.h"
#include "widgets/check_list_box.h"
#include "os/language.h"
#include "widgets/message_box.h"
#include "widgets/page_control.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"
#include "widgets/touch_keyboard.h"
#include "reader/reader_link.h"
#include "setup/time_of_day.h"

namespace {
// A key smaller than this in either direction is hard to hit with a finger on the design screen.
constexpr int MinimumKeySize = 30;
// Room kept free on either side of a key's caption.
constexpr int KeyCaptionMargin = 4;
}  // namespace

class TestEventPages : public QObject {
  Q_OBJECT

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

 private slots:
  void init() {
    // A row tagged "ru" runs its window in Russian.
    translations = std::make_unique<Translations>(QTest::currentDataTag() == QLatin1String("ru") ? "ru" : "en");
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
  void cleanup() {
    setMessageSinkForTests({});
    form.reset();
    link.reset();
    translations.reset();
  }

  // The example event: Number and Start ticked, Club typed on the on-screen keyboard and added with
  // "Add", Country typed and added with Enter, Club ticked. The file is the same whatever the window's
  // language.
  void eventFileThroughTheWindow_data() {
    QTest::addColumn<QString>("standardItem");  // the third standard field as the list shows it
    QTest::newRow("en") << "Number";
    QTest::newRow("ru") << "Номер";
  }
  void eventFileThroughTheWindow() {
    QFETCH(QString, standardItem);
    QTemporaryDir dir;
    form->NewEvent->show();
    form->SaveDialog1.setNextAnswer(dir.filePath("club"));
    press("NewEvent");
    QCOMPARE(form->PageControl1->activePage(), control("CompetitorsFormatPage"));
    QCOMPARE(form->SaveDialog1.fileName(), dir.filePath("club.zrb"));

    auto* standard = control<CheckListBox>("CDFstandart");
    QCOMPARE(standard->item(2)->text(), standardItem);
    tickItem(standard, 2);
    tickItem(standard, 4);
    auto* edit = control<QLineEdit>("CDFaddEdit");
    edit->setFocus();
    QVERIFY(pressKeys(control("TouchKeyboard1"), {TouchKeyboard::tr("Shift"), "C", "l", "u", "b"}));
    press("CDFaddAdd");
    QTest::keyClicks(edit, "Country");
    QTest::keyClick(edit, Qt::Key_Return);
    auto* additional = control<CheckListBox>("CDFadditional");
    QCOMPARE(additional->count(), 2);
    tickItem(additional, 0);
    QVERIFY(additional->isChecked(0));

    press("CDFapply");
    QCOMPARE(form->PageControl1->activePage(), control("Welc2"));
    QFile file(dir.filePath("club.zrb"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray("!ZYQ Rumbel File 1.0\r\n"
                        "!&Fields;Course;Class;Number;Team;Start;Finish;Bonus;Penalty;Result;Score;"
                        "Club;Country\r\n"
                        "!&Checked;Number;Start;Club;\r\n"));
    QVERIFY(messages.isEmpty());
  }

  // Both save dialogs propose a dated name: the event file today's date, the unit log the date and the
  // clock's time of day.
  void saveDialogsProposeDatedNames() {
    setTimeOfDaySource([] { return QTime(10, 20, 30); });
    const QDate before = QDate::currentDate();
    const QString event = QFileInfo(form->SaveDialog1.proposedFileName()).fileName();
    const QString unitLog = QFileInfo(form->SaveDialog2.proposedFileName()).fileName();
    const QDate after = QDate::currentDate();
    setTimeOfDaySource({});
    const auto dated = [&](const char* pattern) {
      QStringList names;
      for (const QDate& day : {before, after})
        names << QString::asprintf(pattern, day.year(), day.month(), day.day());
      return names;
    };
    QVERIFY2(dated("event-%04d-%02d-%02d.zrb").contains(event), qPrintable(event));
    QVERIFY2(dated("unit-log-%04d-%02d-%02d-102030.txt").contains(unitLog), qPrintable(unitLog));
  }

  // The format page opens with the focus in the entry field: the first keys typed land there.
  void formatPageTypesIntoTheEntryField() {
    QTemporaryDir dir;
    form->NewEvent->show();
    form->SaveDialog1.setNextAnswer(dir.filePath("focus"));
    press("NewEvent");
    QVERIFY(pressKeys(control("TouchKeyboard1"), {"a", "b"}));
    QCOMPARE(control<QLineEdit>("CDFaddEdit")->text(), "ab");
  }

  void fileThatCannotBeCreatedKeepsTheStartPage_data() {
    QTest::addColumn<QString>("told");  // how the message starts; %1 is the file
    QTest::newRow("en") << "The event file \"%1\" cannot be written: ";
    QTest::newRow("ru") << "Не удаётся записать файл соревнования «%1»: ";
  }
  void fileThatCannotBeCreatedKeepsTheStartPage() {
    QFETCH(QString, told);
    QTemporaryDir dir;
    const QString fileName = dir.filePath("gone/event.zrb");
    form->NewEvent->show();
    form->SaveDialog1.setNextAnswer(fileName);
    press("NewEvent");
    QCOMPARE(form->PageControl1->activePage(), control("WelcomePage"));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(told.arg(fileName)), qPrintable(messages[0]));
  }

  void standardKeyboardTypesIntoTheEntryField_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<bool>("windowActive");
    QTest::newRow("Club") << QStringList{"Shift", "C", "l", "u", "b"} << "Club" << QStringList{} << true;
    QTest::newRow("Shift holds for one key")
        << QStringList{"Shift", "A", "a", "1", "Shift", "!"} << "Aa1!" << QStringList{} << true;
    QTest::newRow("Cyrillic") << QStringList{"EN", "Shift", "С", "т", "р", "а", "н", "а", "RU", "s"}
                              << "Странаs" << QStringList{} << true;
    QTest::newRow("` ~ \\ |") << QStringList{"`", "Shift", "~", "\\", "Shift", "|"} << "`~\\|"
                              << QStringList{} << true;
    QTest::newRow("ё Ё \\ /") << QStringList{"EN", "ё", "Shift", "Ё", "\\", "Shift", "/"} << "ёЁ\\/"
                              << QStringList{} << true;
    QTest::newRow("space and Backspace")
        << QStringList{"a", "b", "Back", "", "c"} << "a c" << QStringList{} << true;
    QTest::newRow("Enter adds the name")
        << QStringList{"Shift", "C", "l", "u", "b", "Enter"} << "" << QStringList{"Club"} << true;
    // Without a window manager the window may never become active; typing and Enter work all the same.
    QTest::newRow("window not active")
        << QStringList{"Shift", "C", "l", "u", "b", "Enter"} << "" << QStringList{"Club"} << false;
  }
  void standardKeyboardTypesIntoTheEntryField() {
    QFETCH(QStringList, keys);
    QFETCH(QString, entry);
    QFETCH(QStringList, added);
    QFETCH(bool, windowActive);
    form->ShowPage(control("CompetitorsFormatPage"));
    auto* edit = control<QLineEdit>("CDFaddEdit");
    edit->setFocus();
    QWindow elsewhere;
    if (!windowActive) {
      elsewhere.show();
      elsewhere.requestActivate();
      QTRY_COMPARE(QGuiApplication::focusWindow(), &elsewhere);
      QCOMPARE(QApplication::focusWidget(), nullptr);
    }
    QVERIFY(pressKeys(control("TouchKeyboard1"), keys));
    QCOMPARE(edit->text(), entry);
    auto* additional = control<CheckListBox>("CDFadditional");
    QStringList names;
    for (int i = 0; i < additional->count(); ++i) names << additional->itemText(i);
    QCOMPARE(names, added);
    QCOMPARE(form->focusWidget(), edit);
  }

  // In every layout and Shift state each key is large enough to touch and shows its whole caption.
  void standardKeyboardKeysFit() {
    form->ShowPage(control("CompetitorsFormatPage"));
    QWidget* keyboard = control("TouchKeyboard1");
    for (const QStringList& toggle :
         {QStringList{}, QStringList{"Shift"}, QStringList{"Shift", "EN"}, QStringList{"Shift"}}) {
      QVERIFY(pressKeys(keyboard, toggle));
      for (const QPushButton* key : keyboard->findChildren<QPushButton*>()) {
        const QString caption = key->text().replace("&&", "&");
        QVERIFY2(key->width() >= MinimumKeySize && key->height() >= MinimumKeySize, qPrintable(caption));
        QVERIFY2(key->fontMetrics().horizontalAdvance(caption) < key->width() - 2 * KeyCaptionMargin &&
                     key->fontMetrics().height() < key->height(),
                 qPrintable(caption));
      }
    }
  }

  // Headings from CoursesHeader, "ID" hidden; once painted, every column in sight is as wide as its
  // heading in 10-point Arial plus 4 pixels. The course buttons do nothing.
  void coursesTable() {
    auto* grid = control<StringGrid>("CoursesGrid");
    const QStringList headings = control<QPlainTextEdit>("CoursesHeader")->toPlainText().split('\n');
    QCOMPARE(headings.size(), 130);
    QCOMPARE(grid->colCount(), 130);
    QCOMPARE(grid->rowCount(), 2);
    for (int c = 0; c < 130; ++c) QCOMPARE(grid->cell(c, 0), headings[c]);
    QCOMPARE(headings.mid(0, 9),
             (QStringList{"ID", "Type", "Class", "Course", "Number", "Length", "Climb", "Start", "1"}));
    QCOMPARE(headings.mid(127), (QStringList{"120", "121", "Finish"}));

    form->ShowPage(control("CoursesSetupPage"));
    QVERIFY(!control("CoursesHeader")->isVisible());
    form->grab();
    QFont headingFont = grid->font();
    headingFont.setPointSize(10);
    const QFontMetrics metrics(headingFont);
    QCOMPARE(grid->colWidth(0), 0);
    for (int c = 1; c < 20; ++c) QCOMPARE(grid->colWidth(c), metrics.horizontalAdvance(headings[c]) + 4);

    for (const char* button :
         {"AddCourse", "EditCourse", "DuplicateCourse", "DeleteCourse", "ImportCourses", "GoControls"})
      press(button);
    QCOMPARE(form->PageControl1->activePage(), control("CoursesSetupPage"));
    QVERIFY(messages.isEmpty());
  }
};

DESIGN_SCREEN_TEST_MAIN(TestEventPages)
#include "tst_event_pages.moc"
