#pragma once
// The application object: an exception that escapes a handler is shown in a standard message box and
// the program goes on.

#include <QApplication>
#include <exception>
#include <functional>

class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the exception's message (empty for a thrown value that is not a std::exception) with the
// application's name as the title. `exception` is std::current_exception() or any stored one.
void showException(const std::exception_ptr& exception);

// Tests take the message instead of a message box; an empty function restores the box.
void setExceptionDisplay(std::function<void(const QString& message)> display);
