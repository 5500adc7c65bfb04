// An exception that escapes a handler is shown and the message loop goes on.

#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "app/application.h"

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
};

int main(int argc, char** argv) {
  Application app(argc, argv);
  TestApplication test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_application.moc"
