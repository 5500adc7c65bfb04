#include "app/run_main_window.h"

#include <QApplication>
#include <QLabel>

#include "forms/main_window.h"
#include "platform/design_fonts.h"
#include "platform/full_screen.h"
#include "platform/panel.h"

namespace {
// A red line at the left end of the title row, where the centred page title never reaches, so that
// no operator takes a virtual card for a real one.
void showVirtualNotice(QWidget& window, const QString& notice) {
  auto* label = new QLabel(QStringLiteral("VIRTUAL READER"), &window);
  label->setObjectName(QStringLiteral("VirtualReaderNotice"));
  label->setToolTip(notice);
  label->setFont(arial(16, Weight::Bold));
  label->setStyleSheet(QStringLiteral("color: #FF0000; background: transparent;"));
  label->adjustSize();
  label->move(20, 5 + (50 - label->height()) / 2 + 2);
  label->raise();
}
}  // namespace

int runMainWindow(QApplication& app, ReaderLink& reader, const QString& virtualNotice, bool showNewEvent) {
  TForm1 form1(reader);
  if (!virtualNotice.isEmpty()) showVirtualNotice(form1, virtualNotice);
  if (showNewEvent) form1.NewEvent->show();
  showCoveringScreen(&form1);
  app.exec();
  return 0;
}
