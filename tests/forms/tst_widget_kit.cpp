// The docking rules, the string grid's cell painter, the list box's fitting font, and the save dialog's
// refusal of a name, on small fixtures. The save dialog's proposal, which follows Linux's home folder, is
// in tst_widget_kit_linux.cpp.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "os/windows_file_names.h"
#include "widgets/design_fonts.h"
#include "widgets/dock_layout.h"
#include "widgets/list_box.h"
#include "widgets/message_box.h"
#include "widgets/save_dialog.h"
#include "widgets/string_grid.h"

namespace {
QString refusedMessage(const QString& name, const QString& reason) {
  return QString("\"%1\" cannot be a file name: %2. Choose another name.").arg(name, reason);
}

// The file dialog that execute() shows, once it is shown.
QFileDialog* shownFileDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}
}  // namespace

class TestWidgetKit : public QObject {
  Q_OBJECT

  QStringList messages;

 private slots:
  void init() {
    messages.clear();
    setMessageSinkForTests([this](const QString& text) { messages << text; });
  }
  void cleanup() { setMessageSinkForTests({}); }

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
};

QTEST_MAIN(TestWidgetKit)
#include "tst_widget_kit.moc"
