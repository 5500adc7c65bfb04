#pragma once
// The windows' test programs run on the application object of the program, on an offscreen screen of
// the design size, 1024 x 600 (so that the maximised main window has the design size), with the
// design fonts.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/application.h"
#include "widgets/design_fonts.h"

template <class TestObject>
int runOnDesignScreen(int argc, char** argv) {
  // The screen's file in the working folder, named relative to it: Qt cuts the platform's arguments at
  // every colon, and a Windows path has one after its drive letter.
  QTemporaryDir dir(QStringLiteral("screen-XXXXXX"));
  const QString config = QDir::current().relativeFilePath(dir.filePath("screen.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(R"({"screens": [{"name": "Panel", "x": 0, "y": 0, "width": 1024, "height": 600,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  Application app(argc, argv);
  addDesignFonts();
  TestObject test;
  return QTest::qExec(&test, argc, argv);
}

#define DESIGN_SCREEN_TEST_MAIN(TestObject)           \
  int main(int argc, char** argv) {                   \
    return runOnDesignScreen<TestObject>(argc, argv); \
  }
