// The event pages: the competitors data format page with its standard keyboard, and the courses page
// with the courses table; and the wiring of both to the event operations.

#include <QLineEdit>
#include <QPlainTextEdit>

#include "event/competitors_format.h"
#include "event/courses_table.h"
#include "forms/main_window.h"
#include "widgets/check_list_box.h"
#include "widgets/colors.h"
#include "widgets/controls.h"
#include "widgets/design_fonts.h"
#include "widgets/dock_layout.h"
#include "widgets/exception_display.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"
#include "widgets/touch_keyboard.h"
#include "os/translated_list.h"

namespace {
constexpr int ListItemHeight = 18;
constexpr int CourseButtonHeight = 50;
constexpr QMargins CourseButtonMargins{10, 5, 10, 5};

Panel* fieldGroup(QWidget* parent, const QString& name, const QString& caption) {
  Panel* group = withFont(groupPanel(parent, name, caption), arial(16));
  group->setFontColor(Qt::black);
  return group;
}

// The items go into the event file as they stand and show translated.
CheckListBox* checkList(QWidget* parent, const QString& name, std::initializer_list<const char*> items) {
  auto* list = named(new CheckListBox(parent, ListItemHeight, QColor(WindowColor)), name);
  for (const char* item : items) list->appendItem(item, QCoreApplication::translate("TForm1", item));
  return list;
}

// "ID", the course data, the numbered positions "1" to "121", "Finish": one heading per column.
QStringList coursesHeadings() {
  QStringList headings = translatedList(
      "TForm1", {QT_TRANSLATE_NOOP("TForm1", "ID"), QT_TRANSLATE_NOOP("TForm1", "Type"),
                 QT_TRANSLATE_NOOP("TForm1", "Class"), QT_TRANSLATE_NOOP("TForm1", "Course"),
                 QT_TRANSLATE_NOOP("TForm1", "Number"), QT_TRANSLATE_NOOP("TForm1", "Length"),
                 QT_TRANSLATE_NOOP("TForm1", "Climb"), QT_TRANSLATE_NOOP("TForm1", "Start")});
  for (int position = 1; position <= 121; ++position) headings << QString::number(position);
  headings << QCoreApplication::translate("TForm1", "Finish");
  return headings;
}
}  // namespace

void TForm1::buildCompetitorsFormatPage() {
  QWidget* page = CompetitorsFormatPage;
  CFKeyPanel = dock(plainPanel(page, "CFKeyPanel"), Dock::Bottom, 225, NoMargins);
  TouchKeyboard1 =
      fill(named(new TouchKeyboard(CFKeyPanel, standardKeys(), QColor(WindowColor)), "TouchKeyboard1"));
  CDFapply = dock(buttonPanel(page, "CDFapply", tr("Apply"), arial(37), Caption::Centred, Bevel::Raised),
                  Dock::Bottom, 60);
  CDFtop = fill(withFont(plainPanel(page, "CDFtop"), arial(37, Weight::Bold)));
  CDFtop->setFontColor(Qt::white);

  CDFleft = dock(fieldGroup(CDFtop, "CDFleft", tr("Standart fields")), Dock::Left, 185);
  CDFstandart = fill(checkList(CDFleft, "CDFstandart",
                               {QT_TR_NOOP("Course"), QT_TR_NOOP("Class"), QT_TR_NOOP("Number"),
                                QT_TR_NOOP("Team"), QT_TR_NOOP("Start"), QT_TR_NOOP("Finish"), QT_TR_NOOP("Bonus"),
                                QT_TR_NOOP("Penalty"), QT_TR_NOOP("Result"), QT_TR_NOOP("Score")}),
                     {10, 30, 10, 10});

  CDFright = fill(fieldGroup(CDFtop, "CDFright", tr("Additional fields")));
  CDFaddEdit = placeAt(withFont(lineEdit(CDFright, "CDFaddEdit"), arial(16)), 10, 30, 201, 24);
  CDFaddAdd = placeAt(buttonPanel(CDFright, "CDFaddAdd", tr("Add"), arial(19)), 10, 60, 201, 50);
  CDFaddDel = placeAt(buttonPanel(CDFright, "CDFaddDel", tr("Delete"), arial(19)), 10, 116, 201, 50);
  CDFadditional = fill(checkList(CDFright, "CDFadditional", {}), {230, 30, 10, 10});
}

void TForm1::buildCoursesPage() {
  QWidget* page = CoursesSetupPage;
  ReturnCourses =
      dock(buttonPanel(page, "ReturnCourses", tr("Return"), arial(27)), Dock::Bottom, 60, CourseButtonMargins);
  Panel1 = fill(plainPanel(page, "Panel1"), NoMargins);
  Panel5 = dock(groupPanel(Panel1, "Panel5"), Dock::Left, 209, margins(5));
  const auto button = [this](const char* name, const QString& caption, Dock side, QMargins margins) {
    return dock(buttonPanel(Panel5, name, caption, arial(23), Caption::Left), side, CourseButtonHeight,
                margins);
  };
  AddCourse = button("AddCourse", tr("  Add"), Dock::Top, CourseButtonMargins);
  EditCourse = button("EditCourse", tr("  Edit"), Dock::Top, CourseButtonMargins);
  DuplicateCourse = button("DuplicateCourse", tr("  Duplicate"), Dock::Top, CourseButtonMargins);
  DeleteCourse = button("DeleteCourse", tr("  Delete"), Dock::Top, CourseButtonMargins);
  ImportCourses = button("ImportCourses", tr("  Import OCAD8"), Dock::Top, {10, 25, 10, 5});
  GoControls = button("GoControls", tr("  Controls"), Dock::Bottom, CourseButtonMargins);

  CoursesGrid =
      fill(withFont(named(new StringGrid(Panel1, 130, 2, 1), "CoursesGrid"), arial(19)), margins(5));
  CoursesGrid->setDefaultColWidth(1);
  CoursesGrid->setDefaultRowHeight(40);
  CoursesGrid->setDefaultDrawing(false);
  CoursesHeader = placeAt(memo(Panel1, "CoursesHeader", coursesHeadings(), WordWrap::No), 440, 88, 201, 241);
  CoursesHeader->hide();
}

// "Start new event" is on the start page; the pages it leads to are built at its press if not before.
void TForm1::connectEventHandlers() {
  connect(NewEvent, &Panel::clicked, this, guarded([this] {
            buildEventPages();
            competitorsFormat_->NewEventClick();
          }));
}

void TForm1::buildEventPages() {
  if (CFKeyPanel) return;
  buildCompetitorsFormatPage();
  buildCoursesPage();
  fillCoursesHeadings(*CoursesGrid, CoursesHeader->toPlainText().split('\n'));
  competitorsFormat_ = std::make_unique<CompetitorsFormat>(
      *this, CompetitorsFormat::Controls{*CDFaddEdit, *CDFstandart, *CDFadditional, SaveDialog1},
      [this] { ShowPage(CompetitorsFormatPage); }, [this] { ShowPage(Welc2); });
  const auto onPress = [this](Panel* button, void (CompetitorsFormat::*handler)()) {
    connect(button, &Panel::clicked, this,
            guarded([this, handler] { (competitorsFormat_.get()->*handler)(); }));
  };
  onPress(CDFaddAdd, &CompetitorsFormat::CDFaddAddClick);
  onPress(CDFaddDel, &CompetitorsFormat::CDFaddDelClick);
  onPress(CDFapply, &CompetitorsFormat::CDFapplyClick);
  connect(ReturnCourses, &Panel::clicked, this, guarded([this] { ReturnCoursesClick(); }));
  CoursesGrid->setCellPainter(
      [grid = CoursesGrid](QPainter& canvas, int col, int row, const QRect& rect, StringGrid::CellState) {
        CoursesGridDrawCell(*grid, canvas, col, row, rect);
      });
  // Pages built after the window's re-layout get its sizes now.
  for (QWidget* page : {CompetitorsFormatPage, CoursesSetupPage}) layOutNow(page);
  if (relaidOut_) fitStandardKeyboard();
}

void TForm1::fitStandardKeyboard() {
  setDockExtent(CFKeyPanel, WelcomePage->height() / 3);
}

void TForm1::ReturnCoursesClick() {
  ShowPage(Welc2);
}
