#pragma once
// The journal page: one day's journal lines, newest first, and the units set that day on a real reader
// with their last result; the days before and after; the day's file saved elsewhere. It reads the file
// each time, so a restart shows the same. Operations and results show in the window's language, the
// reasons as the file records them.

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <vector>

#include "journal/journal_entry.h"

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

class JournalView {
  Q_DECLARE_TR_FUNCTIONS(JournalView)

 public:
  // The journal is not kept until a folder is given.
  explicit JournalView(JournalPageControls controls);
  void setFolder(const QString& folder) { folder_ = folder; }

  // Shows `day`'s lines as its file holds them now.
  void showDay(QDate day);
  void PreviousDayClick() { showDay(day_.addDays(-1)); }
  void NextDayClick() { showDay(day_.addDays(1)); }
  // Saves the day's file where the operator chooses (.csv); a file that cannot be written is told.
  void SaveJournalClick();

  // Paints a line of the virtual reader in grey, the others in black; the header as the grid does.
  void paintCell(QPainter& canvas, int col, int row, const QRect& rect) const;

 private:
  QString dayFile() const;

  JournalPageControls controls_;
  QString folder_;
  QDate day_;
  std::vector<JournalEntry> shown_;  // newest first, as the grid's rows from 1
};
