// The computer beep's choice between the tone and the bell, headless: no sound card here, but ALSA's
// "null" device takes a tone like a real one; and its rule for a beep while a tone plays, on a tone the
// test holds.

#include <QTest>
#include <condition_variable>
#include <mutex>

#include "os/computer_beep.h"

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

  // A beep while a tone plays is dropped, bell and all; once the tone has ended the next beep plays.
  // The test's tone plays until the test lets it end.
  void beepDroppedWhileATonePlays() {
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;
    int opened = 0;
    int bells = 0;
    ComputerBeep beep([&]() -> std::function<void()> {
      ++opened;
      return [&] {
        std::unique_lock lock(mutex);
        // Bounded, so that a beep that waits for the tone instead of dropping fails the test, not hangs it.
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return ended; });
      };
    });
    beep.play([&bells] { ++bells; });
    beep.play([&bells] { ++bells; });
    QCOMPARE(opened, 1);
    QCOMPARE(bells, 0);
    {
      std::lock_guard lock(mutex);
      ended = true;
    }
    changed.notify_all();
    QTRY_VERIFY((beep.play([&bells] { ++bells; }), opened == 2));
    QCOMPARE(bells, 0);
  }

  void missingFallbackIsHarmless() { ComputerBeep("zyq-no-such-device").play({}); }
};

QTEST_GUILESS_MAIN(TestComputerBeep)
#include "tst_computer_beep.moc"
