/*
 * Catches what an event handler throws, turns it into text and passes that to one replaceable
 * display function, or to a plain message box while none is set. The function lives in a local
 * static, so it is made at first use, whichever caller comes first.
 */
#include "app/application.h"

#include <QMessageBox>

namespace {
std::function<void(const QString&)>& exceptionDisplay() {
  static std::function<void(const QString&)> display;
  return display;
}

// The pointer must hold an exception, as std::rethrow_exception requires. Anything thrown that is
// not a std::exception gives an empty text.
QString messageOf(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return QString::fromLocal8Bit(e.what());
  } catch (...) {
    return {};
  }
}
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showException(std::current_exception());
    return false;
  }
}

void showException(const std::exception_ptr& exception) {
  const QString message = messageOf(exception);
  if (exceptionDisplay()) {
    exceptionDisplay()(message);
    return;
  }
  QMessageBox::critical(nullptr, QCoreApplication::applicationName(), message);
}

void setExceptionDisplay(std::function<void(const QString&)> display) {
  exceptionDisplay() = std::move(display);
}
