// The window run as the program runs it, on a disk that fills (a file size limit, which Linux has): a
// trace file cut short is named in the title row. The rest is in tst_application.cpp.

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/run_main_window.h"
#include "fakes/full_disk.h"
#include "forms/main_window.h"
#include "widgets/panel.h"
#include "reader/reader_link.h"
#include "reader/reader_trace.h"
#include "sim/reader_ports.h"

class TestApplicationLinux : public QObject {
  Q_OBJECT

 private slots:
  // A trace file cut short (the disk full) is named in the title row, on the real readers as on the
  // virtual one, and nothing more is written to it; the press itself goes on.
  void noticeNamesTheTraceFileCutShort_data() {
    QTest::addColumn<bool>("virtualReader");
    QTest::newRow("virtual reader") << true;
    QTest::newRow("real readers") << false;
  }
  void noticeNamesTheTraceFileCutShort() {
    QFETCH(bool, virtualReader);
    QTemporaryDir dir;
    const QString tracePath = dir.filePath("trace.txt");
    TraceFile trace(tracePath);
    QString error;
    QVERIFY2(trace.open(&error), qPrintable(error));
    ReaderPortOptions options;
    if (virtualReader) options.reader = virtualReaderKind(VirtualReader::Kind::Hid);
    options.trace = trace.sink();
    const std::unique_ptr<ReaderPorts> ports = ReaderPorts::create(options, &error);
    QVERIFY2(ports, qPrintable(error));
    ReaderLink link(ports->hid(), ports->d2xx(), {});
    QStringList notices;
    qint64 traceSize = -1;
    QTimer::singleShot(0, [&] {
      TForm1* form = nullptr;
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TForm1*>(window)) form = found;
      const auto* fileError = form->findChild<QLabel*>("CardImageError");
      const auto shown = [fileError] { return fileError->isHidden() ? QString() : fileError->toolTip(); };
      notices << shown();
      {
        const FullDisk full(10);
        if (virtualReader) {
          form->ShowPage(form->HardwareSetupPage);
          QTest::mouseClick(form->SAactON, Qt::LeftButton);
        } else {
          options.trace(QStringLiteral("> FD 01 04 05 FE 00"));
          options.trace(QStringLiteral("< FD 01 04 05 02 00 00 0C FE"));
        }
      }
      QCoreApplication::processEvents();
      notices << shown();
      traceSize = QFileInfo(tracePath).size();
      options.trace(QStringLiteral("> more"));
      form->close();
    });
    MainOptions mainOptions;
    mainOptions.journalFolder = dir.filePath("journal");
    runMainWindow(*qApp, link, *ports, mainOptions, &trace);

    QCOMPARE(notices.size(), 2);
    QCOMPARE(notices[0], QString());
    QVERIFY2(notices[1].startsWith("trace file " + tracePath + ": "), qPrintable(notices[1]));
    QVERIFY(traceSize <= 10);
    QCOMPARE(QFileInfo(tracePath).size(), traceSize);
  }
};

int main(int argc, char** argv) {
  Application app(argc, argv);
  TestApplicationLinux test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_application_linux.moc"
