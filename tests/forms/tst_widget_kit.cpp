// The docking rules, the string grid's cell painter, the list box's fitting font, scrolling by dragging,
// and the save dialog's refusal of a name, its question before it replaces a file, its keyboard and its
// taps, on small fixtures. The save dialog's proposal, which follows Linux's home folder, is in
// tst_widget_kit_linux.cpp. How the dialogs look is measured in tst_screenshots.

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "os/windows_file_names.h"
#include "widgets/design_fonts.h"
#include "widgets/dock_layout.h"
#include "widgets/drag_scroll.h"
#include "widgets/list_box.h"
#include "widgets/message_box.h"
#include "widgets/save_dialog.h"
#include "widgets/string_grid.h"
#include "widgets/touch_file_dialog.h"
#include "widgets/touch_keyboard.h"

namespace {
QString refusedMessage(const QString& name, const QString& reason) {
  return QString("\"%1\" cannot be a file name: %2. Choose another name.").arg(name, reason);
}

// The file dialog that execute() shows, once it is shown.
TouchFileDialog* shownFileDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<TouchFileDialog*>(widget); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

// Runs `answer` on the dialog once execute() shows it. Should the dialog not be closed by then, it is
// cancelled rather than left to hang the test.
void whenShown(std::function<void(TouchFileDialog*)> answer) {
  QTimer::singleShot(0, [answer] {
    TouchFileDialog* shown = shownFileDialog();
    QVERIFY(shown);
    answer(shown);
    if (shown->isVisible()) shown->reject();
  });
}

// The key of `keyboard` showing `caption`.
QPushButton* key(const TouchKeyboard* keyboard, const QString& caption) {
  for (QPushButton* button : keyboard->findChildren<QPushButton*>())
    if (button->text() == caption) return button;
  qFatal("no key %s", qPrintable(caption));
}

void send(QWidget* viewport, QEvent::Type type, QPoint at) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &event);
}
}  // namespace

class TestWidgetKit : public QObject {
  Q_OBJECT

  QStringList messages;
  // Qt's file dialog keeps its state in the user's Qt settings: here in a folder of the test's own.
  QTemporaryDir qtSettings;

 private slots:
  void initTestCase() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qtSettings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qtSettings.path());
  }
  void init() {
    messages.clear();
    setMessageSinkForTests([this](const QString& text) { messages << text; });
  }
  void cleanup() {
    setMessageSinkForTests({});
    setQuestionAnswerForTests({});
  }

  // Sides are served top, bottom, left, right, fill, whatever order the controls were docked in; one
  // side stacks in docking order; hidden controls take no room; sizes change at once, shown or not.
  void docking() {
    QWidget container;
    container.resize(300, 200);
    const auto child = [&container] { return new QWidget(&container); };
    QWidget* fillRest = fill(child());
    QWidget* right = dock(child(), Dock::Right, 50);
    QWidget* left = dock(child(), Dock::Left, 40, {1, 2, 3, 4});
    QWidget* top = dock(child(), Dock::Top, 20);
    QWidget* hidden = dock(child(), Dock::Top, 99);
    hidden->hide();
    QWidget* secondTop = dock(child(), Dock::Top, 10, NoMargins);
    QWidget* bottom = dock(child(), Dock::Bottom, 30, margins(5));
    layOutNow(&container);

    QCOMPARE(top->geometry(), QRect(3, 3, 294, 20));
    QCOMPARE(secondTop->geometry(), QRect(0, 26, 300, 10));
    QCOMPARE(bottom->geometry(), QRect(5, 165, 290, 30));
    QCOMPARE(left->geometry(), QRect(1, 38, 40, 118));
    QCOMPARE(right->geometry(), QRect(247, 39, 50, 118));
    QCOMPARE(fillRest->geometry(), QRect(47, 39, 194, 118));

    setDockExtent(top, 40);
    QCOMPARE(secondTop->geometry(), QRect(0, 46, 300, 10));
    QCOMPARE(fillRest->geometry(), QRect(47, 59, 194, 98));
  }

  // The painter sees every cell with its place and state; the fixed heading row stays on top while
  // the other rows scroll.
  void gridPaintsCellsThroughThePainter() {
    StringGrid grid(nullptr, 2, 10, 1);
    grid.setDefaultColWidth(50);
    grid.setDefaultRowHeight(20);
    grid.setGridLineWidth(0);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setFrameShape(QFrame::NoFrame);
    grid.resize(100, 60);
    grid.setCell(1, 0, "Time");
    struct Painted {
      int col, row;
      QRect rect;
      bool fixed;
      QString text;
    };
    QList<Painted> painted;
    grid.setCellPainter([&](QPainter&, int col, int row, const QRect& rect, StringGrid::CellState state) {
      painted.append({col, row, rect, state.fixed, grid.cell(col, row)});
    });

    grid.grab();
    QCOMPARE(painted.size(), 6);
    QCOMPARE(painted[1].rect, QRect(50, 0, 50, 20));
    QVERIFY(painted[1].fixed);
    QCOMPARE(painted[1].text, "Time");
    QCOMPARE(painted[3].row, 1);
    QCOMPARE(painted[3].rect, QRect(50, 20, 50, 20));
    QVERIFY(!painted[3].fixed);

    painted.clear();
    grid.verticalScrollBar()->setValue(3);
    grid.grab();
    QCOMPARE(painted[0].row, 0);
    QCOMPARE(painted[2].row, 4);
    QCOMPARE(painted[2].rect, QRect(0, 20, 50, 20));
    QCOMPARE(grid.verticalScrollBar()->maximum(), 7);
  }

  // An item too wide for the list is shown whole, in the largest font that fits the list's visible width
  // less the item's margins (3 px each side); an item that fits keeps the list's font.
  void listBoxShrinksOnlyWhatDoesNotFit() {
    ListBox list(nullptr, 19);
    list.setFont(arial(19));
    list.resize(60, 100);
    list.addItems({"15", "10239999"});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.itemFont(0), arial(19));
    QFont shrunk = list.itemFont(1);
    const int room = list.viewport()->width() - 6;
    QVERIFY(shrunk.pixelSize() < 19);
    QVERIFY(QFontMetrics(shrunk).horizontalAdvance("10239999") <= room);
    shrunk.setPixelSize(shrunk.pixelSize() + 1);
    QVERIFY(QFontMetrics(shrunk).horizontalAdvance("10239999") > room);
  }

  // A name the rule refuses (Windows's rule here, as the dialogs apply it on Windows) is told, named with
  // the reason and not changed, and the dialog takes the name given next; with none given next it is a
  // cancel, and the file chosen before stays.
  void saveDialogRefusesANameItsRuleRefuses() {
    QTemporaryDir dir;
    SaveDialog dialog({"*.txt", "Text files|*.txt", false});
    dialog.setNameRule(windowsFileNameRefusal);
    dialog.setNextAnswer(dir.filePath("con"));
    dialog.setNextAnswer(dir.filePath("list."));
    dialog.setNextAnswer(dir.filePath("list"));
    QVERIFY(dialog.execute(nullptr));
    QCOMPARE(dialog.fileName(), dir.filePath("list.txt"));
    QCOMPARE(messages,
             (QStringList{refusedMessage("con.txt", "Windows keeps the name CON for a device"),
                          refusedMessage("list.", "Windows does not take a name that ends in a dot")}));
    dialog.setNextAnswer(dir.filePath("aux.csv"));
    QVERIFY(!dialog.execute(nullptr));
    QCOMPARE(dialog.fileName(), dir.filePath("list.txt"));
    QCOMPARE(messages.size(), 3);
  }

  // Qt's dialog itself stays open on a refused name, with the name left in its entry, and takes the name
  // typed next. Without a rule that refuses, the same name is taken at once.
  void saveDialogStaysOpenOnARefusedName_data() {
    QTest::addColumn<bool>("windowsRule");
    QTest::newRow("Windows's rule") << true;
    QTest::newRow("no rule") << false;
  }
  void saveDialogStaysOpenOnARefusedName() {
    QFETCH(bool, windowsRule);
    QTemporaryDir dir;
    SaveDialog dialog({"*.txt", "Text files|*.txt", false});
    dialog.setNextAnswer(dir.filePath("first"));  // opens the dialog in dir from now on
    QVERIFY(dialog.execute(nullptr));
    dialog.setNameRule(windowsRule ? SaveDialog::NameRule(windowsFileNameRefusal)
                                   : [](const QString&) { return QString(); });
    bool openAfterRefusal = false;
    QString entryAfterRefusal;
    QTimer::singleShot(0, [&] {
      QFileDialog* shown = shownFileDialog();
      QVERIFY(shown);
      auto* entry = shown->findChild<QLineEdit*>("fileNameEdit");
      QVERIFY(entry);
      entry->setText("Lpt1");
      static_cast<QDialog*>(shown)->accept();  // as its Save button does
      openAfterRefusal = shown->isVisible();
      entryAfterRefusal = entry->text();
      if (!openAfterRefusal) return;
      entry->setText("list");
      static_cast<QDialog*>(shown)->accept();  // as its Save button does
    });
    // Should the dialog not be answered, it is cancelled rather than left to hang the test.
    QTimer guard;
    guard.callOnTimeout([] {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget)) dialog->reject();
    });
    guard.start(10000);
    QVERIFY(dialog.execute(nullptr));
    QCOMPARE(openAfterRefusal, windowsRule);
    QCOMPARE(dialog.fileName(), dir.filePath(windowsRule ? "list.txt" : "Lpt1.txt"));
    if (windowsRule) {
      QCOMPARE(entryAfterRefusal, QString("Lpt1"));
      QCOMPARE(messages, QStringList{refusedMessage("Lpt1.txt", "Windows keeps the name LPT1 for a device")});
    } else {
      QCOMPARE(messages, QStringList{});
    }
  }

  // A finger's tap reaches the list as a click once it is lifted, a shaky one too; a drag moves the list
  // with the finger and neither clicks nor selects; the second tap of a double tap reaches nothing.
  void dragScroll_data() {
    QTest::addColumn<int>("dragBy");
    QTest::addColumn<bool>("doubleTap");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("scrolled");
    const int shake = QApplication::startDragDistance() - 1;
    QTest::newRow("tap") << 0 << false << 1 << 0;
    QTest::newRow("shaky tap") << shake << false << 1 << 0;
    QTest::newRow("drag up") << -100 << false << 0 << 100;
    QTest::newRow("drag down at the top") << 60 << false << 0 << 0;
    QTest::newRow("double tap") << 0 << true << 1 << 0;
  }
  void dragScroll() {
    QFETCH(int, dragBy);
    QFETCH(bool, doubleTap);
    QFETCH(int, clicks);
    QFETCH(int, scrolled);
    QListWidget list;
    for (int i = 0; i < 50; ++i) list.addItem(QString("folder %1").arg(i));
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.resize(200, 200);
    scrollByDragging(&list);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicked(&list, &QAbstractItemView::clicked);
    QSignalSpy doubleClicked(&list, &QAbstractItemView::doubleClicked);
    QWidget* viewport = list.viewport();
    const QPoint start = list.visualItemRect(list.item(2)).center();

    send(viewport, QEvent::MouseButtonPress, start);
    for (int step = 1; step <= 4; ++step)
      send(viewport, QEvent::MouseMove, start + QPoint(0, dragBy * step / 4));
    send(viewport, QEvent::MouseButtonRelease, start + QPoint(0, dragBy));
    if (doubleTap) {
      send(viewport, QEvent::MouseButtonPress, start);
      send(viewport, QEvent::MouseButtonDblClick, start);
      send(viewport, QEvent::MouseButtonRelease, start);
    }
    QCOMPARE(clicked.size(), clicks);
    QCOMPARE(doubleClicked.size(), 0);
    QCOMPARE(list.verticalScrollBar()->value(), scrolled);
    QCOMPARE(list.selectedItems().size(), clicks);
    if (clicks) QCOMPARE(clicked.first().first().toModelIndex().row(), 2);
  }

  // Before a file is replaced the dialog asks about it by its name, the default extension included,
  // where the dialog's settings say so; answered No, it stays open. The name may also be a folder's in
  // the program's working folder, where Qt's dialog would leave the extension off.
  void saveDialogAsksBeforeReplacing_data() {
    QTest::addColumn<bool>("overwritePrompt");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a new file") << true << false << "list" << false << false << true;
    QTest::newRow("replaced") << true << true << "list" << true << true << true;
    QTest::newRow("kept") << true << true << "list.txt" << false << true << false;
    QTest::newRow("never asked") << false << true << "list" << false << false << true;
    QTest::newRow("a folder's name, new") << true << false << "sub" << false << false << true;
    QTest::newRow("a folder's name, replaced") << true << true << "sub" << true << true << true;
  }
  void saveDialogAsksBeforeReplacing() {
    QFETCH(bool, overwritePrompt);
    QFETCH(bool, exists);
    QFETCH(QString, typed);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    QTemporaryDir working;
    QVERIFY(QDir(working.path()).mkdir("sub"));
    const QString ownWorking = QDir::currentPath();
    QDir::setCurrent(working.path());
    const QString file = dir.filePath(QFileInfo(typed).completeBaseName() + ".txt");
    if (exists) QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    SaveDialog dialog({"*.txt", "Text files|*.txt", overwritePrompt});
    dialog.setNextAnswer(dir.filePath("first"));
    QVERIFY(dialog.execute(nullptr));
    QStringList questions;
    setQuestionAnswerForTests([&](const QString& question) {
      questions << question;
      return answer;
    });
    bool openAfterAnswer = false;
    whenShown([&](TouchFileDialog* shown) {
      shown->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
      static_cast<QDialog*>(shown)->accept();  // as its Save button does
      openAfterAnswer = shown->isVisible();
    });
    const bool chosen = dialog.execute(nullptr);
    QDir::setCurrent(ownWorking);
    QCOMPARE(chosen, taken);
    QCOMPARE(openAfterAnswer, !taken);
    QCOMPARE(dialog.fileName(), taken ? file : dir.filePath("first.txt"));
    QCOMPARE(questions, asked ? QStringList{QFileInfo(file).fileName() + " already exists. Replace it?"}
                              : QStringList{});
  }

  // The keyboard comes up at a tap on the name, or with the Keyboard button, which also puts it away.
  // Its keys type into the name wherever the focus is (here in the file list), and its Enter saves.
  void saveDialogKeyboardTypesTheName() {
    QTemporaryDir dir;
    SaveDialog dialog({"*.txt", "Text files|*.txt", false});
    dialog.setNextAnswer(dir.filePath("first"));
    QVERIFY(dialog.execute(nullptr));
    QList<bool> shown;
    whenShown([&](TouchFileDialog* files) {
      TouchKeyboard* keyboard = files->keyboard();
      auto* name = files->findChild<QLineEdit*>("fileNameEdit");
      shown << keyboard->isVisible();
      QTest::mouseClick(name, Qt::LeftButton);
      shown << keyboard->isVisible();
      QTest::mouseClick(files->keyboardButton(), Qt::LeftButton);
      shown << keyboard->isVisible();
      QTest::mouseClick(files->keyboardButton(), Qt::LeftButton);
      shown << keyboard->isVisible();
      name->setText("lis");
      files->findChild<QTreeView*>("treeView")->setFocus();
      QTest::mouseClick(key(keyboard, "t"), Qt::LeftButton);
      QTRY_COMPARE(name->text(), QString("list"));
      QTest::mouseClick(key(keyboard, "Enter"), Qt::LeftButton);
      QTRY_VERIFY(!files->isVisible());
    });
    QVERIFY(dialog.execute(nullptr));
    QCOMPARE(shown, (QList<bool>{false, true, false, true}));
    QCOMPARE(dialog.fileName(), dir.filePath("list.txt"));
  }

  // A tap on a folder opens it; a tap on a file takes its name and leaves the folder as it is. Either
  // leaves the focus in the name.
  void saveDialogOpensAFolderAtATap_data() {
    QTest::addColumn<QString>("tapped");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("folder") << "sub"
                            << "sub"
                            << "proposed.txt";
    QTest::newRow("file") << "list.txt"
                          << ""
                          << "list.txt";
  }
  void saveDialogOpensAFolderAtATap() {
    QFETCH(QString, tapped);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    QVERIFY(QFile(dir.filePath("list.txt")).open(QIODevice::WriteOnly));
    SaveDialog dialog({"*.txt", "Text files|*.txt", false});
    dialog.setProposedName([] { return QString("proposed.txt"); });
    dialog.setNextAnswer(dir.filePath("first"));
    QVERIFY(dialog.execute(nullptr));
    QString openFolder;
    QString entry;
    bool nameFocused = false;
    whenShown([&](TouchFileDialog* files) {
      auto* list = files->findChild<QTreeView*>("treeView");
      QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
      QModelIndex row;
      for (int i = 0; i < 2; ++i)
        if (list->model()->index(i, 0, list->rootIndex()).data().toString() == tapped)
          row = list->model()->index(i, 0, list->rootIndex());
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
      openFolder = QDir(dir.path()).relativeFilePath(files->directory().path());
      entry = files->findChild<QLineEdit*>("fileNameEdit")->text();
      nameFocused = files->focusWidget() == files->findChild<QLineEdit*>("fileNameEdit");
    });
    QVERIFY(!dialog.execute(nullptr));
    QCOMPARE(openFolder, folder.isEmpty() ? QString(".") : folder);
    QCOMPARE(entry, name);
    QVERIFY(nameFocused);
  }

  // A long press (a right click on Windows) opens none of Qt's menus, in the file list or the places.
  void saveDialogOpensNoMenu() {
    QTemporaryDir dir;
    QVERIFY(QFile(dir.filePath("list.txt")).open(QIODevice::WriteOnly));
    SaveDialog dialog({"*.txt", "Text files|*.txt", false});
    dialog.setNextAnswer(dir.filePath("first"));
    QVERIFY(dialog.execute(nullptr));
    QStringList menus;
    whenShown([&](TouchFileDialog* files) {
      for (const char* name : {"treeView", "sidebar"}) {
        auto* list = files->findChild<QAbstractItemView*>(name);
        QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) > 0);
        // A menu shown would wait for an answer: it is closed and named.
        QTimer::singleShot(0, [&menus, name] {
          for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) {
              menus << name;
              menu->close();
            }
        });
        const QPoint entry = list->visualRect(list->model()->index(0, 0, list->rootIndex())).center();
        QContextMenuEvent press(QContextMenuEvent::Mouse, entry, list->viewport()->mapToGlobal(entry));
        QCoreApplication::sendEvent(list->viewport(), &press);
        QCoreApplication::processEvents();
      }
    });
    QVERIFY(!dialog.execute(nullptr));
    QCOMPARE(menus, QStringList{});
  }
};

QTEST_MAIN(TestWidgetKit)
#include "tst_widget_kit.moc"
