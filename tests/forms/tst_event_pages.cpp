// The event pages in the main window, bound to the event file: what is read from the controls at a
// press (the fields and their ticks, the entry field, the dialog's file) and what is shown (the page, the
// lists, the entry field's mark, the messages); the standard on-screen keyboard typing into the entry
// field, and the courses table as it is painted. The file's bytes are the event test's.

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "design_screen.h"
#include "event/event_file.h"
#include "event_page_input.h"
#include "event_pages.h"
#include "fakes/fake_ports.h"
#include "forms/courses_grid.h"
#include "forms/main_window.h"
#include "os/language.h"
#include "reader/reader_link.h"
#include "os/time_of_day.h"
#include "widgets/check_list_box.h"
#include "widgets/message_box.h"
#include "widgets/page_control.h"
#include "widgets/panel.h"
#include "widgets/refused_mark.h"
#include "widgets/string_grid.h"
#include "widgets/touch_keyboard.h"

namespace {
// A key smaller than this in either direction is hard to hit with a finger on the design screen.
constexpr int MinimumKeySize = 30;
// Room kept free on either side of a key's caption.
constexpr int KeyCaptionMargin = 4;

const QStringList StandardFields{"Course", "Class", "Number",  "Team",   "Start",
                                 "Finish", "Bonus", "Penalty", "Result", "Score"};

// The event file made of these fields: every standard field, ticked when named in `standardTicked`, and
// the additional ones, a "+" behind a name ticking it.
QByteArray eventFile(const QStringList& standardTicked, const QStringList& additional) {
  QList<DataField> standard;
  for (const QString& name : StandardFields) standard.append({name, standardTicked.contains(name)});
  QList<DataField> added;
  for (const QString& entry : additional)
    added.append({entry.endsWith('+') ? entry.chopped(1) : entry, entry.endsWith('+')});
  return eventFileHeader() + dataFormatLines(standard, added);
}
}  // namespace

class TestEventPages : public QObject, EventPages {
  Q_OBJECT

 private slots:
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  // The example event: Number and Start ticked, Club typed on the on-screen keyboard and added with
  // "Add", Country typed and added with Enter, Club ticked. The file holds the fields by the names the
  // file gives them, whatever the window's language.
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
    QCOMPARE(file.readAll(), eventFile({"Number", "Start"}, {"Club+", "Country"}));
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

  void enterAddsTheEntry_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("inEntryField");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("entryAfter");
    QTest::newRow("Enter adds") << "Club" << Qt::Key_Return << true << QStringList{"Club"} << "";
    QTest::newRow("keypad Enter adds") << "Club" << Qt::Key_Enter << true << QStringList{"Club"} << "";
    QTest::newRow("empty entry adds nothing") << "" << Qt::Key_Return << true << QStringList{} << "";
    // The key goes on to the control: the letter is typed.
    QTest::newRow("another key adds nothing") << "Club" << Qt::Key_A << true << QStringList{} << "Cluba";
    QTest::newRow("Enter elsewhere adds nothing")
        << "Club" << Qt::Key_Return << false << QStringList{} << "Club";
  }
  void enterAddsTheEntry() {
    QFETCH(QString, typed);
    QFETCH(Qt::Key, key);
    QFETCH(bool, inEntryField);
    QFETCH(QStringList, list);
    QFETCH(QString, entryAfter);
    form->ShowPage(control("CompetitorsFormatPage"));
    form->CDFaddEdit->setText(typed);
    QWidget* focused = inEntryField ? static_cast<QWidget*>(form->CDFaddEdit) : form->CDFstandart;
    focused->setFocus();
    QTest::keyClick(focused, key);
    QCOMPARE(additionalNames(), list);
    QCOMPARE(form->CDFaddEdit->text(), entryAfter);
    QCOMPARE(QApplication::focusWidget(), focused);
  }

  void refusedName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("; by Add") << "Club;Name" << false;
    QTest::newRow("; by Enter") << "Club;Name" << true;
    QTest::newRow("LF by Add") << "Club\nName" << false;
    QTest::newRow("CR by Add") << "Club\rName" << false;
    QTest::newRow("CR LF by Enter") << "Club\r\nName" << true;
  }
  // A name the Fields line cannot hold (set here as code or a drop would set it) stays in the entry
  // field, marked until its text changes, and never reaches the file.
  void refusedName() {
    QFETCH(QString, name);
    QFETCH(bool, byEnter);
    const QString file = path("refused.zrb");
    startEvent(file);
    add("Club");
    QLineEdit* edit = form->CDFaddEdit;
    edit->setText(name);
    byEnter ? QTest::keyClick(edit, Qt::Key_Return) : press("CDFaddAdd");
    QCOMPARE(additionalNames(), QStringList{"Club"});
    QCOMPARE(edit->text(), name);
    QVERIFY(isMarkedRefused(edit));
    press("CDFaddAdd");
    QVERIFY(isMarkedRefused(edit));

    edit->setText("Club Name");
    QVERIFY(!isMarkedRefused(edit));
    press("CDFaddAdd");
    press("CDFapply");
    QCOMPARE(fileBytes(file), eventFile({}, {"Club", "Club Name"}));
    QVERIFY(messages.isEmpty());
  }

  void pasteKeepsOneLine_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("entry");
    QTest::newRow("CR LF, paste keys") << "Club\r\nName" << false << "My Club Name";
    QTest::newRow("CR LF, context menu") << "Club\r\nName" << true << "My Club Name";
    QTest::newRow("LF, CR and a blank line") << "A\nB\rC\r\n\r\nD" << false << "My A B C  D";
  }
  // A paste goes in at the cursor with one blank for each line break, and the file keeps three lines.
  void pasteKeepsOneLine() {
    QFETCH(QString, clipboard);
    QFETCH(bool, byMenu);
    QFETCH(QString, entry);
    const QString file = path("paste.zrb");
    startEvent(file);
    QLineEdit* edit = form->CDFaddEdit;
    QGuiApplication::clipboard()->setText(clipboard);
    edit->setText("My ");
    if (byMenu) {
      bool pasted = false;
      QTimer::singleShot(0, [&pasted] {
        QWidget* menu = QApplication::activePopupWidget();
        if (!menu) return;
        for (QAction* action : menu->actions()) {
          if (!action->text().startsWith("&Paste")) continue;
          action->trigger();
          pasted = true;
        }
        menu->close();
      });
      QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(1, 1), edit->mapToGlobal(QPoint(1, 1)));
      QApplication::sendEvent(edit, &menuEvent);
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      QVERIFY(pasted);
    } else {
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(edit->text(), entry);
    press("CDFaddAdd");
    press("CDFapply");
    QCOMPARE(fileBytes(file), eventFile({}, {entry}));
  }

  void deleteRemovesTheSelectedEntry() {
    form->ShowPage(control("CompetitorsFormatPage"));
    for (const char* name : {"Club", "Country", "Region"}) add(name);
    press("CDFaddDel");
    QCOMPARE(additionalNames(), (QStringList{"Club", "Country", "Region"}));
    form->CDFadditional->setCurrentRow(1);
    form->CDFaddEdit->setText("typed");
    press("CDFaddDel");
    QCOMPARE(additionalNames(), (QStringList{"Club", "Region"}));
    QCOMPARE(form->CDFaddEdit->text(), "typed");
    // Nothing is selected afterwards: a second press removes nothing.
    press("CDFaddDel");
    QCOMPARE(additionalNames(), (QStringList{"Club", "Region"}));
  }

  void applyWithoutAdditionalFieldsKeepsThePage() {
    startEvent(path("empty.zrb"));
    form->CDFstandart->setChecked(0, true);
    press("CDFapply");
    QCOMPARE(activePage(), control("CompetitorsFormatPage"));
    QVERIFY(messages.isEmpty());
  }

  // The file is the one the dialog gives, started with its header line.
  void newEvent_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("file");
    QTest::newRow("name typed without .zrb") << "plain"
                                             << "plain.zrb";
    QTest::newRow("name with its extension") << "named.zrb"
                                             << "named.zrb";
    QTest::newRow("existing file replaced") << "existing.zrb"
                                            << "existing.zrb";
    // The extension goes only to a file name with no "." at all, as the dialog gives it (a name ending in
    // ".", which Windows does not take: tst_event_pages_linux).
    QTest::newRow("another extension") << "club.2024"
                                       << "club.2024";
    QTest::newRow("a . only in the folder") << "x.d/plain"
                                            << "x.d/plain.zrb";
  }
  void newEvent() {
    QFETCH(QString, answer);
    QFETCH(QString, file);
    QFile existing(path("existing.zrb"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("!ZYQ Rumbel File 1.0\r\n!&Fields;old\r\n!&Checked;old\r\n");
    existing.close();
    QVERIFY(QDir(dir.path()).mkpath("x.d"));
    startEvent(path(answer));
    QCOMPARE(activePage(), control("CompetitorsFormatPage"));
    QCOMPARE(fileBytes(path(file)), eventFileHeader());
    QCOMPARE(form->SaveDialog1.fileName(), path(file));
  }

  void cancelledDialogTouchesNothing() {
    const QStringList before = QDir(dir.path()).entryList();
    startEvent("");
    QCOMPARE(activePage(), control("WelcomePage"));
    QCOMPARE(QDir(dir.path()).entryList(), before);
  }

  // A later event starts a new file; both lists keep their names and ticks, and its Apply writes them.
  void listsLastAcrossEvents() {
    startEvent(path("first.zrb"));
    form->CDFstandart->setChecked(2, true);
    add("Club");
    form->CDFadditional->setChecked(0, true);
    press("CDFapply");
    startEvent(path("second.zrb"));
    QCOMPARE(fileBytes(path("second.zrb")), eventFileHeader());
    QVERIFY(form->CDFstandart->isChecked(2));
    QCOMPARE(additionalNames(), QStringList{"Club+"});
    press("CDFapply");
    QCOMPARE(fileBytes(path("second.zrb")), fileBytes(path("first.zrb")));
  }

  void appendThatFails_data() {
    QTest::addColumn<bool>("cancelFirst");
    QTest::newRow("another file chosen") << false;
    QTest::newRow("cancelled, then Apply again") << true;
  }
  // The event file goes away (a folder takes its name) before "Apply": the operator is told and asked
  // for another file, which gets the whole event; a cancel keeps the page and lists as they were.
  void appendThatFails() {
    QFETCH(bool, cancelFirst);
    const QString lost = path(QString("lost-%1.zrb").arg(cancelFirst));
    const QString saved = path(QString("saved-%1.zrb").arg(cancelFirst));
    startEvent(lost);
    form->CDFstandart->setChecked(4, true);
    add("Club");
    form->CDFadditional->setChecked(0, true);
    QVERIFY(QFile::remove(lost));
    QVERIFY(QDir().mkdir(lost));

    if (cancelFirst) {
      form->SaveDialog1.setNextAnswer("");
      press("CDFapply");
      QCOMPARE(messages.size(), 1);
      QCOMPARE(activePage(), control("CompetitorsFormatPage"));
      QVERIFY(form->CDFstandart->isChecked(4));
      QCOMPARE(additionalNames(), QStringList{"Club+"});
      QCOMPARE(form->SaveDialog1.fileName(), lost);
    }
    form->SaveDialog1.setNextAnswer(saved);
    press("CDFapply");
    QCOMPARE(activePage(), control("Welc2"));
    QCOMPARE(messages.size(), cancelFirst ? 2 : 1);
    QVERIFY2(messages.last().contains(lost), qPrintable(messages.last()));
    QCOMPARE(fileBytes(saved), eventFile({"Start"}, {"Club+"}));
    QCOMPARE(form->SaveDialog1.fileName(), saved);
  }

  // The other file fails as well: the operator is told again and asked again.
  void replacementThatFailsAsksAgain() {
    startEvent(path("gone.zrb"));
    add("Club");
    QVERIFY(QFile::remove(path("gone.zrb")));
    QVERIFY(QDir().mkdir(path("gone.zrb")));
    form->SaveDialog1.setNextAnswer(path("no such folder/x.zrb"));
    form->SaveDialog1.setNextAnswer("");
    press("CDFapply");
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages[1].contains(path("no such folder/x.zrb")), qPrintable(messages[1]));
    QCOMPARE(activePage(), control("CompetitorsFormatPage"));
  }

  // Headings from CoursesHeader, "ID" hidden. Every column that comes into sight is as wide as its heading
  // in 10-point Arial plus 4 pixels, unless it is wider already; the data row is blank, filled with the
  // grid's background. The course buttons other than "Import OCAD8" do nothing.
  void coursesTable() {
    auto* grid = control<StringGrid>("CoursesGrid");
    const QStringList headings = control<QPlainTextEdit>("CoursesHeader")->toPlainText().split('\n');
    QCOMPARE(headings.size(), 130);
    QCOMPARE(grid->colCount(), 130);
    QCOMPARE(grid->rowCount(), 2);
    for (int c = 0; c < 130; ++c) QCOMPARE(grid->cell(c, 0), headings[c]);
    for (int c = 1; c < 130; ++c) QCOMPARE(grid->cell(c, 1), "");
    QCOMPARE(headings.mid(0, 9),
             (QStringList{"ID", "Type", "Class", "Course", "Number", "Length", "Climb", "Start", "1"}));
    QCOMPARE(headings.mid(127), (QStringList{"120", "121", "Finish"}));
    QCOMPARE(grid->colWidth(0), 0);
    grid->setColWidth(2, 150);
    // Around the cells the viewport shows another colour than theirs: only a filled cell shows white.
    QPalette viewportColours = grid->viewport()->palette();
    viewportColours.setColor(QPalette::Base, Qt::magenta);
    grid->viewport()->setPalette(viewportColours);

    form->ShowPage(control("CoursesSetupPage"));
    QVERIFY(!control("CoursesHeader")->isVisible());
    form->grab();
    QFont headingFont = grid->font();
    headingFont.setPointSize(10);
    const QFontMetrics metrics(headingFont);
    const auto headingWidth = [&](int c) { return metrics.horizontalAdvance(headings[c]) + 4; };
    QCOMPARE(grid->colWidth(0), 0);
    QCOMPARE(grid->colWidth(2), 150);
    for (int c = 1; c < 20; ++c) {
      if (c != 2) QCOMPARE(grid->colWidth(c), headingWidth(c));
    }
    const QImage image = grid->viewport()->grab().toImage();
    const QRgb background = grid->palette().color(QPalette::Base).rgb();
    QCOMPARE_NE(background, QColor(Qt::magenta).rgb());
    for (int c = 1; c <= 8; ++c) {
      const QRect dataCell = grid->cellRect(c, 1);
      QVERIFY(dataCell.isValid());
      for (int y = dataCell.top(); y <= dataCell.bottom(); ++y)
        for (int x = dataCell.left(); x <= dataCell.right(); ++x) QCOMPARE(image.pixel(x, y), background);
    }

    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    form->grab();
    QVERIFY(grid->cellRect(129, 0).isValid());
    QCOMPARE(grid->colWidth(129), headingWidth(129));

    for (const char* button : {"AddCourse", "EditCourse", "DuplicateCourse", "DeleteCourse", "GoControls"})
      press(button);
    // "Import OCAD8" opens the course file dialog (tests/e2e/tst_units_board.cpp): cancelled, it changes
    // nothing.
    form->OpenDialog1.setNextAnswer({});
    press("ImportCourses");
    QCOMPARE(form->PageControl1->activePage(), control("CoursesSetupPage"));
    QCOMPARE(grid->rowCount(), 2);
    QVERIFY(messages.isEmpty());
  }

  // Column 0 is left alone: given a rectangle to paint in, the painter neither paints it nor widens
  // the column to its text.
  void coursesTableSkipsColumnZero() {
    StringGrid grid(nullptr, 3, 2, 1);
    fillCoursesHeadings(grid, {"ID", "Type", "Class"});
    grid.setCell(0, 1, "17");
    QImage canvasImage(120, 40, QImage::Format_RGB32);
    canvasImage.fill(Qt::magenta);
    const QImage untouched = canvasImage;
    {
      QPainter canvas(&canvasImage);
      canvas.setBrush(Qt::white);
      canvas.setPen(Qt::black);
      for (int row : {0, 1}) CoursesGridDrawCell(grid, canvas, 0, row, canvasImage.rect());
    }
    QVERIFY(canvasImage == untouched);
    QCOMPARE(grid.colWidth(0), 0);
  }
};

DESIGN_SCREEN_TEST_MAIN(TestEventPages)
#include "tst_event_pages.moc"
