#pragma once
// Times "Format Card" presses on the main window over the virtual reader: the real handler with its
// per-cell exchanges, message pumps and repaints, the window shown (offscreen when no display is set).

#include <QString>
#include <chrono>
#include <optional>
#include <vector>

#include "sim/reader_fault.h"
#include "sim/virtual_reader.h"

// The line time of the timed presses: over HID every report takes this long each way, over FTDI the
// reader's line is paced at this baud rate.
inline constexpr std::chrono::microseconds HidReportTime{1000};
inline constexpr int SerialBaudRate = 19200;

struct FormatTiming {
  int cells = 0;  // written and read back
  // From the press to the reader's close, before the confirmation beep; HID only (the FTDI reader's
  // confirmation is the computer's beep, which does not wait).
  std::optional<double> cellsMs;
  std::optional<double> cellsFloorMs;  // the reader's own line waits within cellsMs
  double pressMs = 0;                  // the whole press, from the mouse press to the handler's return
  // The reader's line waits over the press, plus over HID the beep's wait as it passed: from the beep
  // report written to the reader's close (the window's WaitTimer is a coarse timer and may end early).
  double pressFloorMs = 0;
  // Why the press failed; empty when it did not. The times of a failed press stand for nothing.
  QString failure;
};

struct FormatTimings {
  // A press with no line time, what the program adds (over FTDI with the virtual reader's round trips):
  // over HID to the reader's close, before the beep's wait; over FTDI the whole press.
  double withoutLineTimeMs = 0;
  QString withoutLineTimeFailure;  // why that press failed; empty when it did not
  // Over HID every report takes 1 ms each way, over FTDI 19,200 baud with the chip on the program's
  // settings: its latency timer, and its event character where the reader takes one (in this process).
  std::vector<FormatTiming> runs;
  // FTDI on the system's virtual reader: the same runs with the chip ignoring the program's settings, so
  // that it holds every reply up to its default 16 ms.
  std::vector<FormatTiming> chipDefaultRuns;
  // FTDI in this process: the same runs with the chip ignoring the event character, on the program's
  // latency timer alone.
  std::vector<FormatTiming> timerOnlyRuns;
};

// One untimed press comes first, so that fonts and the first paint are not timed. A press that fails is
// kept with its failure and the next goes on. nullopt with *error set when the reader cannot be made or
// the window does not show. The virtual reader is given `faults`. inProcessFtdi: the FTDI reader in this
// process instead of the system's, timed with its event character and without.
std::optional<FormatTimings> timeFormats(VirtualReader::Kind kind, int runs, QString* error,
                                         const std::vector<ReaderFault>& faults = {},
                                         bool inProcessFtdi = false);

class QWidget;
class TForm1;

// A left-button press and release in the middle of `button`, as a finger gives it.
void pressButton(QWidget* button);
// Shows `form` on its hardware setup page and waits until its columns have their widths; false with
// *error set when it does not show.
bool showHardwareSetup(TForm1& form, QString* error);
