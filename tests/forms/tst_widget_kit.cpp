// The docking rules, the string grid's cell painter and the list box's fitting font, on small fixtures.
// The save dialog's proposal, which follows Linux's home folder, is in tst_widget_kit_linux.cpp.

#include <QScrollBar>
#include <QTest>

#include "widgets/design_fonts.h"
#include "widgets/dock_layout.h"
#include "widgets/list_box.h"
#include "widgets/string_grid.h"

class TestWidgetKit : public QObject {
  Q_OBJECT

 private slots:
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
};

QTEST_MAIN(TestWidgetKit)
#include "tst_widget_kit.moc"
