/*
 * Sends a message to the sink set for tests, or to a warning box when none is set; the box holds
 * up its caller until closed.
 */
#include "widgets/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "os/test_hook.h"

namespace {
using MessageSink = TestHook<struct MessageSinkTag, void(const QString&)>;
}  // namespace

void showMessage(QWidget* parent, const QString& text) {
  MessageSink::callOr(
      [parent](const QString& message) {
        QMessageBox::warning(parent, QCoreApplication::applicationName(), message);
      },
      text);
}

void setMessageSinkForTests(std::function<void(const QString&)> sink) {
  MessageSink::set(std::move(sink));
}
