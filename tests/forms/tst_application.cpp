// An exception that escapes a handler is shown and the message loop goes on; the window run as the
// program runs it says on its title row what is wrong with the virtual reader's card image. A trace
// file cut short by a full disk is in tst_application_linux.cpp.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

#include "app/application.h"
#include "app/run_main_window.h"
#include "forms/main_window.h"
#include "forms/reader_status_line.h"
#include "widgets/panel.h"
#include "reader/reader_link.h"
#include "sim/reader_ports.h"

class TestApplication : public QObject {
  Q_OBJECT

 private slots:
  void exceptionInAHandlerIsShownAndTheLoopGoesOn_data() {
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("message");
    QTest::newRow("std::exception") << true << "cell out of range";
    QTest::newRow("other thrown value") << false << "";
  }
  void exceptionInAHandlerIsShownAndTheLoopGoesOn() {
    QFETCH(bool, standard);
    QFETCH(QString, message);
    QStringList shown;
    setExceptionDisplay([&shown](const QString& text) { shown << text; });
    bool laterHandlerRan = false;
    QTimer::singleShot(0, [standard] {
      if (standard) throw std::runtime_error("cell out of range");
      throw 42;
    });
    QTimer::singleShot(0, [&laterHandlerRan] { laterHandlerRan = true; });
    QTRY_VERIFY(laterHandlerRan);
    QCOMPARE(shown, QStringList{message});
    setExceptionDisplay({});
  }

  // The virtual reader's notice in the title row names a card image that cannot be saved, the service
  // card's or the trainer's competitor card's, from the failed save (made on the serial reader's own
  // thread) until a save succeeds; never in a message box. A press that fails for it gives it as its
  // reason on the status line.
  void noticeNamesTheCardImageThatCannotBeSaved_data() {
    QTest::addColumn<bool>("competitor");
    QTest::newRow("service card") << false;
    QTest::newRow("competitor card") << true;
  }
  void noticeNamesTheCardImageThatCannotBeSaved() {
    QFETCH(bool, competitor);
    QTemporaryDir dir;
    const QString folder = dir.filePath("stick");
    QVERIFY(QDir().mkdir(folder));
    ReaderPortOptions options;
    options.reader = virtualReaderKind(VirtualReader::Kind::Ftdi);
    const QString imagePath = folder + "/card.txt";
    (competitor ? options.card.competitorCardImagePath : options.card.cardImagePath) = imagePath;
    QString error;
    const std::unique_ptr<ReaderPorts> ports = ReaderPorts::create(options, &error);
    QVERIFY2(ports, qPrintable(error));
    VirtualReader& reader = *ports->virtualReader();
    if (competitor) reader.layOnReader(&reader.competitorCard());
    ReaderLink link(ports->hid(), ports->d2xx(), {});
    QStringList notices;
    QString reason;
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<TForm1*>(QApplication::topLevelWidgets().value(0));
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TForm1*>(window)) form = found;
      const auto* notice = form->findChild<QLabel*>("VirtualReaderNotice");
      const auto* imageError = form->findChild<QLabel*>("CardImageError");
      const auto shown = [notice, imageError] {
        return notice->text() +
               (imageError->isVisibleTo(notice->parentWidget()) ? " | " + imageError->toolTip() : "");
      };
      const auto writeCell = [form, &shown, &notices] {
        form->CellToWrite->setText("04");
        form->ValueToWrite->setText("05020000");
        form->SimpleWrite->click();
        QCoreApplication::processEvents();
        notices << shown();
      };
      notices << shown();
      QDir(folder).removeRecursively();
      writeCell();
      form->ShowPage(form->HardwareSetupPage);
      QTest::mouseClick(form->SAactON, Qt::LeftButton);
      reason = form->StatusLine->toolTip();
      QDir().mkdir(folder);
      writeCell();
      form->close();
    });
    MainOptions mainOptions;
    mainOptions.journalFolder = dir.filePath("journal");
    runMainWindow(*qApp, link, *ports, mainOptions);

    QCOMPARE(notices.size(), 3);
    QCOMPARE(notices[0], QString("VIRTUAL READER"));
    const QString failed = QString("card image %1 cannot be saved: ").arg(imagePath);
    QVERIFY2(notices[1].startsWith("VIRTUAL READER | " + failed), qPrintable(notices[1]));
    QCOMPARE(notices[2], QString("VIRTUAL READER"));
    QVERIFY2(reason.startsWith("Active Mode On: " + failed) && reason.endsWith("; stopped at cell 04"),
             qPrintable(reason));
  }
};

int main(int argc, char** argv) {
  Application app(argc, argv);
  TestApplication test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_application.moc"
