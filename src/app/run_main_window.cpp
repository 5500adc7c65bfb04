#include "app/run_main_window.h"

#include <QApplication>

#include "forms/stat_set.h"
#include "forms/unit1.h"

int runMainWindow(QApplication& app, ReaderLink& reader) {
  TForm1 form1(reader);
  TForm2 form2;
  form1.show();
  app.exec();
  return 0;
}
