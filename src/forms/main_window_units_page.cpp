// The units board page: the count line above the board's rows (code, set, checked, verdict); "Import
// courses", "Save to file" and "Return" in a column at the right. The course import that the board's
// "Import courses" and the courses page's "Import OCAD8" share.

#include <QLabel>

#include "event/course_import.h"
#include "forms/courses_grid.h"
#include "forms/main_window.h"
#include "forms/units_board_view.h"
#include "operations/operation_names.h"
#include "widgets/caption_fit.h"
#include "widgets/cell_text.h"
#include "widgets/controls.h"
#include "widgets/design_fonts.h"
#include "widgets/dock_layout.h"
#include "widgets/exception_display.h"
#include "widgets/message_box.h"
#include "widgets/page_control.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"

namespace {
constexpr int UnitsButtonHeight = 60;
constexpr QMargins UnitsButtonMargins{10, 5, 10, 5};
constexpr int RowHeight = 36;
// Code, set, checked; the verdict takes the rest.
constexpr int ColumnWidths[] = {150, 130, 130};
constexpr int CodeColumn = 0;
}  // namespace

void TForm1::buildUnitsPage() {
  QWidget* page = UnitsPage;
  UnitsKeys = dock(groupPanel(page, "UnitsKeys"), Dock::Right, 212, margins(5));
  const auto button = [this](const char* name, const QString& caption) {
    return dock(buttonPanel(UnitsKeys, name, caption, arial(23)), Dock::Top, UnitsButtonHeight,
                UnitsButtonMargins);
  };
  UnitsImport = button("UnitsImport", tr("Import courses"));
  UnitsSave = button("UnitsSave", tr("Save to file"));
  new CaptionFit(UnitsKeys, {UnitsImport, UnitsSave}, arial(23));
  UnitsReturn = dock(buttonPanel(UnitsKeys, "UnitsReturn", tr("Return"), arial(27), Caption::Centred,
                                 Bevel::Raised),
                     Dock::Bottom, 80, margins(10));
  UnitsTop = dock(groupPanel(page, "UnitsTop"), Dock::Top, 70, margins(5));
  UnitsCount = fill(withFont(label(UnitsTop, "UnitsCount", {}), arial(19, Weight::Bold)), {10, 5, 5, 5});
  UnitsCount->setWordWrap(true);
  UnitsCount->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  UnitsCount->setTextFormat(Qt::PlainText);
  UnitsGrid = fill(withFont(named(new StringGrid(page, 4, 1, 1), "UnitsGrid"), arial(23)), margins(5));
  UnitsGrid->setDefaultRowHeight(RowHeight);
  UnitsGrid->setGridLineWidth(0);
  UnitsGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The code column widens to Start, Finish and Clearing in the window's language; the verdict takes the
// rest.
void TForm1::fitUnitsColumns() {
  int rest = UnitsGrid->viewport()->width();
  const int codeWidth = columnWidthFor(UnitsGrid->fontMetrics(),
                                       {operationCaption(OperationKind::Start), operationCaption(OperationKind::Finish),
                                        operationCaption(OperationKind::Clearing)},
                                       ColumnWidths[CodeColumn]);
  for (int col = 0; col < int(std::size(ColumnWidths)); ++col) {
    const int width = col == CodeColumn ? codeWidth : ColumnWidths[col];
    UnitsGrid->setColWidth(col, width);
    rest -= width;
  }
  UnitsGrid->setColWidth(int(std::size(ColumnWidths)), std::max(rest, ColumnWidths[0]));
}

void TForm1::connectUnitsHandlers() {
  unitsView_ = std::make_unique<UnitsBoardView>(UnitsPageControls{UnitsCount, UnitsGrid, &SaveDialog4, this},
                                                courses_);
  UnitsGrid->setCellPainter([this](QPainter& canvas, int col, int row, const QRect& rect, StringGrid::CellState) {
    unitsView_->paintCell(canvas, col, row, rect);
  });
  onPress(UnitsGo, [this] {
    unitsView_->showBoard();
    ShowPage(UnitsPage);
  });
  onPress(UnitsImport, &TForm1::ImportCoursesClick);
  onPress(UnitsSave, [this] { unitsView_->SaveUnitsClick(); });
  onPress(UnitsReturn, [this] { ShowPage(WelcomePage); });
}

Phrase TForm1::importCourseFile(const QString& path) {
  buildEventPages();
  const CourseImport import = importCourses(path);
  const Phrase refusal = showCourseImport(*CoursesGrid, import);
  if (!refusal.isEmpty()) return refusal;
  courses_ = import.courses;
  if (PageControl1->activePage() == UnitsPage) unitsView_->showBoard();
  return {};
}

// The course file chosen in the open dialog into the courses page's grid and the board; a refused file
// is told, naming it and why, and both keep what they had.
void TForm1::ImportCoursesClick() {
  if (!OpenDialog1.execute(this)) return;
  const Phrase refusal = importCourseFile(OpenDialog1.fileName());
  if (!refusal.isEmpty()) showMessage(this, refusal.shown);
}
