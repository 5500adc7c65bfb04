// Windows has no pseudo-terminals: its virtual FTDI reader is the one in this process.

#include "sim/in_process_ftdi_reader.h"
#include "sim/virtual_ftdi_reader.h"

std::unique_ptr<VirtualFtdiReader> createSystemVirtualFtdiReader(ReaderResponder& responder, QString*) {
  return std::make_unique<InProcessFtdiReader>(responder);
}
