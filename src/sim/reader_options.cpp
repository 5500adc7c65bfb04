#include "sim/reader_options.h"

ReaderOptions::ReaderOptions(ProgramOptions& options)
    : card_(options.add({QStringLiteral("card")},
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

std::optional<QString> ReaderOptions::read(const ProgramOptions& options, ReaderPortOptions* ports) const {
  if (ports->virtualReader) {
    if (options.isSet(serialPort_)) return tr("--serial-port is for the real readers");
  } else if (options.isSet(card_) || options.isSet(noCard_) || options.isSet(fault_)) {
    return tr("--card, --no-card and --fault need the virtual reader");
  }
  if (options.isSet(card_) && options.value(card_).isEmpty()) return tr("--card needs a file name");
  if (options.isSet(serialPort_) && options.value(serialPort_).isEmpty())
    return tr("--serial-port needs a port name");
  ports->card.cardImagePath = options.value(card_);
  ports->card.noCard = options.isSet(noCard_);
  ports->serialPort = options.value(serialPort_);
  QString error;
  const std::optional<std::vector<ReaderFault>> faults = parseReaderFaults(options.values(fault_), &error);
  if (!faults) return error;
  ports->faults = *faults;
  return std::nullopt;
}
