#pragma once
// Form1, the main window: one page control whose pages hold every control of the system, the page
// navigation and the re-layout that fits the hardware setup page to the screen after each resize.

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "event/course_data.h"
#include "os/phrase.h"
#include "widgets/open_dialog.h"
#include "widgets/save_dialog.h"
#include "reader/reader_link.h"
#include "reader/reader_status.h"
#include "operations/card_outcome.h"

class JournalView;
class JournalWriter;
class CardCells;
class CheckListBox;
class ClockTick;
class DigitsEdit;
class ListBox;
class Panel;
class PageControl;
class ParticipantCardPress;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class ReaderLink;
class ReaderStatusLine;
class RegisterFields;
class StationSettingPress;
class StringGrid;
class TForm2;
class TitleNote;
class TouchKeyboard;
class UnitCheckPress;
class UnitExport;
class UnitsBoardView;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm1(ReaderLink& reader, QWidget* parent = nullptr);
  ~TForm1() override;

  ReaderLink& reader() { return reader_; }
  // The cell procedures working on the cell registers of Panel3.
  CardCells& cards() { return *cards_; }

  // Shows `target`, a page of PageControl1, with its tab as the only visible tab.
  void ShowPage(QWidget* target);
  // Where the status line finds which reader a press would use.
  void setReaderStatusSource(std::function<ReaderStatus()> source);
  // Records every card press in `journal`, whose day files are in `folder`, naming the reader with
  // `readerName`. Without it nothing is recorded and the journal page shows `folder`'s files only.
  // `onVirtualReader`: the program runs on the virtual reader, whose lines the journal page then counts.
  void setJournal(JournalWriter* journal, const QString& folder,
                  std::function<QString(OpenedReader)> readerName, bool onVirtualReader);
  // Timer2's tick: the clock, then the countdown step.
  void Timer2Timer();
  // Imports the course file at `path` for the run: into the courses page's grid and the units board.
  // A refused file changes neither; the refusal, naming the file and why, is returned (empty when
  // imported).
  Phrase importCourseFile(const QString& path);
  const std::vector<ImportedCourse>& courses() const { return courses_; }

  // Controls, by the names of the window definition. The window owns them.
  PageControl* PageControl1;
  QWidget* WelcomePage;
  QWidget* HardwareSetupPage;
  QWidget* CompetitorsFormatPage;
  QWidget* CoursesSetupPage;
  QWidget* FinishPage;
  QWidget* Welc2;
  QWidget* JournalPage;
  QWidget* UnitsPage;

  // Start page.
  Panel* HardwareSetup;
  Panel* NewEvent;
  Panel* OpnEvent;
  Panel* JournalGo;
  Panel* UnitsGo;
  Panel* Exit;
  // In the start page's title row: why Exit was refused, while the reader is in use.
  TitleNote* ExitRefused;

  // Hardware setup page: its four columns and their contents.
  Panel* SUpanel;
  Panel* CUpanel;
  Panel* SCpanel;
  Panel* HWkeys;

  Panel* SAcont;
  Panel* Panel2;
  DigitsEdit* UNedit;
  QCheckBox* UNinc;
  Panel* SAclear;
  Panel* SAstart;
  Panel* SAfinish;
  Panel* SAactON;
  Panel* SAactOff;
  Panel* Clock;

  Panel* CheckU;
  Panel* CopyCUgrid;
  Panel* SaveCUgrid;
  StringGrid* CUgrid;
  QPlainTextEdit* Memo2;

  QLabel* Label1;
  DigitsEdit* NumToWrite;
  Panel* NumberWrite;
  Panel* Panel4;
  QCheckBox* IncNumToWrite;
  QCheckBox* WriteNumberClear;
  ListBox* WrNumHist;
  Panel* FormatCard;
  Panel* Panel3;
  QPlainTextEdit* Memo1;

  QLabel* Label5;
  QLineEdit* CellToRead;
  QLabel* Label6;
  QLineEdit* ValueRead;
  QToolButton* SimpleRead;
  QLabel* Label7;
  QLineEdit* CellToWrite;
  QLabel* Label8;
  QLineEdit* ValueToWrite;
  QToolButton* SimpleWrite;
  QToolButton* SpeedButton24;

  TouchKeyboard* HWkeyb;
  Panel* HWreturn;
  ReaderStatusLine* StatusLine;

  // Competitors data format page: null until it is first shown, or the loop is idle after the first paint.
  Panel* CFKeyPanel = nullptr;
  TouchKeyboard* TouchKeyboard1 = nullptr;
  Panel* CDFapply = nullptr;
  Panel* CDFtop = nullptr;
  Panel* CDFleft = nullptr;
  CheckListBox* CDFstandart = nullptr;
  Panel* CDFright = nullptr;
  QLineEdit* CDFaddEdit = nullptr;
  Panel* CDFaddAdd = nullptr;
  Panel* CDFaddDel = nullptr;
  CheckListBox* CDFadditional = nullptr;

  // Courses page; built with the competitors data format page.
  Panel* ReturnCourses = nullptr;
  Panel* Panel1 = nullptr;
  Panel* Panel5 = nullptr;
  Panel* AddCourse = nullptr;
  Panel* EditCourse = nullptr;
  Panel* DuplicateCourse = nullptr;
  Panel* DeleteCourse = nullptr;
  Panel* ImportCourses = nullptr;
  Panel* GoControls = nullptr;
  StringGrid* CoursesGrid = nullptr;
  QPlainTextEdit* CoursesHeader = nullptr;

  // Event menu page.
  Panel* HS2;
  Panel* CoursesGo;
  Panel* EntriesGo;
  Panel* StartGo;
  Panel* FinishGo;
  Panel* ReportsGo;
  Panel* ReturnGo;

  // Journal page.
  Panel* JournalTop;
  QLabel* JournalDay;
  QLabel* JournalUnits;
  Panel* JournalBody;
  StringGrid* JournalGrid;
  QLabel* JournalLine;
  Panel* JournalKeys;
  Panel* PreviousDay;
  Panel* NextDay;
  Panel* SaveJournal;
  Panel* JournalReturn;

  // Units board page.
  Panel* UnitsTop;
  QLabel* UnitsCount;
  StringGrid* UnitsGrid;
  Panel* UnitsKeys;
  Panel* UnitsImport;
  Panel* UnitsSave;
  Panel* UnitsReturn;

  // Components that are not drawn.
  SaveDialog SaveDialog1;
  SaveDialog SaveDialog2;
  SaveDialog SaveDialog3;
  SaveDialog SaveDialog4;  // the units board's CSV file
  OpenDialog OpenDialog1;  // the course files
  QTimer Timer1;
  QTimer Timer2;

  // Number of cells on a card.
  std::int32_t CardSize = 0;

  // The countdown window, created hidden after this window; a window of its own with this one as its
  // parent, so that it has no task-bar entry.
  TForm2* Form2 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The window's key preview: it sees every key pressed in it before the focused control does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildWelcomePage();
  void buildHardwareSetupPage();
  void buildSetUnitColumn();
  void buildCheckUnitsColumn();
  void buildSetCardColumn();
  void buildSimpleCommandsPanel();
  void buildKeysColumn();
  void buildEventMenuPage();
  void buildCompetitorsFormatPage();
  void buildCoursesPage();
  // The pages only a new event reaches (competitors data format, courses) and their handlers: a first
  // paint does not need them, so they are built when first shown or once the loop is idle after it.
  void buildEventPages();
  // The standard keyboard's panel takes the bottom third of its page.
  void fitStandardKeyboard();
  void buildJournalPage();
  void connectJournalHandlers();
  void fitJournalColumns();
  void buildUnitsPage();
  void connectUnitsHandlers();
  void fitUnitsColumns();
  void ImportCoursesClick();
  void recordPress(const CardOutcome& outcome);
  void connectHandlers();
  void connectEventHandlers();

  void FormCreate();
  void FormResize();
  void Timer1Timer();
  void HardwareSetupClick();
  void ExitClick();
  void HWreturnClick();
  void CoursesGoClick();
  void ReturnGoClick();
  void ReturnCoursesClick();
  void NewEventClick();
  void CDFaddAddClick();
  void CDFaddDelClick();
  void CDFapplyClick();
  // The window's preview of every key, seen before the focused control sees it.
  void FormKeyPress(const QKeyEvent& key, const QWidget* activeControl);
  void SpeedButton24Click();
  void createOperations();
  // `button`'s press runs `handler`, guarded: an exception it throws is shown and the program goes on.
  void onPress(Panel* button, std::function<void()> handler);
  void onPress(Panel* button, void (TForm1::*handler)());
  void onCardPress(Panel* button, const QString& kind, std::function<CardOutcome(Panel*)> operation,
                   bool signSuccess = true);

  ReaderLink& reader_;
  std::unique_ptr<RegisterFields> registerFields_;
  std::unique_ptr<CardCells> cards_;
  std::unique_ptr<ClockTick> clockTick_;
  std::unique_ptr<StationSettingPress> stationSetting_;
  std::unique_ptr<UnitCheckPress> unitCheck_;
  std::unique_ptr<UnitExport> unitExport_;
  std::unique_ptr<ParticipantCardPress> participantCard_;
  std::unique_ptr<JournalView> journalView_;
  std::vector<ImportedCourse> courses_;  // imported for the run; none until a file is
  std::unique_ptr<UnitsBoardView> unitsView_;
  JournalWriter* journal_ = nullptr;
  QString runningKind_;  // the card press under way, by its kind; empty between presses
  Panel* runningButton_ = nullptr;  // and its button
  // Timer1 has fitted the pages to the window at least once.
  bool relaidOut_ = false;
  std::function<QString(OpenedReader)> readerName_;
};
