// The computer beep's choice between the tone and the bell, headless: no sound card here, but ALSA's
// "null" device takes a tone like a real one.

#include <QTest>

#include "platform/computer_beep.h"

class TestComputerBeep : public QObject {
  Q_OBJECT

 private slots:
  void bellWhereNoSoundDeviceOpens() {
    ComputerBeep beep("zyq-no-such-device");
    int bells = 0;
    beep.play([&bells] { ++bells; });
    beep.play([&bells] { ++bells; });
    QCOMPARE(bells, 2);
  }

  // The tone plays on its own thread; the beep waits for it when it goes.
  void toneOnASoundDevice() {
    int bells = 0;
    {
      ComputerBeep beep("null");
      beep.play([&bells] { ++bells; });
      beep.play([&bells] { ++bells; });
    }
    QCOMPARE(bells, 0);
  }

  void missingFallbackIsHarmless() { ComputerBeep("zyq-no-such-device").play({}); }
};

QTEST_GUILESS_MAIN(TestComputerBeep)
#include "tst_computer_beep.moc"
