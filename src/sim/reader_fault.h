#pragma once
// Reader faults asked for on the command line (--fault FAULT), for the virtual reader. N counts the command
// frames the program sends, from 1 over the program's life; beeps do not count.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct ReaderFault {
  enum class Kind {
    NoCard,   // no-card@N: the card is taken away before exchange N and stays away
    Drop,     // drop@N: reply N never comes
    Late,     // late@N: reply N comes after the read time-out
    Cut,      // cut@N:K: reply N keeps its first K frame bytes
    Flip,     // flip@N:B: byte B (from 0) of reply frame N is XORed with FF
    Unplug,   // unplug@N: every call fails from exchange N on
    Latency,  // latency=MS: every exchange takes MS milliseconds
    // other-checksum: every reply's checksum byte is one more than the reader's own rule gives, as from a
    // reader whose checksum is its own
    OtherChecksum,
  };
  Kind kind = Kind::Drop;
  int exchange = 0;  // N; 0 for latency and other-checksum
  int value = 0;     // K, B or MS
};

// The forms a fault takes, for usage texts.
inline constexpr char ReaderFaultForms[] =
    "no-card@N, drop@N, late@N, cut@N:K, flip@N:B, unplug@N, latency=MS, other-checksum";

// The fault a text names; nothing for any other text, and for a cut or flip past the longest reply frame
// (9 bytes), which could never take effect. *error, when given, then says why. N counts from 1.
std::optional<ReaderFault> parseReaderFault(const QString& text, QString* error = nullptr);

// Every fault text, or nothing with *error naming the first bad one and the forms.
std::optional<std::vector<ReaderFault>> parseReaderFaults(const QStringList& texts, QString* error);
