/*
 * Reads a cell up to three times, collecting the values in values_, and stops as soon as one can
 * be taken or a read brings none.
 */
#include "cards/confirmed_reads.h"

#include "cards/card_cells.h"

bool ConfirmedReads::readOnce(int cell) {
  CellRegisters& registers = cells_.registers();
  registers.CellToRead.setText(cellNumberText(cell));
  cells_.SimpleReadClick(sender_);
  if (!isCellValueText(registers.ValueRead.text())) return false;
  values_ << registers.ValueRead.text();
  return true;
}

ConfirmedReads::Result ConfirmedReads::read(int cell) {
  values_.clear();
  // Stays true for the next cell when this one brings no value before its second read.
  const bool firstCell = !readerChecksums_.has_value();
  if (!readOnce(cell)) return Result::NoValue;
  const bool firstPassed = cells_.lastReadPassedChecksum();
  if (readerChecksums_.value_or(false) && firstPassed) return Result::Value;
  if (!readOnce(cell)) return Result::NoValue;
  // Settled once: if this is false, no later cell is taken from a single read.
  if (firstCell)
    readerChecksums_ = values_[0] == values_[1] && firstPassed && cells_.lastReadPassedChecksum();
  if (values_[0] == values_[1]) return Result::Value;
  if (!readOnce(cell)) return Result::NoValue;
  // After A, B, A the register already holds A from the third read, so the value taken needs no
  // copying back.
  if (values_[2] == values_[0] || values_[2] == values_[1]) return Result::Value;
  cells_.registers().ValueRead.setText(QString());
  return Result::ThreeValues;
}
