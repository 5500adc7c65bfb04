#pragma once
// What the unit check's test programs share: the main window on a virtual reader, the result grid's rows,
// and the messages and programs the export gives, caught.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "e2e/window_on_virtual_reader.h"
#include "os/text_editor.h"
#include "widgets/message_box.h"
#include "widgets/string_grid.h"

inline constexpr int ResultRows = 121;

struct ProgramStart {
  QString program;
  QStringList arguments;
  ProgramExit exited;
};

class UnitCheck {
 protected:
  std::unique_ptr<WindowOnVirtualReader> window;
  QStringList trace;
  QStringList messages;
  QList<ProgramStart> starts;
  bool editorStarts = true;
  qint64 clockMs = 0;
  QTemporaryDir dir;

  TForm1& form() { return *window->form; }

  void open(VirtualReader::Kind kind) {
    ReaderPortOptions options;
    options.reader = virtualReaderKind(kind);
    options.trace = [this](const QString& line) { trace << line; };
    window = std::make_unique<WindowOnVirtualReader>(options);
    window->showHardwareSetup();
  }

  // Cell 04 and the log cells from 05 on.
  void putLog(const QStringList& cells) {
    for (int i = 0; i < cells.size(); ++i) window->putCell(0x04 + i, cells[i]);
  }

  // The used result rows as "Number|Time"; every row after them must be empty.
  QStringList listedRows() {
    QStringList rows;
    for (int row = 1; row <= ResultRows; ++row) {
      const QString number = form().CUgrid->cell(0, row);
      const QString time = form().CUgrid->cell(1, row);
      if (number.isEmpty() && time.isEmpty()) continue;
      if (rows.size() != row - 1) return {"gap before row " + QString::number(row)};
      rows << number + "|" + time;
    }
    return rows;
  }

  // What an earlier check left in every row.
  void fillGridWithOldRows() {
    for (int row = 1; row <= ResultRows; ++row) {
      form().CUgrid->setCell(0, row, "old");
      form().CUgrid->setCell(1, row, "00:00:00");
    }
  }

  void setRows(const QStringList& rows) {
    for (int i = 0; i < rows.size(); ++i) {
      form().CUgrid->setCell(0, i + 1, rows[i].section('|', 0, 0));
      form().CUgrid->setCell(1, i + 1, rows[i].section('|', 1, 1));
    }
  }

  static QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
  }

  // "Save to file" with `rows` in the grid, the dialog answered with `answer` in the temporary folder
  // (empty: cancelled) and the editor starting or not: the file holds `saved` ("(no file)": none), the
  // editor was asked for it or not, and the message says `message` besides the path (empty: none).
  void saveThroughTheWindow(const QStringList& rows, const QString& answer, bool editorStarts,
                            const QByteArray& saved, bool editorAsked, const QString& message) {
    open(VirtualReader::Kind::Ftdi);
    this->editorStarts = editorStarts;
    setRows(rows);
    const QString path = answer.isEmpty() ? dir.filePath("list.txt") : dir.filePath(answer);
    QFile::remove(path);
    form().SaveDialog2.setNextAnswer(answer.isEmpty() ? QString() : path);
    QTest::mouseClick(form().SaveCUgrid, Qt::LeftButton);

    QCOMPARE(contents(path), saved);
    QCOMPARE(starts.size(), editorAsked ? 1 : 0);
    if (editorAsked) {
      QCOMPARE(starts[0].program, textEditorProgram());
      QCOMPARE(starts[0].arguments, QStringList{QDir::toNativeSeparators(path)});
    }
    if (message.isEmpty()) {
      QCOMPARE(messages, QStringList{});
    } else {
      QCOMPARE(messages.size(), 1);
      QVERIFY2(messages[0].contains(QDir::toNativeSeparators(path)) && messages[0].contains(message),
               qPrintable(messages[0]));
    }
    QCOMPARE(window->responder().exchangeCount(), 0);
  }

  // Each test function's init and cleanup: messages and started programs caught, the editor's clock
  // injected.
  void setUp() {
    trace.clear();
    messages.clear();
    starts.clear();
    editorStarts = true;
    clockMs = 1000;
    setMessageSinkForTests([this](const QString& text) { messages << text; });
    setProgramStarterForTests(
        [this](const QString& program, const QStringList& arguments, ProgramExit exited) {
          starts << ProgramStart{program, arguments, std::move(exited)};
          return editorStarts;
        });
    setEditorClockForTests([this] { return clockMs; });
  }
  void tearDown() {
    window.reset();
    setMessageSinkForTests({});
    setProgramStarterForTests({});
    setEditorClockForTests({});
  }
};
