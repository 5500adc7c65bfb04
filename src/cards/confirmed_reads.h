#pragma once
// Reading card cells where nothing can be compared with what was read: the first value is taken only
// when the reader is known to checksum its replies and the reply passes that test; any other value is
// confirmed by a second read, and two that differ are decided by a third.

#include <QString>
#include <QStringList>
#include <optional>

class CardCells;
class QObject;

class ConfirmedReads {
 public:
  enum class Result {
    Value,        // ValueRead holds the value taken
    NoValue,      // a read brought no value: ValueRead is empty, and nothing more was read
    ThreeValues,  // three reads gave three values: ValueRead is empty
  };

  // The reads go through `cells` with `sender`, on the connection the caller holds.
  ConfirmedReads(CardCells& cells, const QObject* sender) : cells_(cells), sender_(sender) {}

  // Reads `cell` into ValueRead. The first cell is always read twice: when both reads agree and both
  // replies pass the checksum test (CardCells::lastReadPassedChecksum), the reader counts as one that
  // checksums its replies, and each later cell is taken from one read whose reply passes it. A reply
  // that does not pass never rejects its value; it only asks for the confirming read.
  Result read(int cell);

  // The values the last cell read gave, in the order read: three of them after ThreeValues.
  const QStringList& valuesRead() const { return values_; }
  // Whether the first cell showed a reader that checksums its replies; nothing before it was read twice.
  std::optional<bool> readerChecksums() const { return readerChecksums_; }

 private:
  bool readOnce(int cell);

  CardCells& cells_;
  const QObject* sender_;
  std::optional<bool> readerChecksums_;
  QStringList values_;
};
