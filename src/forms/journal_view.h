#pragma once
// The journal page: one day's journal lines, newest first, and the units set that day on a real reader
// with their last result; the days before and after; the day's file saved elsewhere. It reads the file
// each time, so a restart shows the same, and reads it on a thread of its own, so that the page stays
// usable whatever the file. Operations and results show in the window's language, the reasons as the
// file records them.

#include <QDate>
#include <QObject>
#include <QString>
#include <vector>

#include "journal/journal_reader.h"

class Panel;
class QLabel;
class QPainter;
class QRect;
class QWidget;
class SaveDialog;
class StringGrid;

struct JournalPageControls {
  QLabel* JournalDay;      // the day shown
  QLabel* JournalUnits;    // the units set that day, green or red
  StringGrid* JournalGrid;  // time, operation, unit or number, result, reason
  SaveDialog* SaveDialog3;
  QWidget* window;  // the parent of the dialog and the messages
};

class JournalView : public QObject {
  Q_OBJECT

 public:
  // A child of the window. The journal is not kept until a folder is given.
  explicit JournalView(JournalPageControls controls);
  ~JournalView() override;  // waits for the reads still running
  void setFolder(const QString& folder) { folder_ = folder; }

  // Shows `day` at once, and its lines as its file holds them now once they are read (dayShown()).
  void showDay(QDate day);
  void PreviousDayClick() { showDay(day_.addDays(-1)); }
  void NextDayClick() { showDay(day_.addDays(1)); }
  // Saves the day's file where the operator chooses (.csv); a file that cannot be written is told.
  void SaveJournalClick();

  // Why `path` may not be the target of a save: a day's file of this journal, which the save would
  // replace under the journal's writer. Empty when it may.
  QString refusedTarget(const QString& path) const;

  // Paints a line of the virtual reader in grey, an unreadable line in red, the others in black; the
  // header as the grid does.
  void paintCell(QPainter& canvas, int col, int row, const QRect& rect) const;

 signals:
  // The lines of the day last asked for are on the page (or why they cannot be).
  void dayShown();

 private:
  QString dayFile() const;
  void showLines(const JournalDay& read);

  JournalPageControls controls_;
  QString folder_;
  QDate day_;
  quint64 reads_ = 0;               // reads asked for; only the last one's lines are shown
  std::vector<JournalLine> shown_;  // newest first, as the grid's rows from 1
};
