// The reader status on Linux, on injected enumerations and access checks: which reader a press would use,
// and a reader this user may not open told apart from one that is not there, with the fixes (the udev
// rule, the dialout group); what could not be looked for. Tests run as root, who may open any device
// file, so the access rights come from the test, and the real check can only tell "there" from "not
// there". The rest is in tst_reader_status.cpp.

#include <QTest>
#include <cerrno>

#include "fakes/fake_ports.h"
#include "reader/reader_status.h"

Q_DECLARE_METATYPE(ReaderStatus::State)

class TestReaderStatusLinux : public QObject {
  Q_OBJECT

 private slots:
  void states_data() {
    QTest::addColumn<QStringList>("hidPaths");  // 2047:0301 devices; "other:" paths have product 0302
    QTest::addColumn<QStringList>("serialPorts");
    QTest::addColumn<QStringList>("allowed");  // device files this user may open
    QTest::addColumn<QStringList>("locked");   // device files this user may not open; all others are gone
    QTest::addColumn<ReaderStatus::State>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fix");  // a part of the fix; empty: no fix

    using S = ReaderStatus::State;
    const QString user = currentUserName();
    const QString udev = "install the package's udev rule 60-zyq-rumbel.rules";
    const QString dialout = QString("sudo adduser %1 dialout, then log out and in again").arg(user);
    const QString plugIn = "plug the reader in";
    const QStringList hid0{"/dev/hidraw0"};
    const QStringList usb0{"ttyUSB0"};
    QTest::newRow("HID usable") << hid0 << usb0 << hid0 << QStringList{"/dev/ttyUSB0"} << S::Usable
                                << "HID reader"
                                << "";
    QTest::newRow("HID not allowed") << hid0 << QStringList() << QStringList() << hid0 << S::NotAllowed
                                     << "HID reader found, but this user may not open it" << udev;
    QTest::newRow("HID not allowed, serial usable")
        << hid0 << usb0 << QStringList{"/dev/ttyUSB0"} << hid0 << S::Usable << "serial reader /dev/ttyUSB0"
        << "";
    QTest::newRow("serial usable") << QStringList() << usb0 << QStringList{"/dev/ttyUSB0"} << QStringList()
                                   << S::Usable << "serial reader /dev/ttyUSB0"
                                   << "";
    QTest::newRow("serial port given as a path")
        << QStringList() << QStringList{"/dev/pts/7"} << QStringList{"/dev/pts/7"} << QStringList()
        << S::Usable << "serial reader /dev/pts/7"
        << "";
    QTest::newRow("serial not allowed")
        << QStringList() << usb0 << QStringList() << QStringList{"/dev/ttyUSB0"} << S::NotAllowed
        << "serial reader /dev/ttyUSB0 found, but this user may not open it" << dialout;
    QTest::newRow("only the first serial port counts")
        << QStringList() << QStringList{"ttyUSB0", "ttyUSB1"} << QStringList{"/dev/ttyUSB1"} << QStringList()
        << S::NoReader << "No reader found" << plugIn;
    QTest::newRow("HID and serial not allowed: the HID reader is named")
        << hid0 << usb0 << QStringList() << QStringList{"/dev/hidraw0", "/dev/ttyUSB0"} << S::NotAllowed
        << "HID reader found, but this user may not open it" << udev;
    QTest::newRow("nothing") << QStringList() << QStringList() << QStringList() << QStringList()
                             << S::NoReader << "No reader found" << plugIn;
    QTest::newRow("another product id")
        << QStringList{"other:/dev/hidraw0"} << QStringList() << QStringList{"/dev/hidraw0"} << QStringList()
        << S::NoReader << "No reader found" << plugIn;
    QTest::newRow("HID device file gone") << hid0 << QStringList() << QStringList() << QStringList()
                                          << S::NoReader << "No reader found" << plugIn;
    QTest::newRow("second HID reader is never tried")
        << QStringList{"/dev/hidraw0", "/dev/hidraw1"} << QStringList() << QStringList{"/dev/hidraw1"}
        << QStringList() << S::NoReader << "No reader found" << plugIn;
  }
  void states() {
    QFETCH(QStringList, hidPaths);
    QFETCH(QStringList, serialPorts);
    QFETCH(QStringList, allowed);
    QFETCH(QStringList, locked);
    QFETCH(ReaderStatus::State, state);
    QFETCH(QString, text);
    QFETCH(QString, fix);
    FakeHidPort hid;
    for (const QString& path : hidPaths) {
      const bool other = path.startsWith("other:");
      hid.devices.push_back(
          {path.mid(other ? 6 : 0).toStdString(), 0x2047, std::uint16_t(other ? 0x0302 : 0x0301)});
    }
    const DeviceAccess access = [&](const QString& node) {
      return allowed.contains(node) ? 0 : locked.contains(node) ? EACCES : ENOENT;
    };
    const ReaderStatus status = readerStatus(hid, serialPorts, access);
    QCOMPARE(status.state, state);
    QCOMPARE(status.text.shown, text);
    if (fix.isEmpty())
      QVERIFY(status.fix.isEmpty());
    else
      QVERIFY2(status.fix.shown.contains(fix), qPrintable(status.fix.shown));
    QCOMPARE(status.reader.isEmpty(), state == ReaderStatus::State::NoReader);
    QVERIFY2(text.startsWith(status.reader), qPrintable(status.reader));
    // Nothing is opened to find out.
    QCOMPARE(hid.openDevices, 0);
    QCOMPARE(hid.calls.filter("open"), QStringList());
  }

  // What could not be looked for is named: HID devices that cannot be listed (hidapi under Wine) whatever
  // else is found; why no FTDI device can be looked for (FTDI's driver is missing), with its fix, when no
  // reader is found, and only then.
  void namesWhatCouldNotBeLookedFor_data() {
    QTest::addColumn<bool>("hidReader");
    QTest::addColumn<bool>("serialReader");
    QTest::addColumn<QString>("hidListError");
    QTest::addColumn<QString>("ftdiUnavailable");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fix");
    const QString plugIn = "plug the reader in (a HID reader 2047:0301 or an FTDI USB-serial reader)";
    const QString noDriver = "FTDI's driver is not installed";
    const QString noList = "resolve DLL functions: not found";
    QTest::newRow("HID devices not listed, the FTDI reader usable")
        << false << true << noList << ""
        << "serial reader /dev/ttyUSB0; HID readers cannot be listed: " + noList << "";
    QTest::newRow("no FTDI driver, no reader")
        << false << false << "" << noDriver << "No reader found: " + noDriver
        << plugIn + "; for an FTDI reader, install it";
    QTest::newRow("neither, no reader")
        << false << false << noList << noDriver
        << "No reader found: " + noDriver + "; HID readers cannot be listed: " + noList
        << plugIn + "; for an FTDI reader, install it";
    QTest::newRow("no FTDI driver, the HID reader usable") << true << false << "" << noDriver << "HID reader"
                                                           << "";
  }
  void namesWhatCouldNotBeLookedFor() {
    QFETCH(bool, hidReader);
    QFETCH(bool, serialReader);
    QFETCH(QString, hidListError);
    QFETCH(QString, ftdiUnavailable);
    QFETCH(QString, text);
    QFETCH(QString, fix);
    ReaderSighting found;
    if (hidReader) found.hidDevices = {::hidReader("/dev/hidraw0")};
    found.hidListError = hidListError.toStdString();
    if (serialReader) found.serialPorts = {"ttyUSB0"};
    if (!ftdiUnavailable.isEmpty()) found.ftdiUnavailable = {ftdiUnavailable, "install it"};
    const ReaderStatus status = readerStatus(found, [](const QString&) { return 0; });
    QCOMPARE(status.text.shown, text);
    QCOMPARE(status.fix.shown, fix);
    QCOMPARE(status.usable(), hidReader || serialReader);
  }

  void deviceAccessTellsAMissingFile() {
    QCOMPARE(deviceAccess("/dev/null"), 0);
    QCOMPARE(deviceAccess("/dev/no-such-reader"), ENOENT);
  }
};

QTEST_GUILESS_MAIN(TestReaderStatusLinux)
#include "tst_reader_status_linux.moc"
