#include "forms/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolButton>

#include "cards/card_cells.h"
#include "forms/countdown_window.h"
#include "forms/courses_grid.h"
#include "forms/journal_view.h"
#include "forms/line_edit_register.h"
#include "forms/reader_status_line.h"
#include "forms/title_note.h"
#include "widgets/colors.h"
#include "widgets/controls.h"
#include "widgets/design_fonts.h"
#include "widgets/digits_edit.h"
#include "widgets/dock_layout.h"
#include "widgets/exception_display.h"
#include "widgets/page_control.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"
#include "widgets/touch_keyboard.h"
#include "reader/reader_link.h"
#include "forms/clock_tick.h"
#include "forms/outcome_sign.h"
#include "forms/participant_card_press.h"
#include "forms/station_setting_press.h"
#include "forms/unit_check_press.h"
#include "forms/unit_export.h"
#include "forms/units_board_view.h"
#include "operations/active_mode.h"
#include "operations/operation_names.h"

namespace {
constexpr int DesignWidth = 1024;
constexpr int DesignHeight = 600;
constexpr int Timer1IntervalMs = 100;
constexpr int Timer2IntervalMs = 1000;
}  // namespace

TForm1::TForm1(ReaderLink& reader, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      SaveDialog1({"*.zrb", tr("ZYQ Rumbel files") + "|*.zrb", true}),
      SaveDialog2({"*.txt", tr("Text files") + "|*.txt", false}),
      SaveDialog3({"*.csv", tr("CSV files") + "|*.csv", true}),
      SaveDialog4({"*.csv", tr("CSV files") + "|*.csv", true}),
      OpenDialog1(tr("Course files") + "|*.xml"),
      reader_(reader) {
  setObjectName("Form1");
  setWindowTitle("Form1");
  resize(DesignWidth, DesignHeight);
  fillBackground(this, QColor(WindowColor));
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, Qt::black);
  setPalette(colors);
  setFont(tahoma(16));

  PageControl1 = fill(named(new PageControl(this), "PageControl1"), margins(5));
  WelcomePage = PageControl1->addPage("WelcomePage", "ZYQ Rumbel");
  HardwareSetupPage = PageControl1->addPage("HardwareSetupPage", tr("Hardware Setup"));
  CompetitorsFormatPage = PageControl1->addPage("CompetitorsFormatPage", tr("Competitors Data Format Setup"));
  CoursesSetupPage = PageControl1->addPage("CoursesSetupPage", tr("Courses"));
  FinishPage = PageControl1->addPage("FinishPage", tr("Finish"));
  Welc2 = PageControl1->addPage("Welc2", tr("Event menu"));
  JournalPage = PageControl1->addPage("JournalPage", tr("Journal"));
  UnitsPage = PageControl1->addPage("UnitsPage", tr("Units"));
  buildWelcomePage();
  buildHardwareSetupPage();
  buildEventMenuPage();
  buildJournalPage();
  buildUnitsPage();

  Timer1.setObjectName("Timer1");
  Timer1.setInterval(Timer1IntervalMs);
  Timer2.setObjectName("Timer2");
  Timer2.setInterval(Timer2IntervalMs);
  // A coarse timer may fire 5 % early, before the whole second it is aimed after: a precise one does not.
  Timer2.setTimerType(Qt::PreciseTimer);
  Timer2.start();

  registerFields_ = std::make_unique<RegisterFields>(*CellToRead, *ValueRead, *CellToWrite, *ValueToWrite);
  cards_ = std::make_unique<CardCells>(reader_, registerFields_->registers(), SimpleRead, SimpleWrite);
  connectHandlers();
  qApp->installEventFilter(this);
  FormCreate();
  Form2 = new TForm2(this);
  createOperations();
}

// The operations of the hardware setup page, on the controls they work on, and their presses.
void TForm1::createOperations() {
  clockTick_ = std::make_unique<ClockTick>(*Clock, Timer2);
  stationSetting_ = std::make_unique<StationSettingPress>(
      reader_, *cards_, StationControls{SAcont, SAclear, SAstart, SAfinish, UNedit, UNinc, Clock},
      CountdownControls{Form2, Form2->Panel1, Form2->Panel2, Form2->Label1});
  // The countdown window is the station buttons' sign of success.
  const auto station = [this](Panel* sender) { return stationSetting_->SAcontClick(sender); };
  onCardPress(SAcont, OperationKind::Control, station, false);
  onCardPress(SAclear, OperationKind::Clearing, station, false);
  onCardPress(SAstart, OperationKind::Start, station, false);
  onCardPress(SAfinish, OperationKind::Finish, station, false);
  const auto activeMode = [this](Panel* sender) { return setActiveMode(reader_, *cards_, sender == SAactON); };
  onCardPress(SAactON, OperationKind::ActiveOn, activeMode);
  onCardPress(SAactOff, OperationKind::ActiveOff, activeMode);
  connect(&Timer2, &QTimer::timeout, this, guarded([this] { Timer2Timer(); }));

  const ProgressReport progress = [this](const QString& kind, int done, int planned) {
    StatusLine->showProgress(kind, done, planned);
  };
  unitCheck_ = std::make_unique<UnitCheckPress>(reader_, *cards_, *CUgrid, progress);
  onCardPress(CheckU, OperationKind::Check,
              [this](Panel* sender) { return unitCheck_->CheckUClick(sender); });
  CUgrid->setCellPainter(
      [this](QPainter& canvas, int col, int row, const QRect& rect, StringGrid::CellState) {
        unitCheck_->CUgridDrawCell(canvas, col, row, rect);
      });
  unitExport_ = std::make_unique<UnitExport>(
      UnitExportControls{CUgrid, Memo2, CopyCUgrid, &SaveDialog2, this,
                         [this](const QString& text) { StatusLine->tell(text, false); }});
  for (Panel* button : {CopyCUgrid, SaveCUgrid})
    connect(button, &Panel::clicked, this, guarded([this, button] { unitExport_->CopyCUgridClick(button); }));

  participantCard_ = std::make_unique<ParticipantCardPress>(
      reader_, *cards_,
      ParticipantControls{NumToWrite, NumberWrite, FormatCard, IncNumToWrite, WriteNumberClear, WrNumHist,
                          Clock},
      CardSize, progress);
  const auto participant = [this](Panel* sender) { return participantCard_->NumberWriteClick(sender); };
  onCardPress(NumberWrite, OperationKind::Write, participant);
  onCardPress(FormatCard, OperationKind::Format, participant);
}

// A card operation's press: the pressed button is the operation's sender, `kind` names it while it runs.
// Its outcome shows on the button (a success only where signSuccess) and on the status line. A press
// made while another runs is refused by it, naming it, and leaves it named; a second press of the button
// whose operation runs (a double tap, until its beep's wait has ended) is no press at all.
void TForm1::onCardPress(Panel* button, const QString& kind, std::function<CardOutcome(Panel*)> operation,
                         bool signSuccess) {
  connect(button, &Panel::clicked, this, guarded([this, button, kind, operation, signSuccess] {
            if (button == runningButton_) return;
            const bool outermost = runningKind_.isEmpty();
            if (outermost) {
              runningKind_ = kind;
              runningButton_ = button;
              StatusLine->pressStarted();
            }
            const auto ended = qScopeGuard([this, outermost] {
              if (!outermost) return;
              runningKind_.clear();
              runningButton_ = nullptr;
            });
            CardOutcome outcome = operation(button);
            if (!outermost && outcome.readerBusy()) outcome = readerBusyOutcome(outcome, runningKind_);
            if (outcome.noReader)
              if (const std::optional<ReaderStatus> status = StatusLine->lookAgain())
                outcome = explainedNoReader(outcome, *status);
            signSuccess ? showOutcome(button, outcome.ok()) : showFailure(button, outcome.ok());
            if (outermost)
              StatusLine->showOutcome(outcome);
            else
              StatusLine->tell(outcome.line(), true);
            recordPress(outcome);
          }));
}

void TForm1::setReaderStatusSource(std::function<ReaderStatus()> source) {
  StatusLine->setStatusSource(std::move(source));
}

void TForm1::Timer2Timer() {
  clockTick_->tick();
  if (!reader_.inUse()) ExitRefused->say({});
  if (const std::optional<CardOutcome> stepped = stationSetting_->countdownStep())
    StatusLine->showOutcome(*stepped);
}

TForm1::~TForm1() {
  qApp->removeEventFilter(this);
}

// Every handler is guarded: an exception it throws is shown and the program goes on.
void TForm1::onPress(Panel* button, std::function<void()> handler) {
  connect(button, &Panel::clicked, this, guarded(std::move(handler)));
}

void TForm1::onPress(Panel* button, void (TForm1::*handler)()) {
  onPress(button, [this, handler] { (this->*handler)(); });
}

void TForm1::connectHandlers() {
  onPress(HardwareSetup, &TForm1::HardwareSetupClick);
  onPress(Exit, &TForm1::ExitClick);
  onPress(HWreturn, &TForm1::HWreturnClick);
  for (Panel* button : {HS2, EntriesGo, StartGo, FinishGo, ReportsGo})
    onPress(button, &TForm1::HardwareSetupClick);
  onPress(CoursesGo, &TForm1::CoursesGoClick);
  onPress(ReturnGo, &TForm1::ReturnGoClick);
  connect(SimpleRead, &QToolButton::clicked, this, guarded([this] { cards_->SimpleReadClick(SimpleRead); }));
  connect(SimpleWrite, &QToolButton::clicked, this,
          guarded([this] { cards_->SimpleWriteClick(SimpleWrite); }));
  connect(SpeedButton24, &QToolButton::clicked, this, guarded([this] { SpeedButton24Click(); }));
  connect(&Timer1, &QTimer::timeout, this, guarded([this] { Timer1Timer(); }));
  connectEventHandlers();
  connectJournalHandlers();
  connectUnitsHandlers();
}

void TForm1::FormCreate() {
  setWindowState(windowState() | Qt::WindowMaximized);
  for (int i = 1; i < PageControl1->pageCount(); ++i) PageControl1->setTabVisible(i, false);
  const QStringList headings = Memo1->toPlainText().split('\n');
  CUgrid->setCell(0, 0, headings.value(0));
  CUgrid->setCell(1, 0, headings.value(1));
  CardSize = CardCellCount;
}

void TForm1::ShowPage(QWidget* target) {
  if (target == CompetitorsFormatPage || target == CoursesSetupPage) buildEventPages();
  for (int i = 0; i < PageControl1->pageCount(); ++i) PageControl1->setTabVisible(i, false);
  PageControl1->setActivePage(target);
  PageControl1->setTabVisible(PageControl1->indexOf(target), true);
  StatusLine->place();
  ExitRefused->place();
}

void TForm1::HardwareSetupClick() {
  ShowPage(HardwareSetupPage);
}
// Closing while the reader is in use would leave the card half written with no result: Exit is refused
// until the operation has ended.
void TForm1::ExitClick() {
  if (!reader_.inUse()) {
    close();
    return;
  }
  showOutcome(Exit, false);
  ExitRefused->say(readerBusyOutcome(namedOutcome(Exit->caption(), {}), runningKind_).line());
}
void TForm1::HWreturnClick() {
  ShowPage(WelcomePage);
}
void TForm1::CoursesGoClick() {
  ShowPage(CoursesSetupPage);
}
void TForm1::ReturnGoClick() {
  ShowPage(WelcomePage);
}
void TForm1::SpeedButton24Click() {
  reader_.ReaderBeep();
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

// After the first paint, the pages a first paint does not need are built once the loop is idle.
void TForm1::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!CFKeyPanel) QTimer::singleShot(0, this, [this] { buildEventPages(); });
}

// Only the window's focused control's own key presses count: a key it leaves passes on to its parents
// unseen. The window's focus widget is the active control even while the window is not active.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  QWidget* focused = focusWidget();
  if (event->type() == QEvent::KeyPress && focused && watched == focused) {
    const auto* key = static_cast<QKeyEvent*>(event);
    guarded([this, key, focused] { FormKeyPress(*key, focused); })();
  }
  return QWidget::eventFilter(watched, event);
}

// A burst of resizes gives one re-layout, Timer1's interval after the first of them.
void TForm1::FormResize() {
  if (!Timer1.isActive()) Timer1.start();
}

// Fits the tabs, the keyboard panel of the competitors data format page (once built), the three fixed
// columns of the hardware setup page, its number pad and the grid's columns to the current size, on every
// page whether shown or not.
void TForm1::Timer1Timer() {
  Timer1.stop();
  const int pageControlWidth = PageControl1->width();
  const int pageHeight = WelcomePage->height();
  PageControl1->setTabWidth(static_cast<qint16>(pageControlWidth - 5));
  relaidOut_ = true;
  if (CFKeyPanel) fitStandardKeyboard();
  const int columnWidth = (pageControlWidth - 50) / 4;
  for (QWidget* column : {SUpanel, CUpanel, HWkeys}) setDockExtent(column, columnWidth);
  setDockExtent(HWkeyb, pageHeight * 3 / 4);
  HWreturn->setFont(fontForCellHeight(HWreturn->font(), HWreturn->height() / 3));
  CUgrid->setDefaultColWidth(CUpanel->width() / 2 - 17);
  fitJournalColumns();
  fitUnitsColumns();
  StatusLine->place();
  ExitRefused->place();
}
