#pragma once
// The main window on a virtual reader, as zyq-rumbel --virtual-reader builds it, with the trace and the
// computer's beeps counted.

#include <QStringList>
#include <memory>

#include "forms/main_window.h"
#include "reader/reader_link.h"
#include "sim/reader_ports.h"

struct WindowOnVirtualReader {
  QStringList trace;
  int computerBeeps = 0;
  std::unique_ptr<ReaderPorts> ports;
  std::unique_ptr<ReaderLink> link;
  std::unique_ptr<TForm1> form;

  explicit WindowOnVirtualReader(ReaderPortOptions options) {
    if (!options.trace) options.trace = [this](const QString& line) { trace << line; };
    QString error;
    ports = ReaderPorts::create(options, &error);
    if (!ports) qFatal("virtual reader: %s", qPrintable(error));
    link = std::make_unique<ReaderLink>(ports->hid(), ports->d2xx(), [this] { ++computerBeeps; });
    form = std::make_unique<TForm1>(*link);
  }

  static ReaderPortOptions on(VirtualReader::Kind kind) {
    ReaderPortOptions options;
    options.virtualReader = kind;
    return options;
  }

  VirtualReader& reader() { return *ports->virtualReader(); }
  // The card's cell as 8 upper-case hexadecimal digits.
  QString cell(int number) {
    const auto bytes = reader().card().cells()[number];
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())).toHex().toUpper();
  }
  // Beeps from the reader or the computer.
  int beeps() { return reader().beepCount() + computerBeeps; }
  // Frames sent to the reader.
  int framesSent() const { return int(trace.filter(QStringLiteral("> ")).size()); }
};
