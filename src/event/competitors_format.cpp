#include "event/competitors_format.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "event/event_file.h"
#include "widgets/check_list_box.h"
#include "widgets/message_box.h"
#include "widgets/one_line_paste.h"
#include "widgets/refused_mark.h"
#include "widgets/save_dialog.h"

namespace {
QString cannotWrite(const QString& fileName, const QString& reason) {
  return CompetitorsFormat::tr("The event file \"%1\" cannot be written: %2.").arg(fileName, reason);
}

QList<DataField> fieldsOf(const CheckListBox& list) {
  QList<DataField> fields;
  for (int i = 0; i < list.count(); ++i) fields.append({list.itemText(i), list.isChecked(i)});
  return fields;
}
}  // namespace

CompetitorsFormat::CompetitorsFormat(QWidget& window, Controls controls, std::function<void()> showFormatPage,
                                     std::function<void()> showEventMenu)
    : window_(window),
      controls_(controls),
      showFormatPage_(std::move(showFormatPage)),
      showEventMenu_(std::move(showEventMenu)) {
  pasteAsOneLine(&controls_.CDFaddEdit);
  controls_.SaveDialog1.setProposedName([] { return proposedEventFileName(QDate::currentDate()); });
}

void CompetitorsFormat::NewEventClick() {
  if (!controls_.SaveDialog1.execute(&window_)) return;
  QString error;
  const QString fileName = controls_.SaveDialog1.fileName();
  if (!writeEventFile(fileName, FileWrite::Create, eventFileHeader(), &error)) {
    showMessage(&window_, cannotWrite(fileName, error));
    return;
  }
  showFormatPage_();
  // The first key typed on the page's keyboard goes into the name of a new field.
  controls_.CDFaddEdit.setFocus();
}

void CompetitorsFormat::CDFaddAddClick() {
  QLineEdit& edit = controls_.CDFaddEdit;
  edit.setFocus();
  const QString name = edit.text();
  if (name.isEmpty()) return;
  if (!fitsFieldsLine(name)) {
    // Kept in the field, to be mended there.
    markRefused(&edit);
    return;
  }
  controls_.CDFadditional.appendItem(name);
  edit.clear();
}

void CompetitorsFormat::CDFaddDelClick() {
  const int selected = controls_.CDFadditional.selectedIndex();
  if (selected >= 0) controls_.CDFadditional.deleteItem(selected);
}

void CompetitorsFormat::CDFapplyClick() {
  if (controls_.CDFadditional.count() == 0) return;
  const QByteArray lines =
      dataFormatLines(fieldsOf(controls_.CDFstandart), fieldsOf(controls_.CDFadditional));
  SaveDialog& dialog = controls_.SaveDialog1;
  QString fileName = dialog.fileName();
  QString error;
  bool written = writeEventFile(fileName, FileWrite::Append, lines, &error);
  // Without another file the format typed so far could only be lost: the page has no way back.
  while (!written) {
    showMessage(&window_, cannotWrite(fileName, error) + tr("\nChoose another file for the event."));
    if (!dialog.execute(&window_)) return;
    fileName = dialog.fileName();
    written = writeEventFile(fileName, FileWrite::Create, eventFileHeader() + lines, &error);
  }
  showEventMenu_();
}

void CompetitorsFormat::FormKeyPress(const QKeyEvent& key, const QWidget* activeControl) {
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  if (enter && activeControl == &controls_.CDFaddEdit) CDFaddAddClick();
}
