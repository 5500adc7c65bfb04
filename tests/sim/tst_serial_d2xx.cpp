// The serial D2XX layer against the virtual FTDI reader on a pseudo-terminal: the production serial code
// opens the terminal as device index 0 and exchanges real bytes with the reader's worker thread.

#include <fcntl.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

#include "reader/transport/serial_d2xx.h"
#include "reader/reader_link.h"
#include "reader/transport/ftdi_transport.h"
#include "reader/transport/hid_transport.h"
#include "sim/pty_ftdi_reader.h"
#include "sim/reader_responder.h"
#include "sim/virtual_card.h"
#include "sim/virtual_reader.h"

namespace {
constexpr DWORD ReadTimeoutMs = 100;
constexpr int ChipDefaultTimerMs = 16;

QString hex(const std::uint8_t* data, DWORD count) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(count)).toHex(' ').toUpper();
}

// The file descriptors this process has open.
QStringList openDescriptors() {
  return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
}
}  // namespace

class TestSerialD2xx : public QObject {
  Q_OBJECT

  std::unique_ptr<VirtualReader> reader;
  FT_HANDLE handle = nullptr;

  D2xx& d2xx() { return reader->d2xx(); }

  // Writes the frame of a payload (with its tail byte) and returns the status of the write.
  FT_STATUS send(const Bytes& payload) {
    const std::vector<std::uint8_t> frame = BuildFrame(ReaderCommandFor(payload.data(), int(payload.size())));
    DWORD written = 0;
    const FT_STATUS status = d2xx().FT_Write(handle, frame.data(), DWORD(frame.size()), &written);
    return written == frame.size() ? status : FT_IO_ERROR;
  }

  // The bytes one FT_Read returns, asking for `wanted`.
  QString receive(DWORD wanted) {
    std::array<std::uint8_t, 256> buffer{};
    DWORD returned = 0xFFFF;
    const FT_STATUS status = d2xx().FT_Read(handle, buffer.data(), wanted, &returned);
    return status == FT_OK ? hex(buffer.data(), returned) : QStringLiteral("status %1").arg(status);
  }

 private slots:
  void init() {
    QString error;
    reader = VirtualReader::create(VirtualReader::Kind::Ftdi, {}, &error);
    QVERIFY2(reader, qPrintable(error));
    reader->card().write(0x04, {0x11, 0x22, 0x33, 0x44});
    QCOMPARE(d2xx().FT_Open(0, &handle), FT_STATUS(FT_OK));
    QCOMPARE(d2xx().FT_SetTimeouts(handle, ReadTimeoutMs, 0), FT_STATUS(FT_OK));
    QCOMPARE(d2xx().FT_SetDataCharacteristics(handle, FT_BITS_8, FT_STOP_BITS_1, FT_PARITY_NONE),
             FT_STATUS(FT_OK));
    QCOMPARE(d2xx().FT_SetBaudRate(handle, 19200), FT_STATUS(FT_OK));
  }
  void cleanup() {
    if (reader) d2xx().FT_Close(handle);
    reader.reset();
  }

  // The journal names a serial reader by the port that opened, not by what a listing says later.
  void namesThePortItOpened() {
    VirtualCard card;
    ReaderResponder responder(card);
    QString error;
    const std::unique_ptr<PtyFtdiReader> pty = PtyFtdiReader::create(responder, &error);
    QVERIFY2(pty, qPrintable(error));
    SerialD2xx serial([&] { return QStringList{"/dev/zyq-no-such-port", pty->devicePath()}; });
    FT_HANDLE opened = nullptr;
    QCOMPARE(serial.FT_Open(0, &opened), FT_STATUS(FT_DEVICE_NOT_OPENED));
    QCOMPARE(serial.lastOpenedPort(), "");
    QCOMPARE(serial.FT_Open(1, &opened), FT_STATUS(FT_OK));
    QCOMPARE(serial.lastOpenedPort(), pty->devicePath());
    FT_HANDLE failed = nullptr;
    QCOMPARE(serial.FT_Open(0, &failed), FT_STATUS(FT_DEVICE_NOT_OPENED));
    QCOMPARE(serial.lastOpenedPort(), pty->devicePath());
    serial.FT_Close(opened);
  }

  void readAndWriteCells() {
    QCOMPARE(send({CommandReadCell, 0x04}), FT_STATUS(FT_OK));
    QCOMPARE(receive(9), "FD 01 04 11 22 33 44 AF FE");
    QCOMPARE(send({CommandWriteCell, 0x05, 0xCA, 0xFE, 0xBA, 0xBE}), FT_STATUS(FT_OK));
    QCOMPARE(receive(5), "FD 02 05 07 FE");
    QCOMPARE(hex(reader->card().read(0x05)->data(), 4), "CA FE BA BE");
    QCOMPARE(send({CommandReadCell, 0x80}), FT_STATUS(FT_OK));
    QCOMPARE(receive(9), "FD 81 80 01 FE");  // the rest of the nine never comes
  }

  void shortReplyIsReturnedAsItCame() {
    reader->responder().cutReply(1, 4);
    send({CommandReadCell, 0x04});
    QCOMPARE(receive(9), "FD 01 04 11");
    reader->responder().dropReply(2);
    send({CommandReadCell, 0x04});
    QCOMPARE(receive(9), "");
  }

  // A reply that comes after the read gave up stays for the next read, ahead of that exchange's reply.
  void lateReplyIsReadNext() {
    reader->responder().delayReply(1);
    d2xx().FT_SetTimeouts(handle, 10, 0);
    send({CommandReadCell, 0x04});
    QCOMPARE(receive(9), "");
    d2xx().FT_SetTimeouts(handle, 5000, 0);
    send({CommandReadCell, 0x05});
    QCOMPARE(receive(9), "FD 01 04 11 22 33 44 AF FE");
    QCOMPARE(receive(9), "FD 01 05 00 00 00 00 06 FE");
  }

  // A pseudo-terminal refuses the driver's low-latency mode, as a port of another driver does; the port
  // then works on as it was.
  void ptyRefusesTheLatencyTimer() {
    VirtualCard card;
    ReaderResponder responder(card);
    QString error;
    const auto pty = PtyFtdiReader::create(responder, &error);
    QVERIFY2(pty, qPrintable(error));
    SerialD2xx serial([&pty] { return QStringList{pty->devicePath()}; });
    FT_HANDLE own = nullptr;
    QCOMPARE(serial.FT_Open(0, &own), FT_STATUS(FT_OK));
    QCOMPARE(serial.FT_SetTimeouts(own, ReadTimeoutMs, 0), FT_STATUS(FT_OK));
    QCOMPARE(serial.FT_SetLatencyTimer(own, 1), FT_STATUS(FT_NOT_SUPPORTED));
    QCOMPARE(serial.FT_SetLatencyTimer(own, 0), FT_STATUS(FT_INVALID_PARAMETER));
    QCOMPARE(serial.FT_SetLatencyTimer(nullptr, 1), FT_STATUS(FT_INVALID_HANDLE));
    // Nor has Linux's FTDI driver an event character to set, so the virtual chip gets none either.
    QCOMPARE(serial.FT_SetChars(own, 0xFE, 1, 0, 0), FT_STATUS(FT_NOT_SUPPORTED));
    QCOMPARE(serial.FT_SetChars(nullptr, 0xFE, 1, 0, 0), FT_STATUS(FT_INVALID_HANDLE));
    QCOMPARE(d2xx().FT_SetChars(handle, 0xFE, 1, 0, 0), FT_STATUS(FT_NOT_SUPPORTED));
    const std::uint8_t frame[] = {0xFD, CommandReadCell, 0x04, 0x05, 0xFE, 0x00};
    DWORD written = 0;
    QCOMPARE(serial.FT_Write(own, frame, sizeof frame, &written), FT_STATUS(FT_OK));
    std::array<std::uint8_t, 9> reply{};
    DWORD returned = 0;
    QCOMPARE(serial.FT_Read(own, reply.data(), DWORD(reply.size()), &returned), FT_STATUS(FT_OK));
    QCOMPARE(hex(reply.data(), returned), "FD 01 04 00 00 00 00 05 FE");
    serial.FT_Close(own);
  }

  // The virtual chip learns the timer the program sets, which lasts for that connection; the reader
  // link sets 1 ms. Ignoring the program's setting keeps the chip's default.
  void chipTakesTheProgramsLatencyTimer() {
    QCOMPARE(int(reader->ftdiLatencyTimer().count()), ChipDefaultTimerMs);
    QCOMPARE(d2xx().FT_SetLatencyTimer(handle, 0), FT_STATUS(FT_INVALID_PARAMETER));
    QCOMPARE(int(reader->ftdiLatencyTimer().count()), ChipDefaultTimerMs);
    QCOMPARE(d2xx().FT_SetLatencyTimer(handle, 5), FT_STATUS(FT_OK));
    QCOMPARE(int(reader->ftdiLatencyTimer().count()), 5);
    d2xx().FT_Close(handle);
    QCOMPARE(int(reader->ftdiLatencyTimer().count()), ChipDefaultTimerMs);

    HidTransport hid(reader->hidPort());
    FtdiTransport ftdi(d2xx());
    ReaderLink link({&hid, &ftdi}, {});
    link.OpenReader();
    QVERIFY(ftdi.FtHandle);
    QCOMPARE(int(reader->ftdiLatencyTimer().count()), 1);
    link.CloseReader();
    reader->setFtdiLatencySettingIgnored(true);
    link.OpenReader();
    QVERIFY(ftdi.FtHandle);
    QCOMPARE(int(reader->ftdiLatencyTimer().count()), ChipDefaultTimerMs);
    link.CloseReader();
  }

  // Paced, the chip sends a reply only when its timer runs out, and each reply starts the timer again:
  // the replies are at least a timer apart, whatever the line and the machine do. The line is fast here,
  // so that the timer, not the line, sets the pace.
  void pacedRepliesWaitForTheLatencyTimer() {
    constexpr int Exchanges = 8;
    reader->setLineTiming({}, 115200);
    d2xx().FT_SetTimeouts(handle, 5000, 0);
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < Exchanges; ++i) {
      QCOMPARE(send({CommandReadCell, 0x04}), FT_STATUS(FT_OK));
      QCOMPARE(receive(9), "FD 01 04 11 22 33 44 AF FE");
    }
    QVERIFY2(elapsed.elapsed() >= (Exchanges - 1) * ChipDefaultTimerMs,
             qPrintable(QStringLiteral("%1 ms").arg(elapsed.elapsed())));
  }

  // A program started from this one (the text editor) inherits no descriptor of the reader's: neither
  // side of the pseudo-terminal nor the serial port opened on it.
  void descriptorsAreClosedOnExec() {
    const QStringList before = openDescriptors();
    VirtualCard card;
    ReaderResponder responder(card);
    QString error;
    const std::unique_ptr<PtyFtdiReader> pty = PtyFtdiReader::create(responder, &error);
    QVERIFY2(pty, qPrintable(error));
    SerialD2xx serial([&] { return QStringList{pty->devicePath()}; });
    FT_HANDLE opened = nullptr;
    QCOMPARE(serial.FT_Open(0, &opened), FT_STATUS(FT_OK));
    QStringList added = openDescriptors();
    added.removeIf([&before](const QString& fd) { return before.contains(fd); });
    QVERIFY2(added.size() >= 3, qPrintable(added.join(' ')));  // the terminal's two sides and the port
    for (const QString& fd : added) {
      const QString target = QFileInfo(QStringLiteral("/proc/self/fd/") + fd).symLinkTarget();
      QVERIFY2(fcntl(fd.toInt(), F_GETFD) & FD_CLOEXEC, qPrintable(target + " is inherited"));
    }
    serial.FT_Close(opened);
  }

  // A closed handle stays closed, even once another port is open; the reader link forgets the handle it
  // closed, so nothing it sends later reaches a port opened meanwhile. (AddressSanitizer holds freed
  // memory back, so a port's address comes back only with
  // ASAN_OPTIONS=quarantine_size_mb=0:thread_local_quarantine_size_kb=0.)
  void closedHandleReachesNoLaterPort() {
    const FT_HANDLE closed = handle;
    QCOMPARE(d2xx().FT_Close(closed), FT_STATUS(FT_OK));
    QCOMPARE(d2xx().FT_Open(0, &handle), FT_STATUS(FT_OK));
    DWORD written = 1;
    QCOMPARE(d2xx().FT_Write(closed, "x", 1, &written), FT_STATUS(FT_INVALID_HANDLE));
    QCOMPARE(d2xx().FT_Close(handle), FT_STATUS(FT_OK));

    HidTransport hid(reader->hidPort());
    FtdiTransport ftdi(d2xx());
    ReaderLink link({&hid, &ftdi}, {});
    link.OpenReader();
    QVERIFY(ftdi.FtHandle);
    link.CloseReader();
    QCOMPARE(ftdi.FtHandle, FT_HANDLE(nullptr));
    QCOMPARE(d2xx().FT_Open(0, &handle), FT_STATUS(FT_OK));
    QCOMPARE(d2xx().FT_SetTimeouts(handle, ReadTimeoutMs, 0), FT_STATUS(FT_OK));
    const std::uint8_t read04[] = {CommandReadCell, 0x04};
    QCOMPARE(link.ExchangeCommand(read04, 2, 9), QString());
    QCOMPARE(receive(9), QString());  // and no reply is waiting on the open port
  }

  void openFails_data() {
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("status");
    QTest::newRow("no device") << QStringList() << 0 << int(FT_DEVICE_NOT_FOUND);
    QTest::newRow("index past the devices") << QStringList{"/dev/null"} << 1 << int(FT_DEVICE_NOT_FOUND);
    QTest::newRow("negative index") << QStringList{"/dev/null"} << -1 << int(FT_DEVICE_NOT_FOUND);
    QTest::newRow("port that does not open")
        << QStringList{"/nonexistent/ttyUSB0"} << 0 << int(FT_DEVICE_NOT_OPENED);
  }
  void openFails() {
    QFETCH(QStringList, ports);
    QFETCH(int, index);
    QFETCH(int, status);
    SerialD2xx serial([ports] { return ports; });
    FT_HANDLE opened = &serial;
    QCOMPARE(int(serial.FT_Open(index, &opened)), status);
    QVERIFY(!opened);
  }

  void portIsHeldOnceAndHandlesAreChecked() {
    FT_HANDLE second = nullptr;
    QCOMPARE(d2xx().FT_Open(0, &second), FT_STATUS(FT_DEVICE_NOT_OPENED));
    QCOMPARE(d2xx().FT_Close(nullptr), FT_STATUS(FT_INVALID_HANDLE));
    int unknown = 0;
    QCOMPARE(d2xx().FT_Close(&unknown), FT_STATUS(FT_INVALID_HANDLE));
    QCOMPARE(d2xx().FT_Close(handle), FT_STATUS(FT_OK));
    QCOMPARE(d2xx().FT_Close(handle), FT_STATUS(FT_INVALID_HANDLE));
    QCOMPARE(receive(9), QStringLiteral("status %1").arg(FT_INVALID_HANDLE));
    DWORD written = 1;
    QCOMPARE(d2xx().FT_Write(handle, "x", 1, &written), FT_STATUS(FT_INVALID_HANDLE));
    QCOMPARE(written, DWORD(0));
    QCOMPARE(d2xx().FT_Open(0, &handle), FT_STATUS(FT_OK));  // free again once closed
  }

  void settingsAreChecked() {
    QCOMPARE(d2xx().FT_SetDataCharacteristics(handle, 9, FT_STOP_BITS_1, FT_PARITY_NONE),
             FT_STATUS(FT_INVALID_PARAMETER));
    QCOMPARE(d2xx().FT_SetDataCharacteristics(handle, FT_BITS_8, 1, FT_PARITY_NONE),
             FT_STATUS(FT_INVALID_PARAMETER));
    QCOMPARE(d2xx().FT_SetDataCharacteristics(handle, FT_BITS_8, FT_STOP_BITS_1, 5),
             FT_STATUS(FT_INVALID_PARAMETER));
    QCOMPARE(d2xx().FT_SetBaudRate(handle, 0), FT_STATUS(FT_INVALID_BAUD_RATE));
    QCOMPARE(d2xx().FT_SetTimeouts(nullptr, 100, 0), FT_STATUS(FT_INVALID_HANDLE));
  }
};

QTEST_GUILESS_MAIN(TestSerialD2xx)
#include "tst_serial_d2xx.moc"
