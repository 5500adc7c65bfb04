// The text editor started for real: a stand-in editor program of the platform's name, found first on
// PATH, shows how the start, the watch of its end and our own end treat the program.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>

#include "os/text_editor.h"
// Included together here so that a name both headers declare stops the build.
#include "os/program_options.h"

namespace {
// Run as a child of the test: starts the editor on argv[2] and ends at once, as Exit ends the program.
constexpr char OpenAndQuit[] = "--open-and-quit";

// The stand-in editor's process id, which it writes next to the file it is given.
qint64 editorPid(const QString& file) {
  QFile pidFile(file + ".pid");
  if (!pidFile.open(QIODevice::ReadOnly)) return 0;
  return pidFile.readAll().trimmed().toLongLong();
}

bool running(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  // The state follows the command name in brackets; Z is a zombie.
  const QByteArray text = stat.readAll();
  return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
}

bool gone(qint64 pid) {
  return !QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}
}  // namespace

class TestTextEditor : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  QByteArray originalPath = qgetenv("PATH");

  // The stand-in editor: writes its process id next to the file, then runs `body`.
  void putEditor(const QByteArray& body) {
    QFile script(dir.filePath(textEditorProgram()));
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write("#!/bin/sh\necho $$ > \"$1.pid\"\n" + body + "\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir.isValid());
    qputenv("PATH", QFile::encodeName(dir.path()) + ":" + originalPath);
  }
  void cleanupTestCase() { qputenv("PATH", originalPath); }

  void failedExitIsTold_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("exit code 3") << QByteArray("exit 3");
    QTest::newRow("crash") << QByteArray("kill -SEGV $$");
  }
  void failedExitIsTold() {
    QFETCH(QByteArray, body);
    putEditor(body);
    QObject context;
    bool told = false;
    QVERIFY(openInTextEditor(dir.filePath("failing.txt"), &context, [&told] { told = true; }));
    QTRY_VERIFY(told);
  }

  // The start returns while the editor runs; when the editor ends meanwhile, it is reaped: no zombie.
  void startDoesNotWaitForTheEditor() {
    putEditor("exec sleep 30");
    const QString file = dir.filePath("running.txt");
    QObject context;
    bool told = false;
    QVERIFY(openInTextEditor(file, &context, [&told] { told = true; }));
    QTRY_VERIFY(editorPid(file) > 0);
    const qint64 pid = editorPid(file);
    QVERIFY(running(pid));
    QVERIFY(!told);
    ::kill(pid_t(pid), SIGTERM);
    QTRY_VERIFY(told);
    QTRY_VERIFY(gone(pid));
  }

  void programMissing() {
    QFile::remove(dir.filePath(textEditorProgram()));
    qputenv("PATH", QFile::encodeName(dir.path()));
    bool told = false;
    QObject context;
    const bool started = openInTextEditor(dir.filePath("x.txt"), &context, [&told] { told = true; });
    qputenv("PATH", QFile::encodeName(dir.path()) + ":" + originalPath);
    QVERIFY(!started);
    QVERIFY(!told);
  }

  // Our end leaves the editor running.
  void editorOutlivesUs() {
    putEditor("exec sleep 30");
    const QString file = dir.filePath("outlives.txt");
    QProcess us;
    us.setProcessChannelMode(QProcess::ForwardedChannels);
    us.start(QCoreApplication::applicationFilePath(), {OpenAndQuit, file});
    QVERIFY(us.waitForFinished());
    QCOMPARE(us.exitStatus(), QProcess::NormalExit);
    QCOMPARE(us.exitCode(), 0);
    const qint64 pid = editorPid(file);
    QVERIFY(pid > 0);
    QVERIFY2(running(pid), "the editor was ended with us");
    ::kill(pid_t(pid), SIGTERM);
  }
};

int main(int argc, char** argv) {
  if (argc == 3 && QByteArray(argv[1]) == OpenAndQuit) {
    QCoreApplication app(argc, argv);
    const QString file = QString::fromLocal8Bit(argv[2]);
    if (!openInTextEditor(file, &app, [] {})) return 1;
    // Ends once the editor runs, not before.
    for (int tries = 0; tries < 1000 && editorPid(file) == 0; ++tries) QThread::msleep(10);
    return 0;
  }
  QCoreApplication app(argc, argv);
  TestTextEditor test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_text_editor.moc"
