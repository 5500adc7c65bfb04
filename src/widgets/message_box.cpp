#include "widgets/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
std::function<void(const QString&)>& messageSink() {
  static std::function<void(const QString&)> sink;
  return sink;
}
}  // namespace

void showMessage(QWidget* parent, const QString& text) {
  if (messageSink()) {
    messageSink()(text);
    return;
  }
  QMessageBox::warning(parent, QCoreApplication::applicationName(), text);
}

void setMessageSinkForTests(std::function<void(const QString&)> sink) {
  messageSink() = std::move(sink);
}
