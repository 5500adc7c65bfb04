#pragma once
// The register edit fields of the "Simple commands" panel as the cell registers of the card code.

#include <QLineEdit>

#include "cards/card_cells.h"

class LineEditRegister : public TextRegister {
 public:
  explicit LineEditRegister(QLineEdit& edit) : edit_(edit) {}
  QString text() const override { return edit_.text(); }
  void setText(const QString& text) override { edit_.setText(text); }

 private:
  QLineEdit& edit_;
};

class RegisterFields {
 public:
  RegisterFields(QLineEdit& cellToRead, QLineEdit& valueRead, QLineEdit& cellToWrite, QLineEdit& valueToWrite)
      : cellToRead_(cellToRead),
        valueRead_(valueRead),
        cellToWrite_(cellToWrite),
        valueToWrite_(valueToWrite) {}
  CellRegisters registers() { return {cellToRead_, valueRead_, cellToWrite_, valueToWrite_}; }

 private:
  LineEditRegister cellToRead_;
  LineEditRegister valueRead_;
  LineEditRegister cellToWrite_;
  LineEditRegister valueToWrite_;
};
