#pragma once
// The reader ports a program runs on, and the transports over them: the real readers (hidapi, the
// system's FTDI layer, both or one kind) or the virtual reader, optionally traced. The one place that
// turns a reader kind into transports.

#include <QString>
#include <memory>
#include <optional>

#include "reader/reader_link.h"
#include "reader/reader_status.h"
#include "reader/reader_status_watch.h"
#include "reader/reader_trace.h"
#include "reader/transport/hidapi_port.h"
#include "reader/transport/system_ftdi.h"
#include "sim/reader_fault.h"
#include "sim/reader_kind.h"
#include "sim/virtual_reader.h"

struct ReaderPortOptions {
  ReaderKind reader = ReaderKind::Auto;
  VirtualReaderOptions card;
  QString serialPort;               // real readers: this port is FTDI device index 0; empty: the first FTDI port
  TraceSink trace;                  // none: no trace
  std::vector<ReaderFault> faults;  // given to the virtual reader; the real readers take none
};

class ReaderPorts {
 public:
  // nullptr with *error set when the virtual reader cannot be made (an unreadable card image ...), or
  // faults are asked of the real readers. The transports are those of options.reader's kind.
  static std::unique_ptr<ReaderPorts> create(const ReaderPortOptions& options, QString* error);

  HidPort& hid() { return *hid_; }
  D2xx& d2xx() { return *d2xx_; }
  // The transports a reader link searches, in their order, over the ports above.
  std::vector<ReaderTransport*> transports() const;
  // The virtual reader in use, or nullptr on the real readers.
  VirtualReader* virtualReader() { return virtual_.get(); }
  // What a reader session holds besides the reader: the virtual reader's card file. None on the real
  // readers.
  ReaderClaim cardClaim() const;
  // What stands in for the reader, for the operator to see: "virtual HID reader, card card.txt".
  QString virtualDescription() const;
  // The reader status as a press would find it, without opening a device; the virtual reader always
  // stands in. On the real readers the source gives what a watch last found (ReaderStatusWatch, started
  // here), so that calling it lists no device. The source lives as long as these ports.
  std::function<ReaderStatus()> statusSource();
  // Called on the program's thread when the real readers' status changes; never on the virtual reader.
  void setStatusChangedObserver(std::function<void()> observer);
  // The reader a record names for the one the link opened: its transport's name ("hid", "serial
  // /dev/ttyUSB0"), or "virtual-hid", "virtual-ftdi" (the virtual reader whether opened or not); empty for
  // no real reader.
  QString recordName(OpenedReader opened) const;

 private:
  ReaderPorts() = default;

  std::unique_ptr<HidapiPort> realHid_;
  std::unique_ptr<SystemFtdi> realFtdi_;
  std::unique_ptr<VirtualReader> virtual_;
  ReaderKind kind_ = ReaderKind::Auto;
  QString cardImagePath_;
  std::unique_ptr<TracingHidPort> tracedHid_;
  std::unique_ptr<TracingD2xx> tracedD2xx_;
  HidPort* hid_ = nullptr;
  D2xx* d2xx_ = nullptr;
  std::vector<std::unique_ptr<ReaderTransport>> transports_;
  std::unique_ptr<ReaderStatusWatch> statusWatch_;  // made by the first statusSource() on the real readers
};
