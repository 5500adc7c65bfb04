/*
 * Declares the reader options on the program's command line and later turns the parsed values into
 * ReaderPortOptions. The constructor keeps the option objects that read() uses to look the values
 * up, so the command line has to be parsed between the two. read() settles the reader kind first,
 * since the checks on the other options depend on it, and copies the values only once those checks
 * pass.
 */
#include "sim/reader_options.h"

ReaderOptions::ReaderOptions(ProgramOptions& options)
    : reader_(options.add({QStringLiteral("reader")},
                          tr("The reader: auto (the real readers, the HID reader first; the default), hid or "
                             "ftdi (that real reader only), virtual-hid or virtual-ftdi (the virtual "
                             "reader)."),
                          QStringLiteral("KIND"))),
      card_(options.add({QStringLiteral("card")},
                        tr("Keep the virtual reader's card in FILE (128 lines of 8 hexadecimal "
                           "digits; written after every write)."),
                        QStringLiteral("FILE"))),
      noCard_(options.add({QStringLiteral("no-card")}, tr("Start the virtual reader with no card."))),
      serialPort_(options.add({QStringLiteral("serial-port")},
                              tr("Use PORT (/dev/ttyUSB1, COM3) as the FTDI reader instead of the "
                                 "first FTDI serial port. The HID reader is still tried first."),
                              QStringLiteral("PORT"))),
      fault_(options.add({QStringLiteral("fault")},
                         tr("Inject a fault into the virtual reader, repeatable: %1. N counts the "
                            "command frames sent, from 1 over the program's life; beeps do not "
                            "count.")
                             .arg(QLatin1String(ReaderFaultForms)),
                         QStringLiteral("FAULT"), ProgramOptions::Repeat::Many)) {}

std::optional<QString> ReaderOptions::read(const ProgramOptions& options, ReaderPortOptions* ports,
                                           std::optional<ReaderKind> otherwise) const {
  // Written before anything is checked, so *ports may already be changed when an error is
  // returned.
  ports->reader = otherwise.value_or(ReaderKind::Auto);
  if (options.isSet(reader_)) {
    const std::optional<ReaderKind> named = readerKindNamed(options.value(reader_));
    if (!named)
      return tr("unknown reader \"%1\" (%2)")
          .arg(options.value(reader_), readerKindNames().join(QLatin1String(", ")));
    ports->reader = *named;
  }
  const ReaderKindEntry& kind = readerKindEntry(ports->reader);
  // The kind's table row decides which options fit. With --serial-port COM3, virtual-ftdi fails
  // here and hid fails in the last branch because its ftdi flag is false, while auto and ftdi
  // pass.
  if (kind.virtualReader) {
    if (options.isSet(serialPort_)) return tr("--serial-port is for the real readers");
  } else if (options.isSet(card_) || options.isSet(noCard_) || options.isSet(fault_)) {
    return tr("--card, --no-card and --fault need the virtual reader");
  } else if (!kind.ftdi && options.isSet(serialPort_)) {
    return tr("--serial-port names the FTDI reader, and --reader %1 does not look for one").arg(kind.name);
  }
  // An empty value given explicitly is refused, because further on it would pass for an option
  // left out: a blank card in memory, or the first FTDI port.
  if (options.isSet(card_) && options.value(card_).isEmpty()) return tr("--card needs a file name");
  if (options.isSet(serialPort_) && options.value(serialPort_).isEmpty())
    return tr("--serial-port needs a port name");
  ports->card.cardImagePath = options.value(card_);
  ports->card.noCard = options.isSet(noCard_);
  ports->serialPort = options.value(serialPort_);
  QString error;
  // One bad text rejects the whole list: drop@3 with drop@0 fails, as N starts at 1. Without
  // --fault the list is empty and parses to no faults.
  const std::optional<std::vector<ReaderFault>> faults = parseReaderFaults(options.values(fault_), &error);
  if (!faults) return error;
  ports->faults = *faults;
  return std::nullopt;
}
