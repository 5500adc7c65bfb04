/*
 * Filters input through a validator the field owns; empty text passes.
 */
#include "platform/digits_edit.h"

#include <QRegularExpressionValidator>

DigitsEdit::DigitsEdit(QWidget* parent) : QLineEdit(parent) {
  setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
}
