#pragma once
// Message boxes that tell the operator what went wrong. Tests take the messages instead of a box, so that
// no test ever blocks on a dialog.

#include <QString>
#include <functional>

class QWidget;

// Shows `text` in a modal warning box over `parent`, titled with the application's name.
void showMessage(QWidget* parent, const QString& text);

// While set, every message goes to `sink` instead of a box; an empty function restores the boxes.
void setMessageSinkForTests(std::function<void(const QString& text)> sink);
