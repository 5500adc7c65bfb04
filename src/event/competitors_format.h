#pragma once
// A new event: the event file is created through SaveDialog1 with its header line, the operator picks the
// standard fields and builds the list of additional ones on the competitors data format page, and "Apply"
// adds the Fields and Checked lines to the file.

#include <QCoreApplication>
#include <functional>

class CheckListBox;
class QKeyEvent;
class QLineEdit;
class QWidget;
class SaveDialog;

class CompetitorsFormat {
  Q_DECLARE_TR_FUNCTIONS(CompetitorsFormat)

 public:
  struct Controls {
    QLineEdit& CDFaddEdit;
    CheckListBox& CDFstandart;
    CheckListBox& CDFadditional;
    SaveDialog& SaveDialog1;
  };
  // `window` owns the dialogs and messages; the two functions show the format page and the event menu.
  // A paste into CDFaddEdit keeps to one line from now on; SaveDialog1 proposes today's event file.
  CompetitorsFormat(QWidget& window, Controls controls, std::function<void()> showFormatPage,
                    std::function<void()> showEventMenu);

  // "Start new event": the dialog, then the file with its header line, then the format page with the
  // focus in CDFaddEdit. A file that cannot be created is reported and the page stays.
  void NewEventClick();
  // "Add": a non-empty entry becomes a new unticked additional field and the entry field is emptied. A
  // name holding ";" or a line break stays in the field, marked refused. The field keeps the focus.
  void CDFaddAddClick();
  // "Delete": removes the selected additional field, if one is selected.
  void CDFaddDelClick();
  // "Apply": with at least one additional field, appends the two field lines to the file in one write and
  // shows the event menu. When the file cannot be written it says so and asks for another file, which
  // then gets the header and both lines; a cancel leaves everything as it was.
  void CDFapplyClick();
  // The window's preview of every key: Enter in CDFaddEdit adds its text. The key goes on to the
  // control in every case.
  void FormKeyPress(const QKeyEvent& key, const QWidget* activeControl);

 private:
  QWidget& window_;
  Controls controls_;
  std::function<void()> showFormatPage_;
  std::function<void()> showEventMenu_;
};
