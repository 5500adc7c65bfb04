// The event pages: the competitors data format page with its standard keyboard, and the courses page
// with the courses table; and their binding to the event file: the controls read at a press, the event
// file written, what came of it shown.

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "event/competitors_format.h"
#include "forms/courses_grid.h"
#include "forms/main_window.h"
#include "os/translated_list.h"
#include "widgets/check_list_box.h"
#include "widgets/colors.h"
#include "widgets/controls.h"
#include "widgets/design_fonts.h"
#include "widgets/dock_layout.h"
#include "widgets/exception_display.h"
#include "widgets/message_box.h"
#include "widgets/one_line_paste.h"
#include "widgets/panel.h"
#include "widgets/refused_mark.h"
#include "widgets/string_grid.h"
#include "widgets/touch_keyboard.h"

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

// The fields as the file names them (the untranslated items) with their ticks.
QList<DataField> fieldsOf(const CheckListBox& list) {
  QList<DataField> fields;
  for (int i = 0; i < list.count(); ++i) fields.append({list.itemText(i), list.isChecked(i)});
  return fields;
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
// SaveDialog1 proposes today's event file.
void TForm1::connectEventHandlers() {
  SaveDialog1.setProposedName([] { return proposedEventFileName(QDate::currentDate()); });
  connect(NewEvent, &Panel::clicked, this, guarded([this] {
            buildEventPages();
            NewEventClick();
          }));
}

// A paste into CDFaddEdit keeps to one line.
void TForm1::buildEventPages() {
  if (CFKeyPanel) return;
  buildCompetitorsFormatPage();
  buildCoursesPage();
  fillCoursesHeadings(*CoursesGrid, CoursesHeader->toPlainText().split('\n'));
  pasteAsOneLine(CDFaddEdit);
  onPress(CDFaddAdd, &TForm1::CDFaddAddClick);
  onPress(CDFaddDel, &TForm1::CDFaddDelClick);
  onPress(CDFapply, &TForm1::CDFapplyClick);
  onPress(ReturnCourses, &TForm1::ReturnCoursesClick);
  onPress(ImportCourses, &TForm1::ImportCoursesClick);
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

// The dialog, then the file with its header line, then the format page with the focus in CDFaddEdit. A
// file that cannot be created is reported and the page stays.
void TForm1::NewEventClick() {
  if (!SaveDialog1.execute(this)) return;
  if (const std::optional<QString> failure = startEventFile(SaveDialog1.fileName())) {
    showMessage(this, *failure);
    return;
  }
  ShowPage(CompetitorsFormatPage);
  // The first key typed on the page's keyboard goes into the name of a new field.
  CDFaddEdit->setFocus();
}

// A non-empty entry becomes a new unticked additional field and the entry field is emptied. A name the
// Fields line cannot hold stays in the field, marked refused, to be mended there. The field keeps the
// focus.
void TForm1::CDFaddAddClick() {
  CDFaddEdit->setFocus();
  const QString name = CDFaddEdit->text();
  if (name.isEmpty()) return;
  if (!fitsFieldsLine(name)) {
    markRefused(CDFaddEdit);
    return;
  }
  CDFadditional->appendItem(name);
  CDFaddEdit->clear();
}

void TForm1::CDFaddDelClick() {
  const int selected = CDFadditional->selectedIndex();
  if (selected >= 0) CDFadditional->deleteItem(selected);
}

// The field lines go into the event file and the event menu shows. When the file cannot be written the
// operator is told and asked for another file, which then gets the whole event; a cancel leaves
// everything as it was.
void TForm1::CDFapplyClick() {
  using Result = DataFormatWrite::Result;
  const QList<DataField> standard = fieldsOf(*CDFstandart);
  const QList<DataField> additional = fieldsOf(*CDFadditional);
  DataFormatWrite write = writeDataFormat(SaveDialog1.fileName(), FileWrite::Append, standard, additional);
  while (write.result == Result::Failed) {
    showMessage(this, write.message);
    if (!SaveDialog1.execute(this)) return;
    write = writeDataFormat(SaveDialog1.fileName(), FileWrite::Create, standard, additional);
  }
  if (write.result == Result::Written) ShowPage(Welc2);
}

// Enter in CDFaddEdit adds its text. The key goes on to the control in every case.
void TForm1::FormKeyPress(const QKeyEvent& key, const QWidget* activeControl) {
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  if (enter && activeControl == CDFaddEdit) CDFaddAddClick();
}

void TForm1::ReturnCoursesClick() {
  ShowPage(Welc2);
}
