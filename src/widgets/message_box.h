#pragma once
// Message boxes that tell the operator what went wrong or ask a yes-or-no question, touch-sized in the
// dialogs' look. Tests take the messages and give the answers instead of a box, so that no test ever
// blocks on a dialog.

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// The box itself: `text` with `icon` and `buttons` in a modal box over `parent`, titled with the
// application's name; returns the button pressed. It has no test hook: the calls below have theirs.
QMessageBox::StandardButton showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Shows `text` in a modal warning box over `parent`.
void showMessage(QWidget* parent, const QString& text);

// Asks `question` in a modal box over `parent` with Yes and No, No the default; true for Yes.
bool askYesNo(QWidget* parent, const QString& question);

// While set, every message goes to `sink` instead of a box; an empty function restores the boxes.
void setMessageSinkForTests(std::function<void(const QString& text)> sink);
// While set, `answer` answers every question instead of a box; an empty function restores the boxes.
void setQuestionAnswerForTests(std::function<bool(const QString& question)> answer);
