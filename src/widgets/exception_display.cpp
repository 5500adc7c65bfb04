/*
 * Reads the message out of a stored exception and hands it to the display that was set, or shows
 * it in a critical message box.
 */
#include "widgets/exception_display.h"

#include "os/test_hook.h"
#include "widgets/message_box.h"

namespace {
using ExceptionDisplay = TestHook<struct ExceptionDisplayTag, void(const QString&)>;

QString messageOf(const std::exception_ptr& exception) {
  try {
    // Only rethrowing reaches the object behind the pointer, which must not be null.
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return QString::fromLocal8Bit(e.what());
  } catch (...) {
    return {};
  }
}
}  // namespace

void showException(const std::exception_ptr& exception) {
  ExceptionDisplay::callOr(
      [](const QString& message) {
        showMessageBox(nullptr, QMessageBox::Critical, message, QMessageBox::Ok);
      },
      messageOf(exception));
}

void setExceptionDisplay(std::function<void(const QString&)> display) {
  ExceptionDisplay::set(std::move(display));
}
