// The event pages on a name that Linux takes and Windows does not: one ending in ".". The rest is in
// tst_event_pages.cpp.

#include "design_screen.h"
#include "event/event_file.h"
#include "event_pages.h"

class TestEventPagesLinux : public QObject, EventPages {
  Q_OBJECT

 private slots:
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  // The extension goes only to a file name with no "." at all, as the dialog gives it.
  void newEventNamedWithADotAtTheEnd() {
    startEvent(path("dot."));
    QCOMPARE(activePage(), control("CompetitorsFormatPage"));
    QCOMPARE(fileBytes(path("dot.")), eventFileHeader());
    QCOMPARE(form->SaveDialog1.fileName(), path("dot."));
  }
};

DESIGN_SCREEN_TEST_MAIN(TestEventPagesLinux)
#include "tst_event_pages_linux.moc"
