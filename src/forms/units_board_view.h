#pragma once
// The units board page: is every unit set, to the right code, with the right time? The board
// (board/unit_board.h) of the imported courses and today's journal lines of the reader kind the program
// runs with, one row per code: its code, the card time it was set to, the punch time a check card
// brought back and the verdict in its colour; the count line above. It reads the journal each time it is
// shown, on a thread of its own as the journal page does. "Save to file" writes the board as CSV. The
// rows follow a finger dragged over them.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "board/unit_board.h"
#include "forms/journal_day_read.h"
#include "event/course_data.h"

class QLabel;
class QPainter;
class QRect;
class QWidget;
class SaveDialog;
class StringGrid;

struct UnitsPageControls {
  QLabel* UnitsCount;     // the count line, and the note when there are no courses
  StringGrid* UnitsGrid;  // code, set, checked, verdict
  SaveDialog* SaveDialog4;
  QWidget* window;  // the parent of the dialog and the messages
};

class UnitsBoardView : public QObject {
  Q_OBJECT

 public:
  // A child of the window; `courses` are the window's imported courses, read each time the board is
  // built. SaveDialog4 proposes units-YYYY-MM-DD.csv.
  UnitsBoardView(UnitsPageControls controls, const std::vector<ImportedCourse>& courses);
  ~UnitsBoardView() override;  // waits for the reads still running
  // The journal's folder and whose lines count: the virtual reader's (`onVirtualReader`) or the real
  // readers'.
  void setFolder(const QString& folder, bool onVirtualReader) {
    folder_ = folder;
    onVirtualReader_ = onVirtualReader;
  }
  // Why a path may not be the target of "Save to file" (a day's file of the journal); empty when it may.
  void setRefusedTarget(std::function<QString(const QString& path)> refusal) { refusedTarget_ = std::move(refusal); }

  // Reads today's journal and shows the board built from it (boardShown() once it is on the page).
  void showBoard();
  const UnitBoard& board() const { return board_; }
  // Saves the board as CSV where the operator chooses; a file that cannot be written is told.
  void SaveUnitsClick();

  // Paints the verdict on its colour, the other cells in the grid's text colour; the header as the grid
  // does.
  void paintCell(QPainter& canvas, int col, int row, const QRect& rect) const;

 signals:
  void boardShown();

 private:
  void showLines(const JournalDay& read);

  UnitsPageControls controls_;
  const std::vector<ImportedCourse>& courses_;
  QString folder_;
  bool onVirtualReader_ = false;
  std::function<QString(const QString&)> refusedTarget_;
  UnitBoard board_;
  JournalDayRead reads_;  // today's file, read off the GUI thread
};
