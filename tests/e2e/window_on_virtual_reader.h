#pragma once
// The main window on a virtual reader, as zyq-rumbel --virtual-reader builds it. The trace is kept and
// the computer's beep is counted instead of sounded.

#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>

#include "forms/main_window.h"
#include "widgets/panel.h"
#include "reader/reader_link.h"
#include "sim/reader_ports.h"

struct WindowOnVirtualReader {
  QStringList trace;
  int computerBeeps = 0;
  std::unique_ptr<ReaderPorts> ports;
  std::unique_ptr<ReaderLink> link;
  std::unique_ptr<TForm1> form;

  // Without a trace of its own in `options`, the trace goes to `trace`.
  explicit WindowOnVirtualReader(ReaderPortOptions options) {
    if (!options.trace) options.trace = [this](const QString& line) { trace << line; };
    QString error;
    ports = ReaderPorts::create(options, &error);
    if (!ports) qFatal("virtual reader: %s", qPrintable(error));
    link = std::make_unique<ReaderLink>(ports->transports(), [this] { ++computerBeeps; });
    link->setClaim(ports->cardClaim());
    form = std::make_unique<TForm1>(*link);
    form->setReaderStatusSource(ports->statusSource());
  }

  static ReaderPortOptions on(VirtualReader::Kind kind) {
    ReaderPortOptions options;
    options.reader = virtualReaderKind(kind);
    return options;
  }

  VirtualReader& reader() { return *ports->virtualReader(); }
  VirtualCard& card() { return reader().card(); }
  ReaderResponder& responder() { return reader().responder(); }
  // Confirmation beeps of either reader: the HID reader's own and the computer's for the FTDI reader.
  int beeps() { return reader().beepCount() + computerBeeps; }
  // Frames sent to the reader, beeps included.
  int framesSent() const { return int(trace.filter(QStringLiteral("> ")).size()); }

  // Shows the hardware setup page, whose buttons the tests press.
  void showHardwareSetup() {
    form->show();
    form->ShowPage(form->HardwareSetupPage);
    // The columns get their widths from the re-layout that follows the first showing.
    if (!QTest::qWaitForWindowExposed(form.get()) || !QTest::qWaitFor([this] {
          return form->NumberWrite->width() > 0 && form->FormatCard->width() > 0 && form->CheckU->width() > 0;
        }))
      qFatal("the window did not show");
  }

  // A cell of the card as its value text, and a cell set from one.
  QString cell(int number) {
    const VirtualCard::Cell bytes = card().cells()[number];  // taken away or not
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), 4).toHex().toUpper();
  }
  void putCell(int number, const QString& value) {
    const QByteArray bytes = QByteArray::fromHex(value.toLatin1());
    card().write(number, {std::uint8_t(bytes[0]), std::uint8_t(bytes[1]), std::uint8_t(bytes[2]),
                          std::uint8_t(bytes[3])});
  }
};

// The colour a button panel shows.
inline QColor colorOf(const Panel* button) {
  return button->palette().color(QPalette::Window);
}
