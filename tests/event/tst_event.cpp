// The event side on its own controls: the event file made through the save dialog, the competitor data
// format lines, the additional field list, failing files, and the courses table's cell painter.

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "event/competitors_format.h"
#include "event/courses_table.h"
#include "fakes/full_disk.h"
#include "widgets/check_list_box.h"
#include "widgets/design_fonts.h"
#include "widgets/message_box.h"
#include "widgets/refused_mark.h"
#include "widgets/save_dialog.h"
#include "widgets/string_grid.h"

namespace {
const QStringList StandardFields{"Course", "Class", "Number",  "Team",   "Start",
                                 "Finish", "Bonus", "Penalty", "Result", "Score"};
const QByteArray Header = "!ZYQ Rumbel File 1.0\r\n";
const QByteArray AllStandard = "!&Fields;Course;Class;Number;Team;Start;Finish;Bonus;Penalty;Result;Score;";

QByteArray fileBytes(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
}  // namespace

class TestEvent : public QObject {
  Q_OBJECT

  // The controls the operations work on, and what they did to the window.
  struct Fixture {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    CheckListBox* standard = new CheckListBox(&window, 18, Qt::white);
    CheckListBox* additional = new CheckListBox(&window, 18, Qt::white);
    SaveDialog dialog{{"*.zrb", "ZYQ Rumbel files|*.zrb", true}};
    QString page = "start";
    QStringList messages;
    CompetitorsFormat format{window,
                             {*edit, *standard, *additional, dialog},
                             [this] { page = "format"; },
                             [this] { page = "menu"; }};

    Fixture() {
      for (const QString& name : StandardFields) standard->appendItem(name);
      setMessageSinkForTests([this](const QString& text) { messages << text; });
    }
    ~Fixture() { setMessageSinkForTests({}); }

    void newEvent(const QString& fileName) {
      dialog.setNextAnswer(fileName);
      format.NewEventClick();
    }
    void add(const QString& name) {
      edit->setText(name);
      format.CDFaddAddClick();
    }
    QStringList additionalNames() const {
      QStringList names;
      for (int i = 0; i < additional->count(); ++i)
        names << additional->itemText(i) + (additional->isChecked(i) ? "+" : "");
      return names;
    }
  };

  QTemporaryDir dir;

  QString path(const QString& name) const { return dir.filePath(name); }

 private slots:
  void dataFormatLines_data() {
    QTest::addColumn<QStringList>("standardTicked");
    QTest::addColumn<QStringList>("additional");  // a "+" behind a name ticks it
    QTest::addColumn<QByteArray>("fieldLines");
    QTest::newRow("two standard, Club ticked, Country not")
        << QStringList{"Number", "Start"} << QStringList{"Club+", "Country"}
        << AllStandard + "Club;Country\r\n!&Checked;Number;Start;Club;\r\n";
    QTest::newRow("Country ticked as well")
        << QStringList{"Number", "Start"} << QStringList{"Club+", "Country+"}
        << AllStandard + "Club;Country\r\n!&Checked;Number;Start;Club;Country\r\n";
    QTest::newRow("nothing ticked") << QStringList{} << QStringList{"Club"}
                                    << AllStandard + "Club\r\n!&Checked;\r\n";
    QTest::newRow("only the last additional field ticked")
        << QStringList{} << QStringList{"Club", "Country+"}
        << AllStandard + "Club;Country\r\n!&Checked;Country\r\n";
    QTest::newRow("the last additional field unticked")
        << QStringList{"Score"} << QStringList{"Club+", "Country"}
        << AllStandard + "Club;Country\r\n!&Checked;Score;Club;\r\n";
    QTest::newRow("Cyrillic name as UTF-8")
        << QStringList{} << QStringList{"Страна+"}
        << AllStandard + QByteArray::fromHex("D0A1D182D180D0B0D0BDD0B0") + "\r\n!&Checked;" +
               QByteArray::fromHex("D0A1D182D180D0B0D0BDD0B0") + "\r\n";
    QTest::newRow("same name twice, blanks kept") << QStringList{} << QStringList{" Club ", " Club +"}
                                                  << AllStandard + " Club ; Club \r\n!&Checked; Club \r\n";
  }
  // The whole file, as "Start new event", the lists and "Apply" make it.
  void dataFormatLines() {
    QFETCH(QStringList, standardTicked);
    QFETCH(QStringList, additional);
    QFETCH(QByteArray, fieldLines);
    Fixture f;
    f.newEvent(path("lines.zrb"));
    QCOMPARE(f.page, "format");
    QCOMPARE(fileBytes(path("lines.zrb")), Header);
    for (const QString& name : standardTicked)
      f.standard->setChecked(int(StandardFields.indexOf(name)), true);
    for (const QString& entry : additional) {
      const bool ticked = entry.endsWith('+');
      f.add(ticked ? entry.chopped(1) : entry);
      if (ticked) f.additional->setChecked(f.additional->count() - 1, true);
    }
    f.format.CDFapplyClick();
    QCOMPARE(f.page, "menu");
    QCOMPARE(fileBytes(path("lines.zrb")), Header + fieldLines);
    QVERIFY(f.messages.isEmpty());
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
    QTest::newRow("another key adds nothing") << "Club" << Qt::Key_A << true << QStringList{} << "Club";
    QTest::newRow("Enter elsewhere adds nothing")
        << "Club" << Qt::Key_Return << false << QStringList{} << "Club";
  }
  void enterAddsTheEntry() {
    QFETCH(QString, typed);
    QFETCH(Qt::Key, key);
    QFETCH(bool, inEntryField);
    QFETCH(QStringList, list);
    QFETCH(QString, entryAfter);
    Fixture f;
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.edit->setText(typed);
    f.edit->setFocus();
    const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_A ? "a" : "\r");
    f.format.FormKeyPress(event, inEntryField ? static_cast<QWidget*>(f.edit) : f.standard);
    QCOMPARE(f.additionalNames(), list);
    QCOMPARE(f.edit->text(), entryAfter);
    QCOMPARE(QApplication::focusWidget(), f.edit);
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
    Fixture f;
    f.newEvent(path("refused.zrb"));
    f.add("Club");
    f.edit->setText(name);
    const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    byEnter ? f.format.FormKeyPress(enter, f.edit) : f.format.CDFaddAddClick();
    QCOMPARE(f.additionalNames(), QStringList{"Club"});
    QCOMPARE(f.edit->text(), name);
    QVERIFY(isMarkedRefused(f.edit));
    f.format.CDFaddAddClick();
    QVERIFY(isMarkedRefused(f.edit));

    f.edit->setText("Club Name");
    QVERIFY(!isMarkedRefused(f.edit));
    f.format.CDFaddAddClick();
    f.format.CDFapplyClick();
    QCOMPARE(fileBytes(path("refused.zrb")), Header + AllStandard + "Club;Club Name\r\n!&Checked;\r\n");
    QVERIFY(f.messages.isEmpty());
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
    Fixture f;
    f.newEvent(path("paste.zrb"));
    QGuiApplication::clipboard()->setText(clipboard);
    f.edit->setText("My ");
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
      QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(1, 1), f.edit->mapToGlobal(QPoint(1, 1)));
      QApplication::sendEvent(f.edit, &menuEvent);
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      QVERIFY(pasted);
    } else {
      QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(f.edit->text(), entry);
    f.format.CDFaddAddClick();
    f.format.CDFapplyClick();
    QCOMPARE(fileBytes(path("paste.zrb")), Header + AllStandard + entry.toUtf8() + "\r\n!&Checked;\r\n");
  }

  void deleteRemovesTheSelectedEntry() {
    Fixture f;
    for (const char* name : {"Club", "Country", "Region"}) f.add(name);
    f.format.CDFaddDelClick();
    QCOMPARE(f.additionalNames(), (QStringList{"Club", "Country", "Region"}));
    f.additional->setCurrentRow(1);
    f.edit->setText("typed");
    f.format.CDFaddDelClick();
    QCOMPARE(f.additionalNames(), (QStringList{"Club", "Region"}));
    QCOMPARE(f.edit->text(), "typed");
    // Nothing is selected afterwards: a second press removes nothing.
    f.format.CDFaddDelClick();
    QCOMPARE(f.additionalNames(), (QStringList{"Club", "Region"}));
  }

  void applyWithoutAdditionalFieldsDoesNothing() {
    Fixture f;
    f.newEvent(path("empty.zrb"));
    f.standard->setChecked(0, true);
    f.format.CDFapplyClick();
    QCOMPARE(f.page, "format");
    QCOMPARE(fileBytes(path("empty.zrb")), Header);
    QVERIFY(f.messages.isEmpty());
  }

  void newEvent_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("file");
    QTest::newRow("name typed without .zrb") << "plain"
                                             << "plain.zrb";
    QTest::newRow("name with its extension") << "named.zrb"
                                             << "named.zrb";
    QTest::newRow("existing file replaced") << "existing.zrb"
                                            << "existing.zrb";
    // The extension goes only to a file name with no "." at all, as the dialog gives it.
    QTest::newRow("name ending in .") << "dot."
                                      << "dot.";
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
    Fixture f;
    f.newEvent(path(answer));
    QCOMPARE(f.page, "format");
    QCOMPARE(fileBytes(path(file)), Header);
    QCOMPARE(f.dialog.fileName(), path(file));
  }

  void cancelledDialogTouchesNothing() {
    Fixture f;
    const QStringList before = QDir(dir.path()).entryList();
    f.newEvent("");
    QCOMPARE(f.page, "start");
    QCOMPARE(QDir(dir.path()).entryList(), before);
  }

  // A later event starts a new file; both lists keep their names and ticks, and its Apply writes them.
  void listsLastAcrossEvents() {
    Fixture f;
    f.newEvent(path("first.zrb"));
    f.standard->setChecked(2, true);
    f.add("Club");
    f.additional->setChecked(0, true);
    f.format.CDFapplyClick();
    f.newEvent(path("second.zrb"));
    QCOMPARE(fileBytes(path("second.zrb")), Header);
    QVERIFY(f.standard->isChecked(2));
    QCOMPARE(f.additionalNames(), QStringList{"Club+"});
    f.format.CDFapplyClick();
    QCOMPARE(fileBytes(path("second.zrb")), fileBytes(path("first.zrb")));
  }

  void fileThatCannotBeCreated() {
    Fixture f;
    const QString file = path("no such folder/event.zrb");
    f.newEvent(file);
    QCOMPARE(f.page, "start");
    QCOMPARE(f.messages.size(), 1);
    QVERIFY2(f.messages[0].contains(file), qPrintable(f.messages[0]));
    QVERIFY2(f.messages[0].contains("No such file or directory"), qPrintable(f.messages[0]));
  }

  // The disk fills while a new event replaces an old file: the old file stays whole, nothing is left beside
  // it, the operator is told and the start page stays.
  void createThatFailsKeepsTheOldFile() {
    const QString file = path("kept.zrb");
    const QByteArray good = Header + AllStandard + "Club\r\n!&Checked;Club\r\n";
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(good) == good.size());
    old.close();
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    Fixture f;
    {
      const FullDisk full(Header.size() / 2);
      f.newEvent(file);
    }
    QCOMPARE(fileBytes(file), good);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    QCOMPARE(f.page, "start");
    QCOMPARE(f.messages.size(), 1);
    QVERIFY2(f.messages[0].contains(file) && f.messages[0].contains("cannot be written"),
             qPrintable(f.messages[0]));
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
    Fixture f;
    const QString lost = path(QString("lost-%1.zrb").arg(cancelFirst));
    const QString saved = path(QString("saved-%1.zrb").arg(cancelFirst));
    f.newEvent(lost);
    f.standard->setChecked(4, true);
    f.add("Club");
    f.additional->setChecked(0, true);
    QVERIFY(QFile::remove(lost));
    QVERIFY(QDir().mkdir(lost));

    if (cancelFirst) {
      f.dialog.setNextAnswer("");
      f.format.CDFapplyClick();
      QCOMPARE(f.messages.size(), 1);
      QCOMPARE(f.page, "format");
      QVERIFY(f.standard->isChecked(4));
      QCOMPARE(f.additionalNames(), QStringList{"Club+"});
      QCOMPARE(f.dialog.fileName(), lost);
    }
    f.dialog.setNextAnswer(saved);
    f.format.CDFapplyClick();
    QCOMPARE(f.page, "menu");
    QCOMPARE(f.messages.size(), cancelFirst ? 2 : 1);
    QVERIFY2(f.messages.last().contains(lost), qPrintable(f.messages.last()));
    QCOMPARE(fileBytes(saved), Header + AllStandard + "Club\r\n!&Checked;Start;Club\r\n");
    QCOMPARE(f.dialog.fileName(), saved);
  }

  // The other file fails as well: the operator is told again and asked again.
  void replacementThatFailsAsksAgain() {
    Fixture f;
    f.newEvent(path("gone.zrb"));
    f.add("Club");
    QVERIFY(QFile::remove(path("gone.zrb")));
    QVERIFY(QDir().mkdir(path("gone.zrb")));
    f.dialog.setNextAnswer(path("no such folder/x.zrb"));
    f.dialog.setNextAnswer("");
    f.format.CDFapplyClick();
    QCOMPARE(f.messages.size(), 2);
    QVERIFY2(f.messages[1].contains(path("no such folder/x.zrb")), qPrintable(f.messages[1]));
    QCOMPARE(f.page, "format");
  }

  // Headings from the lines; "ID" hidden. After the first paint each column that showed is as wide as its
  // heading in the 10-point heading font plus 4 pixels; a column already wider keeps its width.
  void coursesTable() {
    QStringList headings{"ID", "Type", "Class", "Course", "Number", "Length", "Climb", "Start"};
    for (int i = 1; i <= 121; ++i) headings << QString::number(i);
    headings << "Finish";
    StringGrid grid(nullptr, 130, 2, 1);
    grid.setFont(arial(19));
    grid.setDefaultColWidth(1);
    grid.setDefaultRowHeight(40);
    grid.setDefaultDrawing(false);
    grid.resize(1200, 200);
    fillCoursesHeadings(grid, headings);
    grid.setColWidth(2, 150);
    grid.setCellPainter([&](QPainter& canvas, int col, int row, const QRect& rect, StringGrid::CellState) {
      CoursesGridDrawCell(grid, canvas, col, row, rect);
    });
    // Around the cells the viewport shows another colour than theirs: only a filled cell shows white.
    QPalette viewportColours = grid.viewport()->palette();
    viewportColours.setColor(QPalette::Base, Qt::magenta);
    grid.viewport()->setPalette(viewportColours);
    for (int c = 0; c < 130; ++c) QCOMPARE(grid.cell(c, 0), headings[c]);
    QCOMPARE(grid.colWidth(0), 0);

    grid.grab();
    QFont headingFont = arial(19);
    headingFont.setPointSize(10);
    const QFontMetrics metrics(headingFont);
    QCOMPARE(grid.colWidth(0), 0);
    QCOMPARE(grid.colWidth(1), metrics.horizontalAdvance("Type") + 4);
    QCOMPARE(grid.colWidth(2), 150);
    QCOMPARE(grid.colWidth(8), metrics.horizontalAdvance("1") + 4);
    QCOMPARE(grid.colWidth(129), metrics.horizontalAdvance("Finish") + 4);
    QVERIFY(grid.colWidth(8) < grid.colWidth(4));
    QVERIFY(grid.colWidth(4) > metrics.horizontalAdvance("Number"));
    for (int c = 1; c < 130; ++c) QCOMPARE(grid.cell(c, 1), "");

    // The data row is blank: its cells are filled with the grid's background, no text.
    const QImage image = grid.viewport()->grab().toImage();
    const QRgb background = grid.palette().color(QPalette::Base).rgb();
    QCOMPARE_NE(background, QColor(Qt::magenta).rgb());
    for (int c = 1; c <= 8; ++c) {
      const QRect dataCell = grid.cellRect(c, 1);
      QVERIFY(dataCell.isValid());
      for (int y = dataCell.top(); y <= dataCell.bottom(); ++y)
        for (int x = dataCell.left(); x <= dataCell.right(); ++x) QCOMPARE(image.pixel(x, y), background);
    }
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

QTEST_MAIN(TestEvent)
#include "tst_event.moc"
