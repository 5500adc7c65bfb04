/*
 * Decodes each argument from the local 8-bit encoding, program name included.
 */
#include "os/program_options.h"

QStringList argumentList(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}
