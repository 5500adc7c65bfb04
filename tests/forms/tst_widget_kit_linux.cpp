// The save dialog's proposal on Linux, where the documents folder follows HOME and XDG_CONFIG_HOME. The
// rest of the widget kit is in tst_widget_kit.cpp.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "widgets/save_dialog.h"

class TestWidgetKitLinux : public QObject {
  Q_OBJECT

 private slots:
  // The dialog opens in the documents folder (the home folder while there is none), and once a file
  // was chosen in it, in that file's folder; with the name its owner makes each time it opens.
  void saveDialogProposal() {
    QTemporaryDir home;
    const QByteArray ownHome = qgetenv("HOME");
    const QByteArray ownConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    SaveDialog dialog({"*.txt", "Text files|*.txt", false});
    int opened = 0;
    dialog.setProposedName([&opened] { return QString("list-%1.txt").arg(++opened); });

    const QString noDocuments = dialog.proposedFileName();
    QVERIFY(QDir(home.path()).mkdir("Documents"));
    const QString documents = dialog.proposedFileName();
    dialog.setNextAnswer(home.filePath("stick/mine"));
    QVERIFY(dialog.execute(nullptr));
    const QString lastFolder = dialog.proposedFileName();
    qputenv("HOME", ownHome);
    ownConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", ownConfig);

    QCOMPARE(noDocuments, home.filePath("list-1.txt"));
    QCOMPARE(documents, home.filePath("Documents/list-2.txt"));
    QCOMPARE(dialog.fileName(), home.filePath("stick/mine.txt"));
    QCOMPARE(lastFolder, home.filePath("stick/list-3.txt"));
  }
};

QTEST_MAIN(TestWidgetKitLinux)
#include "tst_widget_kit_linux.moc"
