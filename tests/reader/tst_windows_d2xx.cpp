// Windows: FTDI's driver and the serial calls behind the D2XX layer, on a computer without FTDI's driver
// and without the serial ports named (Wine): what a press and the status find, and why it says so.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>

#include "reader/reader_status.h"
#include "reader/transport/com_port_d2xx.h"
#include "reader/transport/ftdi_dll_d2xx.h"
#include "reader/transport/system_ftdi.h"

class TestWindowsD2xx : public QObject {
  Q_OBJECT

 private slots:
  // Without ftd2xx.dll in the system folder no device is found, and the reason says what to install; a
  // handle the layer never opened reaches no driver.
  void missingDriverIsNamedWithItsFix() {
    FtdiDllD2xx driver;
    if (!driver.driverPath().isEmpty()) QSKIP("FTDI's driver is installed on this computer");
    FT_HANDLE handle = &driver;
    QCOMPARE(driver.FT_Open(0, &handle), FT_STATUS(FT_DEVICE_NOT_FOUND));
    QCOMPARE(handle, FT_HANDLE(nullptr));
    const QString error = QString::fromStdString(driver.openError());
    QVERIFY2(error.contains("ftd2xx.dll") && error.contains("install FTDI's D2XX driver (CDM) from ftdichip.com"),
             qPrintable(error));
    QCOMPARE(driver.deviceCount(), DWORD(0));
    int unknown = 0;
    DWORD returned = 1;
    std::uint8_t buffer[9];
    QCOMPARE(driver.FT_Read(&unknown, buffer, 9, &returned), FT_STATUS(FT_INVALID_HANDLE));
    QCOMPARE(returned, DWORD(0));
    QCOMPARE(driver.FT_Close(nullptr), FT_STATUS(FT_INVALID_HANDLE));

    const std::unique_ptr<SystemFtdi> ftdi = makeSystemFtdi({});
    QCOMPARE(ftdi->ports(), QStringList());
    QCOMPARE(ftdi->unavailable().reason, driver.driverProblem());
    QVERIFY(!ftdi->unavailable().fix.isEmpty());
  }

  // The driver is taken from the system folder only: a file of its name in the program's folder or the
  // current one (here no library at all) is never loaded.
  void driverIsNeverTakenFromTheProgramsFolder() {
    if (!FtdiDllD2xx().driverPath().isEmpty()) QSKIP("FTDI's driver is installed on this computer");
    QStringList planted;
    for (const QString& folder : {QCoreApplication::applicationDirPath(), QDir::currentPath()}) {
      QFile file(QDir(folder).filePath("ftd2xx.dll"));
      if (file.exists()) continue;
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("not a library");
      planted << file.fileName();
    }
    FtdiDllD2xx driver;
    const QString problem = driver.driverProblem();
    for (const QString& path : planted) QFile::remove(path);
    QCOMPARE(problem, "FTDI's D2XX driver (ftd2xx.dll) is not installed");
    QCOMPARE(driver.driverPath(), QString());
  }

  // A port named is device index 0 and the only one; FTDI's driver plays no part.
  void namedPortIsTheOnlyDevice() {
    const std::unique_ptr<SystemFtdi> ftdi = makeSystemFtdi("COM250");
    QCOMPARE(ftdi->ports(), QStringList{"COM250"});
    QCOMPARE(ftdi->unavailable().reason, QString());
    FT_HANDLE handle = nullptr;
    QCOMPARE(ftdi->d2xx().FT_Open(1, &handle), FT_STATUS(FT_DEVICE_NOT_FOUND));
  }

  // A port that does not open, or is no serial port, is named with the system's reason.
  void serialPortThatDoesNotOpenSaysWhy_data() {
    QTest::addColumn<QString>("port");
    QTest::newRow("no such port") << "COM250";
    QTest::newRow("no serial port") << "\\\\.\\NUL";
  }
  void serialPortThatDoesNotOpenSaysWhy() {
    QFETCH(QString, port);
    ComPortD2xx serial(port);
    FT_HANDLE handle = &serial;
    QCOMPARE(serial.FT_Open(0, &handle), FT_STATUS(FT_DEVICE_NOT_OPENED));
    QCOMPARE(handle, FT_HANDLE(nullptr));
    QVERIFY(!serial.openError().empty());
    QCOMPARE(serial.lastOpenedPort(), QString());
  }

  // No rights on devices: a port named is looked for, anything else the system listed is there.
  void deviceAccessLooksForSerialPortsOnly() {
    QCOMPARE(deviceAccess("COM250"), ENOENT);
    QCOMPARE(deviceAccess("\\\\.\\COM250"), ENOENT);
    QCOMPARE(deviceAccess("\\\\?\\hid#vid_2047&pid_0301#1"), 0);
    QCOMPARE(deviceAccess(FtdiDllD2xx::deviceName(0)), 0);
    QCOMPARE(serialDeviceNode("COM3"), "COM3");
  }
};

QTEST_GUILESS_MAIN(TestWindowsD2xx)
#include "tst_windows_d2xx.moc"
