/*
 * Runs the program's modal message boxes, with hooks that can take over the two plain calls.
 * Telling a message and asking a question each go through a hook of their own, and without a
 * replacement both end in the one function that builds, sizes and runs the box.
 */
#include "widgets/message_box.h"

#include <QCoreApplication>

#include "os/test_hook.h"
#include "widgets/touch_dialog.h"

namespace {
using MessageSink = TestHook<struct MessageSinkTag, void(const QString&)>;
using QuestionAnswer = TestHook<struct QuestionAnswerTag, bool(const QString&)>;
}  // namespace

QMessageBox::StandardButton showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, QCoreApplication::applicationName(), text, buttons, parent);
  box.setDefaultButton(defaultButton);
  makeTouchSized(&box);
  // For standard buttons exec() returns the pressed button's value as an int, hence the cast.
  return QMessageBox::StandardButton(box.exec());
}

void showMessage(QWidget* parent, const QString& text) {
  MessageSink::callOr(
      [parent](const QString& message) {
        showMessageBox(parent, QMessageBox::Warning, message, QMessageBox::Ok);
      },
      text);
}

bool askYesNo(QWidget* parent, const QString& question) {
  return QuestionAnswer::callOr(
      [parent](const QString& text) {
        // Escape counts as No, the one button with the No role, so closing the box never confirms.
        return showMessageBox(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
      },
      question);
}

void setMessageSinkForTests(std::function<void(const QString&)> sink) {
  MessageSink::set(std::move(sink));
}

void setQuestionAnswerForTests(std::function<bool(const QString&)> answer) {
  QuestionAnswer::set(std::move(answer));
}
