// Both programs as a user starts them, without a display: --help lists every option, --version gives
// the project version, and a usage error prints the usage and exits 2.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// Starts the two built programs as child processes and judges them by exit code, stdout and stderr
// alone, linking none of their code. Three table-driven tests share one path: a _data slot fills
// the table, the slot of the same name fetches one row, calls run(), and compares the Run it gets
// back. The slots share no state, and cardImageMistakes makes a fresh folder for each row. The
// exit code is checked before the texts, so a program that hung or crashed is reported as such and
// not as missing output.
class TestProgramConventions : public QObject {
  Q_OBJECT

  struct Run {
    // The program's own exit code, or a negative mark from run(): -1 when it did not finish, -2
    // when it crashed. No row expects a negative code, so both marks fail the row.
    int exitCode;
    QString out;
    QString err;
  };

  // The program with no display at all: no X server, no Wayland, no platform chosen; or, for what comes
  // after the application object, on the offscreen platform.
  // variables: "NAME=value" entries added to the environment.
  static Run run(const QString& program, const QStringList& arguments, bool offscreen = false,
                 const QStringList& variables = {}) {
    // Local to the call, so returning on the timeout destroys it, and QProcess then kills a child
    // that is still running. No program outlives its row.
    QProcess process;
    // The order matters: the inherited environment first, then the display variables taken out,
    // then the platform, then the row's own variables, which therefore win over all before them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    if (offscreen) environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The split is at the first '=' and the rest is kept whole, so a value may itself contain '='.
    // "LANG=ru_RU.UTF-8" gives the name LANG and the value ru_RU.UTF-8.
    for (const QString& variable : variables)
      environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A program that reads its standard input meets the end of it at once and does not wait for
    // the time limit.
    process.closeWriteChannel();
    // Also false when the program could not be started at all, for example after a wrong path, so
    // "did not finish" covers that case too. The limit is one minute.
    if (!process.waitForFinished(60000)) return {-1, {}, "did not finish"};
    // Must come before exitCode() is used, which means nothing after a crash.
    if (process.exitStatus() != QProcess::NormalExit) return {-2, {}, "crashed"};
    // Decoded as UTF-8 whatever language the row sets, which the Russian texts in language_data
    // depend on.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
  }

 private slots:
  // A usage error is written as exit 2, an empty out list and the messages in err. The empty out
  // list makes conventions() demand an empty stdout, so the usage text has to go to stderr there,
  // while --help puts it on stdout with exit 0.
  void conventions_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("out");  // each must appear on stdout; stdout empty when none
    QTest::addColumn<QStringList>("err");  // each must appear on stderr
    // The paths of both programs and the project version are macros set by the build, not by this
    // source. Each has to expand to a string literal.
    const QString main = QStringLiteral(MAIN_PROGRAM);
    const QString tool = QStringLiteral(CARD_TOOL);
    // Each text includes the placeholder of the option's value, so "--card FILE" fails if the help
    // shows the option without it. The test looks for what is listed and does not notice an option
    // missing from the list: a new one has to be added by hand.
    const QStringList mainOptions{"--help",          "--version",    "--virtual-reader KIND", "--card FILE",
                                  "--no-card",       "--trace FILE", "--serial-port PORT",    "--fault FAULT",
                                  "--show-new-event"};
    // Besides options this holds the commands and two sentences of the help. The last one states
    // the padding rule by example: the value 5 is filled with zeros behind it, giving 50000000.
    const QStringList toolOptions{
        "--help",    "--version", "--reader KIND",           "--card FILE",
        "--no-card", "--trace",   "--serial-port PORT",      "--fault FAULT",
        "--force",   "read CELL", "write CELL VALUE",        "dump",
        "beep",      "doctor",    "CELL runs from 00 to 7F", "write 04 5 writes 50000000"};
    const QString version = QStringLiteral(PROJECT_VERSION);
    QTest::newRow("zyq-rumbel --help") << main << QStringList{"--help"} << 0 << mainOptions << QStringList{};
    QTest::newRow("zyq-rumbel -h") << main << QStringList{"-h"} << 0 << QStringList{"usage: zyq-rumbel"}
                                   << QStringList{};
    // The line break belongs to the expected text: with it, a longer version that merely begins
    // with the project version does not match.
    QTest::newRow("zyq-rumbel --version") << main << QStringList{"--version"} << 0
                                          << QStringList{"zyq-rumbel " + version + "\n"} << QStringList{};
    // The second text begins with the program's name and carries the parser's own wording, which
    // names the option without its dashes.
    QTest::newRow("zyq-rumbel unknown option")
        << main << QStringList{"--no-such-option"} << 2 << QStringList{}
        << QStringList{"usage: zyq-rumbel", "zyq-rumbel: Unknown option 'no-such-option'."};
    // The fault is well formed but its position is refused: a whole reply is 9 bytes, and the row
    // pins 9 itself as already out of range.
    QTest::newRow("zyq-rumbel fault that cannot take effect")
        << main << QStringList{"--virtual-reader", "hid", "--fault", "cut@1:9"} << 2 << QStringList{}
        << QStringList{"zyq-rumbel: bad --fault \"cut@1:9\": a reply frame has at most 9 bytes"};
    // Only the usage line is asked for, so the wording of the complaint about the missing value is
    // left open.
    QTest::newRow("zyq-rumbel missing value")
        << main << QStringList{"--virtual-reader"} << 2 << QStringList{} << QStringList{"usage: zyq-rumbel"};
    // --card without a virtual reader is a bad combination, but help is answered before
    // combinations are judged, so the exit code is 0 and not 2.
    QTest::newRow("zyq-rumbel --help wins over a bad combination")
        << main << QStringList{"--card", "c.txt", "--help"} << 0 << QStringList{"--card FILE"}
        << QStringList{};
    QTest::newRow("card tool --help") << tool << QStringList{"--help"} << 0 << toolOptions << QStringList{};
    QTest::newRow("card tool --version") << tool << QStringList{"--version"} << 0
                                         << QStringList{"zyq-rumbel-card " + version + "\n"} << QStringList{};
    QTest::newRow("card tool unknown option")
        << tool << QStringList{"--fast", "dump"} << 2 << QStringList{}
        << QStringList{"usage: zyq-rumbel-card", "zyq-rumbel-card: Unknown option 'fast'."};
    QTest::newRow("card tool unknown command")
        << tool << QStringList{"--reader", "virtual-hid", "erase"} << 2 << QStringList{}
        << QStringList{"usage: zyq-rumbel-card", "zyq-rumbel-card: expected one command"};
    // The options both programs share are checked alike in both.
    QTest::newRow("zyq-rumbel card without a name")
        << main << QStringList{"--virtual-reader", "hid", "--card", ""} << 2 << QStringList{}
        << QStringList{"zyq-rumbel: --card needs a file name"};
    QTest::newRow("card tool card without a name")
        << tool << QStringList{"--reader", "virtual-hid", "--card", "", "dump"} << 2 << QStringList{}
        << QStringList{"zyq-rumbel-card: --card needs a file name"};
    // An option's name in the value's place is not taken as a file called "--no-card". Otherwise a
    // forgotten file name would swallow the next option without a word.
    QTest::newRow("zyq-rumbel card named by an option")
        << main << QStringList{"--virtual-reader", "hid", "--card", "--no-card"} << 2 << QStringList{}
        << QStringList{"zyq-rumbel: --card needs a value, not the option --no-card"};
    QTest::newRow("card tool card named by an option")
        << tool << QStringList{"--reader", "virtual-hid", "--card", "--no-card", "dump"} << 2 << QStringList{}
        << QStringList{"zyq-rumbel-card: --card needs a value, not the option --no-card"};
    QTest::newRow("zyq-rumbel option given twice")
        << main << QStringList{"--virtual-reader", "hid", "--virtual-reader", "ftdi"} << 2 << QStringList{}
        << QStringList{"zyq-rumbel: --virtual-reader is given more than once"};
    // Here --trace is a plain switch, while the main program's --trace takes a file. Repeating it
    // is refused even though the second one would change nothing.
    QTest::newRow("card tool option given twice")
        << tool << QStringList{"--reader", "virtual-hid", "--trace", "--trace", "dump"} << 2 << QStringList{}
        << QStringList{"zyq-rumbel-card: --trace is given more than once"};
    // The fault would be well formed without the line break at its end. Only the start of the
    // message is compared, not how the line break is shown.
    QTest::newRow("card tool fault with a line break")
        << tool << QStringList{"--reader", "virtual-hid", "--fault", "drop@1\n", "dump"} << 2 << QStringList{}
        << QStringList{"zyq-rumbel-card: bad --fault"};
    QTest::newRow("card tool reader without a name")
        << tool << QStringList{"--reader", "", "dump"} << 2 << QStringList{}
        << QStringList{"zyq-rumbel-card: unknown reader \"\""};
    QTest::newRow("zyq-rumbel unknown reader")
        << main << QStringList{"--reader", "usb"} << 2 << QStringList{}
        << QStringList{"zyq-rumbel: unknown reader \"usb\" (auto, hid, ftdi, virtual-hid, virtual-ftdi)"};
    // The two spellings name the same virtual reader here and are still refused: the rule is one
    // choice, not two that agree.
    QTest::newRow("zyq-rumbel reader chosen in both spellings")
        << main << QStringList{"--reader", "virtual-hid", "--virtual-reader", "hid"} << 2 << QStringList{}
        << QStringList{"zyq-rumbel: --reader and --virtual-reader both choose the reader: give one"};
    QTest::newRow("zyq-rumbel trainer on a real reader")
        << main << QStringList{"--trainer", "--reader", "ftdi"} << 2 << QStringList{}
        << QStringList{"zyq-rumbel: --trainer needs a virtual reader (virtual-hid or virtual-ftdi)"};
    QTest::newRow("card tool serial port for the HID reader only")
        << tool << QStringList{"--reader", "hid", "--serial-port", "/dev/ttyUSB1", "dump"} << 2 << QStringList{}
        << QStringList{"zyq-rumbel-card: --serial-port names the FTDI reader, and --reader hid does not look for one"};
    QTest::newRow("card tool card on a real reader")
        << tool << QStringList{"--reader", "ftdi", "--card", "c.txt", "dump"} << 2 << QStringList{}
        << QStringList{"zyq-rumbel-card: --card, --no-card and --fault need the virtual reader"};
    QTest::newRow("card tool doctor with an argument")
        << tool << QStringList{"doctor", "now"} << 2 << QStringList{}
        << QStringList{"usage: zyq-rumbel-card", "zyq-rumbel-card: doctor takes no arguments"};
  }
  // The names fetched here have to match the column names in conventions_data, and the types as
  // well. A mismatch shows when the test runs, not when it is compiled.
  void conventions() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, out);
    QFETCH(QStringList, err);
    const Run result = run(program, arguments);
    // On failure the message carries the program's stderr, or run()'s "did not finish" or
    // "crashed", and the row ends here.
    QVERIFY2(result.exitCode == exitCode,
             qPrintable(QString("exit %1: %2").arg(result.exitCode).arg(result.err)));
    // An empty out list is a demand and not a missing one: nothing at all may be on stdout. An
    // empty err list, in contrast, checks nothing.
    if (out.isEmpty()) QCOMPARE(result.out, QString());
    for (const QString& text : out)
      QVERIFY2(result.out.contains(text), qPrintable(text + " in:\n" + result.out));
    for (const QString& text : err)
      QVERIFY2(result.err.contains(text), qPrintable(text + " in:\n" + result.err));
  }

  // The language: LC_ALL, then LC_MESSAGES, then LANG (an empty one is passed over), ru* Russian and
  // anything else English; --language overrides them. --help and usage errors come before the window's
  // application object and are translated too, Qt's own parser messages included.
  void language_data() {
    // One output column is enough because language() searches stdout and stderr joined: help
    // arrives on the first, usage errors on the second. A row therefore does not say which stream
    // carries its text.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");  // stdout and stderr together
    const QString main = QStringLiteral(MAIN_PROGRAM);
    const QString tool = QStringLiteral(CARD_TOOL);
    const QStringList help{"--help"};
    QTest::newRow("LANG ru") << main << QStringList{"LANG=ru_RU.UTF-8"} << help << 0
                             << "вызов: zyq-rumbel [--serial-port PORT]";
    QTest::newRow("LANG en") << main << QStringList{"LANG=en_GB.UTF-8"} << help << 0
                             << "usage: zyq-rumbel [--serial-port PORT]";
    // The heading is matched with its line breaks, so it has to stand on a line of its own.
    QTest::newRow("LANG de has no translation") << main << QStringList{"LANG=de_DE.UTF-8"} << help << 0
                                                << "\nOptions:\n";
    // LC_ALL is set to C, which is not empty, so it decides for English and the Russian LANG is
    // never consulted.
    QTest::newRow("LC_ALL before LANG") << main << QStringList{"LC_ALL=C", "LANG=ru_RU.UTF-8"} << help << 0
                                        << "\nOptions:\n";
    // LC_ALL is present but empty and is skipped, LC_MESSAGES then decides for Russian, and the
    // English LANG loses.
    QTest::newRow("LC_MESSAGES before LANG")
        << main << QStringList{"LC_ALL=", "LC_MESSAGES=ru_RU.UTF-8", "LANG=en_US.UTF-8"} << help << 0
        << "\nПараметры:\n";
    QTest::newRow("--language en over LANG ru")
        << main << QStringList{"LANG=ru_RU.UTF-8"} << QStringList{"--language", "en", "--help"} << 0
        << "Show this help and exit.";
    // The same override with the value joined by '=', where the row before passes it as a separate
    // argument. Both forms have to be understood early enough to translate the help.
    QTest::newRow("--language=ru over LANG en")
        << main << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--language=ru", "--help"} << 0
        << "Показать эту справку и выйти.";
    // No variable is set, so the language comes from the option alone. It has to take effect
    // although the same command line then fails to parse.
    QTest::newRow("Qt's usage error in Russian")
        << tool << QStringList{} << QStringList{"--language", "ru", "--fast", "dump"} << 2
        << "zyq-rumbel-card: Неизвестный параметр «fast».";
    QTest::newRow("our usage error in Russian")
        << main << QStringList{"LANG=ru_RU.UTF-8"} << QStringList{"--competitor-card", "c.txt"} << 2
        << "zyq-rumbel: --competitor-card требует --trainer";
    QTest::newRow("card tool help in Russian") << tool << QStringList{"LANG=ru_RU.UTF-8"} << help << 0
                                               << "Читает и записывает ячейки чипов.";
    QTest::newRow("unknown language") << main << QStringList{} << QStringList{"--language", "de"} << 2
                                      << "zyq-rumbel: unknown language \"de\" (en or ru)";
  }
  void language() {
    QFETCH(QString, program);
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    const Run result = run(program, arguments, false, variables);
    QVERIFY2(result.exitCode == exitCode, qPrintable(QString("exit %1: %2").arg(result.exitCode).arg(result.err)));
    // Stdout is placed before stderr, and the text may be found in either.
    QVERIFY2((result.out + result.err).contains(output), qPrintable(output + " in:\n" + result.out + result.err));
  }

  // A mistake in the options never costs the card image: the trace is refused when it is the card file,
  // however it is named; a card image that cannot be read or saved is named with the reason before any
  // window opens or any cell is sent. Reading needs no savable image.
  void cardImageMistakes_data() {
    // Exit 2 marks a mistake visible in the arguments, exit 1 a file that fails when it is used.
    // The capital words in the arguments are placeholders that cardImageMistakes() replaces with
    // paths in its temporary folder.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>(
        "arguments");  // CARD: the card image; GONE: one in a folder that is not there
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    const QString main = QStringLiteral(MAIN_PROGRAM);
    const QString tool = QStringLiteral(CARD_TOOL);
    const QStringList onHid{"--virtual-reader", "hid"};
    QTest::newRow("trace is the card")
        << main << onHid + QStringList{"--card", "CARD", "--trace", "CARD"} << 2 << "is the card image";
    // The link has another name than the card, so comparing path texts would miss it.
    QTest::newRow("trace is a link to the card")
        << main << onHid + QStringList{"--card", "CARD", "--trace", "LINK"} << 2 << "is the card image";
    QTest::newRow("trace is the card by way of ..")
        << main << onHid + QStringList{"--card", "CARD", "--trace", "DIR/sub/../card.txt"} << 2
        << "is the card image";
    // The test creates no such journal file, so the refusal cannot depend on finding one on disk.
    // The detour through sub also means the path has to be resolved before it is compared with the
    // journal's folder.
    QTest::newRow("trace is a day's file of the journal")
        << main << onHid + QStringList{"--journal", "DIR", "--trace", "DIR/sub/../journal-2026-12-16.csv"}
        << 2 << "is a day's file of the journal";
    QTest::newRow("trace without a name")
        << main << onHid + QStringList{"--trace", ""} << 2 << "--trace needs a file name";
    // LONG becomes a name of 300 characters, above the 255 bytes Linux file systems commonly
    // allow, so opening it fails with the quoted reason.
    QTest::newRow("card name too long")
        << main << onHid + QStringList{"--card", "LONG"} << 1 << "cannot be read: File name too long";
    // The image does not exist yet, which is no reading error. What fails is the saving, because
    // its folder is absent.
    QTest::newRow("card that cannot be saved")
        << main << onHid + QStringList{"--card", "GONE"} << 1 << "cannot be saved: ";
    QTest::newRow("card tool writes no unsavable card")
        << tool << QStringList{"--reader", "virtual-hid", "--card", "GONE", "write", "04", "5"} << 1
        << "cannot be saved: ";
    QTest::newRow("card tool reads an unsavable card")
        << tool << QStringList{"--reader", "virtual-hid", "--card", "GONE", "read", "04"} << 0 << "";
    // CARD/card.txt becomes a path that goes through card.txt as if it were a folder. That is a
    // different error from a missing file, and it does stop the reading.
    QTest::newRow("card tool, a file where a folder should be")
        << tool << QStringList{"--reader", "virtual-ftdi", "--card", "CARD/card.txt", "dump"} << 1
        << "cannot be read: Not a directory";
  }
  void cardImageMistakes() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const QString card = dir.filePath("card.txt");
    // 128 lines of 9 bytes, 1152 bytes in all: as many lines as there are cells from 00 to 7F. The
    // same bytes are compared again at the end.
    const QByteArray image = QByteArray("0102030A\n").repeated(128);
    QFile file(card);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(image) == image.size());
    // Closing writes out what is still buffered, so the program started below sees the whole
    // image. The object is opened again later for the comparison.
    file.close();
    QVERIFY(QFile::link(card, dir.filePath("link.txt")));
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    // The match is case-sensitive, so the option --card stays as it is while CARD is replaced.
    // "DIR/sub/../card.txt" becomes the temporary folder followed by /sub/../card.txt.
    for (QString& argument : arguments) {
      argument.replace("CARD", card).replace("LINK", dir.filePath("link.txt")).replace("DIR", dir.path());
      argument.replace("GONE", dir.filePath("gone/card.txt"))
          .replace("LONG", dir.filePath(QString(300, 'c')));
    }
    // Offscreen, because some rows get past the options in the main program, which then needs a
    // platform for its application object.
    const Run result = run(program, arguments, true);
    QVERIFY2(result.exitCode == exitCode,
             qPrintable(QString("exit %1: %2").arg(result.exitCode).arg(result.err)));
    QVERIFY2(result.err.contains(err), qPrintable(result.err));
    // Left out for rows with an empty argument, which have no path to name. Otherwise the
    // temporary folder has to appear in stderr.
    if (exitCode != 0 && !arguments.contains(QString()))  // the file is named
      QVERIFY2(result.err.contains(dir.path()), qPrintable(result.err));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Holds for each row, including those that succeed: neither a refused trace nor a failed save
    // may have touched the image.
    QCOMPARE(file.readAll(), image);
    // The missing folder must not be created on the way, neither by the refused runs nor by the
    // read that succeeds.
    QVERIFY(!QFile::exists(dir.filePath("gone")));
  }
};

// The test itself runs on a core application without a GUI, so it needs no display either.
QTEST_GUILESS_MAIN(TestProgramConventions)
#include "tst_program_conventions.moc"
