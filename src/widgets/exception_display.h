#pragma once
// The application's exception display: an exception that escapes a handler is shown in the program's
// message box and the program goes on.

#include <QString>
#include <exception>
#include <functional>

// Shows the exception's message (empty for a thrown value that is not a std::exception) with the
// application's name as the title. `exception` is std::current_exception() or any stored one.
void showException(const std::exception_ptr& exception);

// Tests take the message instead of a message box; an empty function restores the box.
void setExceptionDisplay(std::function<void(const QString& message)> display);

// Wraps a press or tick handler so that an exception it throws is shown here instead of unwinding
// through Qt's event code, which is built without exception support.
template <class Handler>
auto guarded(Handler handler) {
  return [handler]() {
    try {
      handler();
    } catch (...) {
      showException(std::current_exception());
    }
  };
}
