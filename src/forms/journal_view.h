#pragma once
// The journal page: one day's journal lines, newest first, and the units set that day on the reader kind
// the program runs with; the days before and after, up to today; the day's file saved elsewhere. It reads
// the file each time, so a restart shows the same, and reads it on a thread of its own, so that the page
// stays usable whatever the file. Operations and results show in the window's language, the reasons as
// the file records them. The list follows a finger dragged over it; a touch on a line shows the line
// whole under the list, as the file holds it.

#include <QDate>
#include <QObject>
#include <QPoint>
#include <QString>
#include <vector>

#include "forms/journal_day_read.h"
#include "journal/journal_reader.h"

class Panel;
class QLabel;
class QPainter;
class QRect;
class QWidget;
class SaveDialog;
class StringGrid;

struct JournalPageControls {
  QLabel* JournalDay;       // the day shown
  QLabel* JournalUnits;     // the units set that day, or why there are none
  StringGrid* JournalGrid;  // time, operation, unit or number, result, reason
  QLabel* JournalLine;      // the line touched, whole
  Panel* NextDay;           // greyed on today
  SaveDialog* SaveDialog3;
  QWidget* window;  // the parent of the dialog and the messages
};

class JournalView : public QObject {
  Q_OBJECT

 public:
  // A child of the window. The journal is not kept until a folder is given. SaveDialog3 proposes the
  // shown day's file name.
  explicit JournalView(JournalPageControls controls);
  // The words the result column shows, in the window's language.
  static QStringList resultCaptions();
  ~JournalView() override;  // waits for the reads still running
  // `onVirtualReader`: the program runs on the virtual reader (training, the trainer), whose lines then
  // count as units set; otherwise only the real readers' lines do.
  void setFolder(const QString& folder, bool onVirtualReader) {
    folder_ = folder;
    onVirtualReader_ = onVirtualReader;
  }

  // Shows `day` at once, and its lines as its file holds them now once they are read (dayShown()).
  void showDay(QDate day);
  void PreviousDayClick() { showDay(day_.addDays(-1)); }
  // No further than today.
  void NextDayClick();
  // Saves the day's file where the operator chooses (.csv); a file that cannot be written is told.
  void SaveJournalClick();

  // Why `path` may not be the target of a save: a day's file of this journal, which the save would
  // replace under the journal's writer. Empty when it may.
  QString refusedTarget(const QString& path) const;

  // Paints a failed or refused line and an unreadable one in red, another line of the virtual reader in
  // grey, the others in black, on the background of the touched line or the grid's; the header as the
  // grid does.
  void paintCell(QPainter& canvas, int col, int row, const QRect& rect) const;

  // The grid's row of the line touched last, or 0 for none.
  int touchedRow() const { return touched_; }

 signals:
  // The lines of the day last asked for are on the page (or why they cannot be).
  void dayShown();

 private:
  QString dayFile() const;
  void showLines(const JournalDay& read);
  void touchRow(int row);
  int rowAt(QPoint point) const;

  JournalPageControls controls_;
  QString folder_;
  bool onVirtualReader_ = false;
  QDate day_;
  std::vector<JournalLine> shown_;  // newest first, as the grid's rows from 1
  int touched_ = 0;                 // the grid's row of the line shown whole; 0: none
  JournalDayRead reads_;            // the day's file, read off the GUI thread
};
