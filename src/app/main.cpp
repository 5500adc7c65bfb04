// zyq-rumbel: the touch-screen utility. Without arguments it runs on the real USB readers; with
// --virtual-reader on the virtual one (training and tests). The command line is read before the
// window's application object is made, so that --help, --version and usage errors need no display.

#include <QCoreApplication>
#include <QTextStream>

#include "app/application.h"
#include "app/command_line.h"
#include "app/display_scale.h"
#include "app/run_main_window.h"
#include "os/computer_beep.h"
#include "os/console.h"
#include "widgets/design_fonts.h"
#include "os/language.h"
#include "os/program_options.h"
#include "reader/reader_link.h"
#include "reader/reader_trace.h"

namespace {
int fail(const QString& message) {
  QTextStream(stderr) << "zyq-rumbel: " << message << Qt::endl;
  return ExitFailure;
}
}  // namespace

int main(int argc, char** argv) {
  attachStarterConsole();
  const QStringList arguments = argumentList(argc, argv);
  Translations translations(chosenLanguage(arguments));
  MainOptions options;
  {
    // A display-free application object for the command line, so that --help and usage errors are
    // translated; the window's own comes after it.
    QCoreApplication commandLine(argc, argv);
    translations.install();
    if (const std::optional<int> exit = parseMainOptions(arguments, &options)) return *exit;
  }
  useScreenPixels();
  Application app(argc, argv);
  translations.install();
  // The trace file is opened last, once the card image has been read and found savable, so that a
  // mistake in the options never empties a file.
  TraceFile traceFile(options.traceFile);
  if (!options.traceFile.isEmpty()) options.ports.trace = traceFile.sink();
  try {
    addDesignFonts();
    QString error;
    const std::unique_ptr<ReaderPorts> ports = ReaderPorts::create(options.ports, &error);
    if (!ports) return fail(error);
    VirtualReader* virtualReader = ports->virtualReader();
    if (virtualReader && (!virtualReader->card().imageSavable(&error) ||
                          !virtualReader->competitorCard().imageSavable(&error)))
      return fail(error);
    if (!options.traceFile.isEmpty() && !traceFile.open(&error))
      return fail(QCoreApplication::translate("Main", "cannot write the trace file %1: %2")
                      .arg(options.traceFile, error));
    ReaderLink reader(ports->transports(), [] { playComputerBeep([] { QApplication::beep(); }); });
    reader.setClaim(ports->cardClaim());
    releaseConsole();
    return runMainWindow(app, reader, *ports, options, options.traceFile.isEmpty() ? nullptr : &traceFile);
  } catch (...) {
    // Shown, and told to whatever started the program (a script, the kiosk unit).
    showException(std::current_exception());
  }
  return ExitFailure;
}
