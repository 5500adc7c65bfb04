#include "widgets/exception_display.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
std::function<void(const QString&)>& exceptionDisplay() {
  static std::function<void(const QString&)> display;
  return display;
}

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
