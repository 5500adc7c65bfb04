#pragma once
// What the journal window's test programs share: the main window on the virtual HID reader with its
// journal in a folder, the day's lines read back, and the files of the test day. Local time is Berlin's.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "e2e/window_on_virtual_reader.h"
#include "fakes/berlin_time.h"
#include "forms/countdown_window.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"
#include "os/language.h"
#include "os/time_of_day.h"
#include "widgets/message_box.h"

inline const QDate Day(2026, 12, 16);
inline const QByteArray Header = QByteArray(JournalHeader) + "\r\n";

inline QByteArray controlLine(int unit) {
  return "2026-12-16T10:00:04.123+01:00,yes,hid,control," + QByteArray::number(unit) +
         ",10:00:04,3,3,ok,,,\r\n";
}

inline QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

inline bool putFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class JournalWindow {
 protected:
  QTemporaryDir dir;
  std::unique_ptr<Translations> translations;
  std::unique_ptr<WindowOnVirtualReader> window;
  std::unique_ptr<JournalWriter> journal;

  TForm1& form() { return *window->form; }

  // The reader the window's presses are recorded as made on, and whose lines its journal page counts:
  // the virtual one it runs on, or a real HID reader that it stands in for.
  enum class Recorded { OnTheVirtualReader, OnARealReader };

  // The window on the virtual HID reader, its journal in `folder`.
  void open(const QString& folder, const QStringList& faults = {},
            Recorded recorded = Recorded::OnTheVirtualReader) {
    ReaderPortOptions options = WindowOnVirtualReader::on(VirtualReader::Kind::Hid);
    options.faults = *parseReaderFaults(faults, nullptr);
    window = std::make_unique<WindowOnVirtualReader>(options);
    journal = std::make_unique<JournalWriter>(folder);
    std::function<QString(OpenedReader)> readerName = [](OpenedReader) { return QStringLiteral("hid"); };
    if (recorded == Recorded::OnTheVirtualReader)
      readerName = [ports = window->ports.get()](OpenedReader opened) { return ports->recordName(opened); };
    form().setJournal(journal.get(), folder, readerName, recorded == Recorded::OnTheVirtualReader);
    form().Timer2.stop();
    form().Clock->setCaption("10:00:00");
    window->showHardwareSetup();
  }

  std::vector<JournalEntry> today(const QString& folder) {
    journal->waitForQueued();
    QCoreApplication::processEvents();
    std::vector<JournalEntry> entries;
    for (const JournalLine& line :
         readJournal(QDir(folder).filePath(journalFileName(QDate::currentDate()))).lines)
      entries.push_back(line.entry.value());
    return entries;
  }

  // Control 31, a Start whose read-back is spoilt (exchange 8: cell 04's read of the second press), a
  // Format.
  void pressThree() {
    QTest::mouseClick(form().SAcont, Qt::LeftButton);
    form().Form2->hide();
    QTest::mouseClick(form().SAstart, Qt::LeftButton);
    QTest::mouseClick(form().FormatCard, Qt::LeftButton);
  }

  // Each test program's initTestCase, cleanupTestCase and cleanup.
  void setUpProgram() {
    setTimeOfDaySource([] { return QTime(10, 0, 0); });
    // A zone with summer time, for the offset of the night the clocks go back.
    useBerlinTime();
  }
  void tearDownProgram() { setTimeOfDaySource({}); }
  void tearDown() {
    window.reset();
    journal.reset();
    translations.reset();
    setDateTimeSource({});
    setMessageSinkForTests({});
  }
};
