/*
 * Builds the chain from reader kind to transports and answers for it afterwards. create() picks
 * the virtual or the real ports, puts the tracers over them when a trace is asked for, and then
 * builds the transports on whatever hid_ and d2xx_ point to. Those two pointers own nothing; the
 * unique_ptr members keep the objects alive, so what is handed out here must not outlive this
 * object.
 */
#include "sim/reader_ports.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "reader/transport/ftdi_transport.h"
#include "reader/transport/hid_transport.h"

std::unique_ptr<ReaderPorts> ReaderPorts::create(const ReaderPortOptions& options, QString* error) {
  std::unique_ptr<ReaderPorts> ports(new ReaderPorts);
  const ReaderKindEntry& kind = readerKindEntry(options.reader);
  ports->kind_ = options.reader;
  if (kind.virtualReader) {
    ports->virtual_ = VirtualReader::create(*kind.virtualReader, options.card, error);
    if (!ports->virtual_) return nullptr;
    // Injected before a transport exists, so a fault for exchange 1 is in place when the first
    // frame is sent.
    for (const ReaderFault& fault : options.faults) ports->virtual_->responder().inject(fault);
    ports->cardImagePath_ = options.card.cardImagePath;
    ports->hid_ = &ports->virtual_->hidPort();
    ports->d2xx_ = &ports->virtual_->d2xx();
  } else {
    if (!options.faults.empty()) {
      *error = QCoreApplication::translate("ReaderPorts", "reader faults need the virtual reader");
      return nullptr;
    }
    ports->realHid_ = std::make_unique<HidapiPort>();
    ports->realFtdi_ = makeSystemFtdi(options.serialPort);
    ports->hid_ = ports->realHid_.get();
    ports->d2xx_ = &ports->realFtdi_->d2xx();
  }
  // Has to come before the transports are built: they bind to the ports current at that moment and
  // would otherwise bypass the tracers.
  if (options.trace) {
    ports->tracedHid_ = std::make_unique<TracingHidPort>(*ports->hid_, options.trace);
    ports->tracedD2xx_ = std::make_unique<TracingD2xx>(*ports->d2xx_, options.trace);
    ports->hid_ = ports->tracedHid_.get();
    ports->d2xx_ = ports->tracedD2xx_.get();
  }
  // A virtual reader is called by its kind; the real FTDI reader by the port it opened.
  const QString virtualName = kind.virtualReader ? QLatin1String(kind.name) : QString();
  // The order of these two blocks is the search order: auto gets both transports, HID first.
  if (kind.hid)
    ports->transports_.push_back(
        std::make_unique<HidTransport>(*ports->hid_, kind.virtualReader ? virtualName : QStringLiteral("hid")));
  // The name is a function because the port is known only after an open. The captured pointer is
  // null on the virtual reader, which selects the fixed name.
  if (kind.ftdi)
    ports->transports_.push_back(
        std::make_unique<FtdiTransport>(*ports->d2xx_, [virtualName, ftdi = ports->realFtdi_.get()] {
          return ftdi ? QStringLiteral("serial ") + serialDeviceNode(ftdi->lastOpenedPort()) : virtualName;
        }));
  return ports;
}

std::function<ReaderStatus()> ReaderPorts::statusSource() {
  if (virtual_) return virtualReaderStatus;
  if (!statusWatch_) {
    // The untraced ports: looking for the reader sends nothing to it. Only the kinds a press looks for.
    const ReaderKindEntry& kind = readerKindEntry(kind_);
    // A null pointer marks a kind that is not looked for: with hid, ftdi is null and the serial
    // fields keep their defaults. The watch is declared after the real ports, so it is destroyed
    // before the ports its function reaches.
    statusWatch_ = std::make_unique<ReaderStatusWatch>(
        [hid = kind.hid ? realHid_.get() : nullptr, ftdi = kind.ftdi ? realFtdi_.get() : nullptr] {
          ReaderSighting found = hid ? sighting(*hid, {}) : ReaderSighting{};
          if (ftdi) {
            found.serialPorts = ftdi->ports();
            found.ftdiUnavailable = ftdi->unavailable();
          }
          return readerStatus(found);
        });
  }
  return [watch = statusWatch_.get()] { return watch->current(); };
}

// The watch exists only once statusSource() has been called on the real readers; an observer
// passed earlier is dropped.
void ReaderPorts::setStatusChangedObserver(std::function<void()> observer) {
  if (statusWatch_) statusWatch_->setChangedObserver(std::move(observer));
}

ReaderClaim ReaderPorts::cardClaim() const {
  if (!virtual_) return {};
  // Both functions hold a plain pointer to the virtual reader, so the claim has to be released
  // while these ports still exist.
  return {[reader = virtual_.get()] { return reader->holdCardOnReader(); },
          [reader = virtual_.get()] { reader->releaseCardHeld(); }};
}

QString ReaderPorts::recordName(OpenedReader opened) const {
  // The virtual reader stands in for every press, opened or not.
  if (virtual_) return QLatin1String(readerKindEntry(kind_).name);
  return opened ? opened->name() : QString();
}

std::vector<ReaderTransport*> ReaderPorts::transports() const {
  std::vector<ReaderTransport*> search;
  for (const auto& transport : transports_) search.push_back(transport.get());
  return search;
}

QString ReaderPorts::virtualDescription() const {
  if (!virtual_) return {};
  const QString kind =
      virtual_->kind() == VirtualReader::Kind::Hid ? QStringLiteral("HID") : QStringLiteral("FTDI");
  QString card;
  // Presence is asked on each call, while the path is the one given at creation; only its file
  // name is shown.
  if (!virtual_->card().present())
    card = QCoreApplication::translate("ReaderPorts", "no card");
  else if (cardImagePath_.isEmpty())
    card = QCoreApplication::translate("ReaderPorts", "blank card in memory");
  else
    card = QCoreApplication::translate("ReaderPorts", "card %1").arg(QFileInfo(cardImagePath_).fileName());
  return QCoreApplication::translate("ReaderPorts", "virtual %1 reader, %2 (no real card is read or written)")
      .arg(kind, card);
}
