#include "os/text_editor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>

#include "os/test_hook.h"

namespace {
using Starter = TestHook<struct ProgramStarterTag, bool(const QString&, const QStringList&, ProgramExit)>;
using EditorClock = TestHook<struct EditorClockTag, qint64()>;

qint64 now() {
  return EditorClock::callOr([] {
    static QElapsedTimer monotonic;
    if (!monotonic.isValid()) monotonic.start();
    return monotonic.elapsed();
  });
}

// The editor's process, watched for its exit but never ended by us.
//
// A QProcess that is destroyed while its program runs kills the program and waits for it (Qt 6.4 has no
// call that detaches a started QProcess), and QProcess::startDetached gives the program away to the
// system at once, so its exit status can never be learnt. This one is a QProcess whose destructor first
// marks it as not running (setProcessState is QProcess's protected call for that): ~QProcess then kills
// nothing and only closes its own handles, and the program runs on. While we run, Qt reaps the program
// when it ends (no zombie, and the object deletes itself); once we have ended, the system does.
class EditorProcess : public QProcess {
 public:
  using QProcess::QProcess;
  ~EditorProcess() override {
    disconnect();
    if (state() != QProcess::NotRunning) setProcessState(QProcess::NotRunning);
  }
};

bool startWatched(const QString& program, const QStringList& arguments, ProgramExit exited) {
  // Destroyed with the application at the latest, which releases the program still running.
  auto* process = new EditorProcess(QCoreApplication::instance());
  process->setProgram(program);
  process->setArguments(arguments);
  // No pipe ties the editor to us: it reads nothing and writes where we write, so our end never cuts it
  // off in the middle of a write.
  process->setStandardInputFile(QProcess::nullDevice());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  QObject::connect(process, &QProcess::finished, process,
                   [process, exited](int exitCode, QProcess::ExitStatus status) {
                     process->deleteLater();
                     exited(status == QProcess::NormalExit && exitCode == 0);
                   });
  process->start();
  // Waits only for the program's exec (or its failure), not for the program.
  if (process->waitForStarted()) return true;
  delete process;
  return false;
}
}  // namespace

bool openInTextEditor(const QString& path, const QObject* context, std::function<void()> failedSoon) {
  const qint64 startedAt = now();
  ProgramExit exited = [startedAt, alive = QPointer<const QObject>(context),
                        failedSoon = std::move(failedSoon)](bool succeeded) {
    if (succeeded || !alive || now() - startedAt >= EditorStartWindowMs) return;
    failedSoon();
  };
  return Starter::callOr(startWatched, textEditorProgram(), textEditorArguments(path), std::move(exited));
}

void setProgramStarterForTests(ProgramStarter starter) {
  Starter::set(std::move(starter));
}

void setEditorClockForTests(std::function<qint64()> clock) {
  EditorClock::set(std::move(clock));
}
