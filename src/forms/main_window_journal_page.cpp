// The journal page: the day shown and the units set that day above the day's lines, the line touched
// whole under them; the day buttons, "Save to file" and "Return" in a column at the right.

#include "forms/journal_view.h"
#include "forms/units_board_view.h"
#include "forms/main_window.h"
#include "journal/journal_writer.h"
#include "operations/operation_names.h"
#include "operations/press_record.h"
#include "forms/reader_status_line.h"
#include "widgets/caption_fit.h"
#include "widgets/cell_text.h"
#include "widgets/controls.h"
#include "widgets/design_fonts.h"
#include "widgets/dock_layout.h"
#include "widgets/exception_display.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"
#include "os/time_of_day.h"
#include "forms/unit_export.h"

namespace {
constexpr int JournalButtonHeight = 60;
constexpr QMargins JournalButtonMargins{10, 5, 10, 5};
constexpr int RowHeight = 30;
// Three lines of the line touched.
constexpr int WholeLineHeight = 76;
// Time, operation, unit or number, result; the reason takes the rest.
constexpr int ColumnWidths[] = {95, 160, 130, 85};
constexpr int OperationColumn = 1;
constexpr int ResultColumn = 3;
}  // namespace

void TForm1::buildJournalPage() {
  QWidget* page = JournalPage;
  JournalKeys = dock(groupPanel(page, "JournalKeys"), Dock::Right, 212, margins(5));
  const auto button = [this](const char* name, const QString& caption, Dock side, int height) {
    return dock(buttonPanel(JournalKeys, name, caption, arial(23)), side, height, JournalButtonMargins);
  };
  PreviousDay = button("PreviousDay", tr("Previous day"), Dock::Top, JournalButtonHeight);
  NextDay = button("NextDay", tr("Next day"), Dock::Top, JournalButtonHeight);
  SaveJournal = button("SaveJournal", tr("Save to file"), Dock::Top, JournalButtonHeight);
  new CaptionFit(JournalKeys, {PreviousDay, NextDay, SaveJournal}, arial(23));
  JournalReturn = dock(buttonPanel(JournalKeys, "JournalReturn", tr("Return"), arial(27), Caption::Centred,
                                   Bevel::Raised),
                       Dock::Bottom, 80, margins(10));
  JournalTop = dock(groupPanel(page, "JournalTop"), Dock::Top, 70, margins(5));
  JournalDay = dock(withFont(label(JournalTop, "JournalDay", {}, Qt::AlignVCenter), arial(23, Weight::Bold)),
                    Dock::Left, 160, {10, 5, 5, 5});
  JournalUnits = fill(withFont(label(JournalTop, "JournalUnits", {}), arial(19)), {5, 5, 5, 5});
  JournalUnits->setWordWrap(true);
  JournalUnits->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  JournalUnits->setTextFormat(Qt::RichText);
  JournalBody = fill(plainPanel(page, "JournalBody"), NoMargins);
  JournalLine = dock(withFont(label(JournalBody, "JournalLine", {}), arial(19)), Dock::Bottom,
                     WholeLineHeight, {10, 0, 10, 5});
  JournalLine->setWordWrap(true);
  JournalGrid =
      fill(withFont(named(new StringGrid(JournalBody, 5, 1, 1), "JournalGrid"), arial(19)), margins(5));
  JournalGrid->setDefaultRowHeight(RowHeight);
  JournalGrid->setGridLineWidth(0);
  JournalGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TForm1::fitJournalColumns() {
  int rest = JournalGrid->viewport()->width();
  // The operation and result columns widen to their longest words in the window's language; the reason
  // gives the room.
  const QFontMetrics metrics = JournalGrid->fontMetrics();
  const int operationWidth = columnWidthFor(metrics, operationCaptions(), ColumnWidths[OperationColumn]);
  const int resultWidth = columnWidthFor(metrics, JournalView::resultCaptions(), ColumnWidths[ResultColumn]);
  for (int col = 0; col < int(std::size(ColumnWidths)); ++col) {
    const int width = col == OperationColumn ? operationWidth : col == ResultColumn ? resultWidth : ColumnWidths[col];
    JournalGrid->setColWidth(col, width);
    rest -= width;
  }
  JournalGrid->setColWidth(int(std::size(ColumnWidths)), std::max(rest, ColumnWidths[0]));
}

void TForm1::connectJournalHandlers() {
  journalView_ = std::make_unique<JournalView>(
      JournalPageControls{JournalDay, JournalUnits, JournalGrid, JournalLine, NextDay, &SaveDialog3, this});
  JournalGrid->setCellPainter([this](QPainter& canvas, int col, int row, const QRect& rect, StringGrid::CellState) {
    journalView_->paintCell(canvas, col, row, rect);
  });
  onPress(JournalGo, [this] {
    journalView_->showDay(currentDateTime().date());
    ShowPage(JournalPage);
  });
  onPress(PreviousDay, [this] { journalView_->PreviousDayClick(); });
  onPress(NextDay, [this] { journalView_->NextDayClick(); });
  onPress(SaveJournal, [this] { journalView_->SaveJournalClick(); });
  onPress(JournalReturn, [this] { ShowPage(WelcomePage); });
}

void TForm1::setJournal(JournalWriter* journal, const QString& folder,
                        std::function<QString(OpenedReader)> readerName, bool onVirtualReader) {
  journal_ = journal;
  readerName_ = std::move(readerName);
  journalView_->setFolder(folder, onVirtualReader);
  unitsView_->setFolder(folder, onVirtualReader);
  // "Save to file" of a Check's list or of the units board never replaces a day's file under the
  // journal's writer.
  const auto refusedTarget = [this](const QString& path) { return journalView_->refusedTarget(path); };
  unitExport_->setRefusedTarget(refusedTarget);
  unitsView_->setRefusedTarget(refusedTarget);
  if (!journal_) return;
  connect(journal_, &JournalWriter::recorded, StatusLine, [this] { StatusLine->setJournalError({}); });
  connect(journal_, &JournalWriter::failed, StatusLine,
          [this](const QString& reason) { StatusLine->setJournalError(reason); });
}

// One journal line for a card press, after the press has given its signs.
void TForm1::recordPress(const CardOutcome& outcome) {
  // Below, the leading :: picks the free function, which this method's own name would hide. An
  // unset readerName_ gives an empty reader name, because calling an empty std::function would
  // throw.
  if (!journal_) return;
  ::recordPress(*journal_, outcome, readerName_ ? readerName_(reader_.openedReader()) : QString());
}
