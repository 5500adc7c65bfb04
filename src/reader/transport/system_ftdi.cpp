/*
 * Gives a named port precedence: ftdiPorts is called only when namedPort is empty.
 */
#include "reader/transport/system_ftdi.h"

QStringList readerSerialPorts(const QString& namedPort, const std::function<QStringList()>& ftdiPorts) {
  return namedPort.isEmpty() ? ftdiPorts() : QStringList{namedPort};
}
