#pragma once
// The application object: the last resort for an exception that escapes a handler unwrapped. It is shown
// with the exception display and the program goes on.

#include <QApplication>

#include "widgets/exception_display.h"

class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
