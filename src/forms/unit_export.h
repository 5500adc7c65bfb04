#pragma once
// "Copy to clipboard" and "Save to file": the result grid's rows as tab-separated lines, to the
// clipboard or to a text file that then opens in the desktop's text editor.

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <functional>

class QObject;
class QPlainTextEdit;
class QWidget;
class SaveDialog;
class StringGrid;

struct UnitExportControls {
  const StringGrid* CUgrid;
  QPlainTextEdit* Memo2;  // the export buffer, never shown
  const QObject* CopyCUgrid;
  SaveDialog* SaveDialog2;
  QWidget* window;  // the parent of the dialog and the messages
  std::function<void(const QString&)> tell;  // says what a copy did, for a while
};

class UnitExport {
  Q_DECLARE_TR_FUNCTIONS(UnitExport)

 public:
  // SaveDialog2 proposes a name made of today's date and the clock's time of day.
  explicit UnitExport(UnitExportControls controls);
  // Says why a chosen file may not be written (the journal's own files), or nothing when it may; such a
  // file is refused as one that cannot be written.
  void setRefusedTarget(std::function<QString(const QString& path)> why) { refusedTarget_ = std::move(why); }

  // Rebuilds the export buffer from the used result rows ("Number<tab>Time"). CopyCUgrid copies it to the
  // clipboard and tells how many lines it copied; any other sender asks for a file, writes it (created or
  // replaced) and starts the text editor on it without waiting. A file that cannot be written, or an editor
  // that cannot be started or fails within 5 s (EditorStartWindowMs), is told in a message.
  void CopyCUgridClick(const QObject* Sender);

 private:
  QStringList usedRows() const;
  void saveToFile(const QByteArray& text);

  UnitExportControls controls_;
  std::function<QString(const QString&)> refusedTarget_;
};
