// zyq-rumbel's command line on what Linux gives a program: the journal's folder from HOME and
// XDG_DATA_HOME, and argument bytes that are not UTF-8 (Windows gives its programs their arguments as
// UTF-16). The rest is in tst_command_line.cpp.

#include <QTest>

#include "app/command_line_parse.h"

namespace {
// The arguments as the program gets them from these bytes.
QStringList fromBytes(QByteArrayList bytes) {
  std::vector<char*> argv;
  for (QByteArray& argument : bytes) argv.push_back(argument.data());
  return argumentList(int(argv.size()), argv.data());
}
}  // namespace

class TestCommandLineLinux : public QObject {
  Q_OBJECT

 private slots:
  // Every usage error ends the program with 2, stderr ending with what was wrong. XDG_DATA_HOME is unset.
  void refused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");  // after "zyq-rumbel: "
    QTest::addColumn<QString>("home");     // HOME; null: unset
    const QString noJournalFolder =
        "the journal has no folder: HOME is not set to an absolute path; give one with --journal DIR";
    QTest::newRow("no HOME") << QStringList{} << noJournalFolder << QString();
    QTest::newRow("relative HOME") << QStringList{} << noJournalFolder << "op";
    // A name whose bytes are not UTF-8 would reach the program with them replaced, naming another file.
    QTest::newRow("trace name not UTF-8") << fromBytes({"--trace", "trace-\xff"})
                                          << "the trace file name trace-\uFFFD is not valid UTF-8"
                                          << "/home/op";
    QTest::newRow("journal name not UTF-8") << fromBytes({"--journal", "journal-\xff"})
                                            << "the journal folder name journal-\uFFFD is not valid UTF-8"
                                            << "/home/op";
  }
  void refused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(QString, home);
    refusedWith(arguments, message, home);
  }

  // Without --journal the journal goes into the data folder: XDG_DATA_HOME when it is absolute, else
  // ~/.local/share; with no absolute HOME either, only --journal gives it a folder.
  void journalFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("dataHome");  // XDG_DATA_HOME; null: unset
    QTest::addColumn<QString>("home");      // HOME; null: unset
    QTest::addColumn<QString>("folder");
    const QString unset;
    QTest::newRow("the data folder") << QStringList{} << unset << "/home/op"
                                     << "/home/op/.local/share/zyq-rumbel";
    QTest::newRow("XDG_DATA_HOME") << QStringList{} << "/srv/data"
                                   << "/home/op"
                                   << "/srv/data/zyq-rumbel";
    QTest::newRow("relative XDG_DATA_HOME is ignored") << QStringList{} << "data"
                                                       << "/home/op"
                                                       << "/home/op/.local/share/zyq-rumbel";
    QTest::newRow("empty XDG_DATA_HOME") << QStringList{} << ""
                                         << "/home/op"
                                         << "/home/op/.local/share/zyq-rumbel";
    QTest::newRow("no HOME, XDG_DATA_HOME")
        << QStringList{} << "/srv/data" << unset << "/srv/data/zyq-rumbel";
    QTest::newRow("a UTF-8 name") << fromBytes({"--journal", "journal-\xc3\xa9"}) << unset << "/home/op"
                                  << "journal-é";
  }
  void journalFolder() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, dataHome);
    QFETCH(QString, home);
    QFETCH(QString, folder);
    journalFolderIs(arguments, dataHome, home, folder);
  }
};

QTEST_GUILESS_MAIN(TestCommandLineLinux)
#include "tst_command_line_linux.moc"
