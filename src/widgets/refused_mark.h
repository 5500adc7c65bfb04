#pragma once
// The mark of refused input: a field whose text was refused turns red until its text changes.

class QLineEdit;

// Marks `field` as refused (a red field) until its text changes in any way.
void markRefused(QLineEdit* field);
// Whether `field` carries the mark.
bool isMarkedRefused(const QLineEdit* field);
