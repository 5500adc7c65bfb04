// The hardware setup page: the columns "Set Unit", "Check Units", "Set Card" and the number pad, and
// the hidden "Simple commands" panel whose edit fields are the cell registers.

#include <QCheckBox>
#include <QPlainTextEdit>

#include "forms/main_window.h"
#include "forms/reader_status_line.h"
#include "widgets/colors.h"
#include "widgets/caption_fit.h"
#include "widgets/controls.h"
#include "widgets/design_fonts.h"
#include "widgets/digits_edit.h"
#include "widgets/dock_layout.h"
#include "widgets/list_box.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"
#include "widgets/touch_keyboard.h"

namespace {
constexpr int ButtonHeight = 50;
// QMargins takes left, top, right, bottom, so this is 10 at the sides and 5 above and below. A
// button docked with it uses 5 + 50 + 5 = 60 pixels of its column's height.
constexpr QMargins ButtonMargins{10, 5, 10, 5};

// Check boxes are themed controls: their caption takes the theme's text colour, whatever the font's.
QCheckBox* themedCheckBox(QWidget* parent, const QString& name, const QString& caption, const QFont& font) {
  // The page's three check boxes are made here and start ticked, so incrementing and clearing are
  // on until the operator turns them off.
  return withFont(checkBox(parent, name, caption, Checked::Yes), font);
}

// Makes the two number fields: UNedit starts at 31 and NumToWrite at 1. The text is right-aligned
// so that the units digit keeps its place as the number grows.
DigitsEdit* digitsEdit(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
  auto* edit = named(new DigitsEdit(parent), name);
  edit->setTextFont(font);
  edit->setText(text);
  edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return edit;
}
}  // namespace

// The four group panels come first because the column builders use them as parents. Three have
// fixed widths, 274 + 237 + 212 = 723 pixels before margins, and SCpanel fills what is left, so a
// change to a fixed width is paid for by the "Set Card" column. PageControl1 must exist before
// this runs, as the status line takes a reference to it; setJournal later needs StatusLine as the
// receiver of its connections.
void TForm1::buildHardwareSetupPage() {
  QWidget* page = HardwareSetupPage;
  SUpanel = dock(groupPanel(page, "SUpanel", tr("Set Unit")), Dock::Left, 274, margins(5));
  CUpanel = dock(groupPanel(page, "CUpanel", tr("Check Units")), Dock::Left, 237, margins(5));
  SCpanel = fill(groupPanel(page, "SCpanel", tr("Set Card")), margins(5));
  HWkeys = dock(groupPanel(page, "HWkeys"), Dock::Right, 212, margins(5));
  buildSetUnitColumn();
  buildCheckUnitsColumn();
  buildSetCardColumn();
  buildKeysColumn();
  StatusLine = new ReaderStatusLine(*PageControl1, *HardwareSetupPage, reader_);
}

void TForm1::buildSetUnitColumn() {
  QWidget* column = SUpanel;
  const auto button = [column](const char* name, const QString& caption, QMargins margins) {
    return dock(buttonPanel(column, name, caption, arial(23), Caption::Left), Dock::Top, ButtonHeight,
                margins);
  };
  SAcont = button("SAcont", tr("   Control"), {10, 30, 10, 40});
  Panel2 = dock(plainPanel(SAcont, "Panel2"), Dock::Right, 71, {3, 3, 15, 3});
  UNedit = dock(digitsEdit(Panel2, "UNedit", "31", arial(31)), Dock::Right, 66, {0, 5, 5, 5});
  UNedit->setFrame(false);
  UNinc = placeAt(themedCheckBox(column, "UNinc", tr("Increment"), arial(13)), 10, 90, 135, 17);
  SAclear = button("SAclear", tr("   Clearing"), ButtonMargins);
  SAstart = button("SAstart", tr("   Start"), ButtonMargins);
  SAfinish = button("SAfinish", tr("   Finish"), ButtonMargins);
  SAactON = button("SAactON", tr("   Active Mode On"), {10, 25, 10, 5});
  SAactOff = button("SAactOff", tr("   Active Mode Off"), ButtonMargins);
  new CaptionFit(column, {SAactON, SAactOff}, arial(23));
  Clock = dock(captionPanel(column, "Clock", "00:00:00", arial(37), QColor(), QColor(GreyColor)),
               Dock::Bottom, 47, {3, 3, 3, 10});
}

void TForm1::buildCheckUnitsColumn() {
  QWidget* column = CUpanel;
  CheckU = dock(buttonPanel(column, "CheckU", tr("Check"), arial(23)), Dock::Top, ButtonHeight, {10, 30, 10, 5});
  CopyCUgrid = dock(buttonPanel(column, "CopyCUgrid", tr("Copy to clipboard"), arial(23)), Dock::Bottom,
                    ButtonHeight, ButtonMargins);
  SaveCUgrid = dock(buttonPanel(column, "SaveCUgrid", tr("Save to file"), arial(23)), Dock::Bottom, ButtonHeight,
                    ButtonMargins);
  new CaptionFit(column, {CheckU, SaveCUgrid, CopyCUgrid}, arial(23));
  CUgrid = fill(withFont(named(new StringGrid(column, 2, 122, 1), "CUgrid"), arial(19)), ButtonMargins);
  CUgrid->setDefaultColWidth(70);
  CUgrid->setDefaultRowHeight(30);
  CUgrid->setGridLineWidth(0);
  CUgrid->setRowSelect(true);
  CUgrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo2 = placeAt(memo(column, "Memo2", {"Memo2"}, WordWrap::No), 40, 296, 41, 81);
  Memo2->hide();
}

void TForm1::buildSetCardColumn() {
  QWidget* column = SCpanel;
  Label1 = dock(label(column, "Label1", tr("Number")), Dock::Top, 19, {10, 30, 3, 3});
  NumToWrite = dock(digitsEdit(column, "NumToWrite", "1", arialNarrow(96, Weight::Bold)), Dock::Top, 116,
                    {10, 3, 10, 3});
  NumberWrite =
      dock(buttonPanel(column, "NumberWrite", tr("Write"), arial(23)), Dock::Top, ButtonHeight, ButtonMargins);
  Panel4 = dock(plainPanel(column, "Panel4"), Dock::Top, 120, ButtonMargins);
  // The tick boxes line up with the buttons' left edge, which keeps their captions clear of the list.
  IncNumToWrite = placeAt(themedCheckBox(Panel4, "IncNumToWrite", tr("Increment"), arial(13)), 0, 6, 108, 17);
  WriteNumberClear =
      placeAt(themedCheckBox(Panel4, "WriteNumberClear", tr("Clearing card"), arial(13)), 0, 33, 108, 17);
  WrNumHist = dock(named(new ListBox(Panel4, 19), "WrNumHist"), Dock::Right, 89, {3, 5, 10, 5});
  FormatCard = dock(buttonPanel(column, "FormatCard", tr("Format Card"), arial(23)), Dock::Top, ButtonHeight,
                    ButtonMargins);
  new CaptionFit(column, {NumberWrite, FormatCard}, arial(23));
  buildSimpleCommandsPanel();
  Memo1 = dock(memo(column, "Memo1", {tr("Number"), tr("Time")}, WordWrap::Yes), Dock::Bottom, 29, NoMargins);
  Memo1->hide();
}

// Hiding Panel3 hides its children too, but the edit fields still hold and return their text,
// which is what lets them serve as registers. They must not be dropped because nobody sees them.
void TForm1::buildSimpleCommandsPanel() {
  Panel3 = dock(withFont(groupPanel(SCpanel, "Panel3", tr("Simple commands")), tahoma(11)), Dock::Bottom, 116);
  Panel3->hide();
  QWidget* panel = Panel3;
  Label5 = placeAt(label(panel, "Label5", tr("Cell"), Qt::AlignRight), 2, 32, 25, 17);
  CellToRead = placeAt(lineEdit(panel, "CellToRead"), 33, 27, 25, 19);
  Label6 = placeAt(label(panel, "Label6", tr("Value"), Qt::AlignRight), 64, 32, 33, 17);
  ValueRead = placeAt(lineEdit(panel, "ValueRead"), 103, 27, 50, 19);
  SimpleRead = placeAt(speedButton(panel, "SimpleRead", tr("Read")), 159, 22, 65, 33);
  Label7 = placeAt(label(panel, "Label7", tr("Cell"), Qt::AlignRight), 2, 72, 23, 17);
  CellToWrite = placeAt(lineEdit(panel, "CellToWrite"), 31, 67, 26, 19);
  Label8 = placeAt(label(panel, "Label8", tr("Value"), Qt::AlignRight), 63, 72, 33, 17);
  ValueToWrite = placeAt(lineEdit(panel, "ValueToWrite"), 102, 67, 50, 19);
  SimpleWrite = placeAt(speedButton(panel, "SimpleWrite", tr("Write")), 158, 61, 66, 33);
  SpeedButton24 = placeAt(speedButton(panel, "SpeedButton24", tr("Beep")), 0, 95, 81, 33);
}

// The number pad takes 294 pixels plus 10 above and below, 314 in all, and HWreturn fills the rest
// of the column, so the key grows and shrinks with the height of the page.
void TForm1::buildKeysColumn() {
  HWkeyb = dock(named(new TouchKeyboard(HWkeys, numberPadKeys(), QColor(WindowColor)), "HWkeyb"), Dock::Top,
                294, margins(10));
  HWreturn = fill(buttonPanel(HWkeys, "HWreturn", tr("Return"), arial(27), Caption::Centred, Bevel::Raised),
                  margins(10));
}
