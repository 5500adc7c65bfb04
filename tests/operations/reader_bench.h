#pragma once
// A card operation's surroundings without a window: a virtual reader, the link to it and the cell
// registers as plain texts. Frames are counted from the trace and computer beeps instead of sounded.

#include <QStringList>
#include <memory>

#include "cards/card_cells.h"
#include "reader/reader_link.h"
#include "sim/reader_ports.h"
#include "sim/virtual_card.h"
#include "sim/virtual_reader.h"

struct ReaderBench {
  QStringList trace;
  int computerBeeps = 0;
  std::unique_ptr<ReaderPorts> ports;
  std::unique_ptr<ReaderLink> link;
  PlainRegister cellToRead, valueRead, cellToWrite, valueToWrite;
  std::unique_ptr<CardCells> cells;

  explicit ReaderBench(VirtualReader::Kind kind = VirtualReader::Kind::Hid, ReaderPortOptions options = {}) {
    options.reader = virtualReaderKind(kind);
    options.trace = [this](const QString& line) { trace << line; };
    QString error;
    ports = ReaderPorts::create(options, &error);
    if (!ports) qFatal("virtual reader: %s", qPrintable(error));
    link = std::make_unique<ReaderLink>(ports->transports(), [this] { ++computerBeeps; });
    link->setClaim(ports->cardClaim());
    cells = std::make_unique<CardCells>(
        *link, CellRegisters{cellToRead, valueRead, cellToWrite, valueToWrite}, nullptr, nullptr);
  }

  VirtualReader& reader() { return *ports->virtualReader(); }
  VirtualCard& card() { return reader().card(); }
  // Command frames sent, beeps left out.
  int commandFrames() const {
    int frames = 0;
    for (const QString& line : trace)
      if (line.startsWith(QLatin1String("> ")) && !line.contains(QLatin1String("FD 03 01"))) ++frames;
    return frames;
  }
  int beeps() { return reader().beepCount() + computerBeeps; }

  QString cell(int number) {
    const VirtualCard::Cell bytes = card().cells()[number];
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), 4).toHex().toUpper();
  }
  void putCell(int number, const QString& value) {
    const QByteArray bytes = QByteArray::fromHex(value.toLatin1());
    card().write(number, {std::uint8_t(bytes[0]), std::uint8_t(bytes[1]), std::uint8_t(bytes[2]),
                          std::uint8_t(bytes[3])});
  }
};
