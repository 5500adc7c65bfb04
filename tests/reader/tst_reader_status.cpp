// The reader status: the virtual reader standing in for the real ones, the transports of each reader
// kind, and the watch that looks for the readers. Which reader a press would use, on Linux's device
// files and with their fixes, is in tst_reader_status_linux.cpp.

#include <QTest>
#include <atomic>
#include <thread>

#include "fakes/fake_ports.h"
#include "reader/reader_status.h"
#include "reader/reader_status_watch.h"
#include "sim/reader_ports.h"

class TestReaderStatus : public QObject {
  Q_OBJECT

 private slots:
  // On the virtual reader the status says so, whatever real readers there are: the ports made for it
  // give the status source a press goes by.
  void virtualReaderStandsIn_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("HID") << int(VirtualReader::Kind::Hid);
    QTest::newRow("FTDI") << int(VirtualReader::Kind::Ftdi);
  }
  void virtualReaderStandsIn() {
    QFETCH(int, kind);
    ReaderPortOptions options;
    options.reader = virtualReaderKind(VirtualReader::Kind(kind));
    QString error;
    const std::unique_ptr<ReaderPorts> ports = ReaderPorts::create(options, &error);
    QVERIFY2(ports, qPrintable(error));
    const ReaderStatus status = ports->statusSource()();
    QCOMPARE(status.state, ReaderStatus::State::Virtual);
    QCOMPARE(status.reader, "virtual reader");
    QCOMPARE(status.text.shown, "virtual reader");
    QVERIFY(status.fix.isEmpty());
    QVERIFY(status.usable());
  }

  // Each kind of the table gives its transports: both real readers, one of them, or the virtual reader,
  // which a record names by its kind whether it opened or not.
  void transportsOfEachKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("names");  // the transports, by the first word of their names, in search order
    QTest::addColumn<QString>("record");     // the record's name for a press that opened nothing
    QTest::newRow("auto") << int(ReaderKind::Auto) << QStringList{"hid", "serial"} << "";
    QTest::newRow("hid") << int(ReaderKind::Hid) << QStringList{"hid"} << "";
    QTest::newRow("ftdi") << int(ReaderKind::Ftdi) << QStringList{"serial"} << "";
    QTest::newRow("virtual-hid") << int(ReaderKind::VirtualHid) << QStringList{"virtual-hid"} << "virtual-hid";
    QTest::newRow("virtual-ftdi") << int(ReaderKind::VirtualFtdi) << QStringList{"virtual-ftdi"}
                                  << "virtual-ftdi";
  }
  void transportsOfEachKind() {
    QFETCH(int, kind);
    QFETCH(QStringList, names);
    QFETCH(QString, record);
    ReaderPortOptions options;
    options.reader = ReaderKind(kind);
    QString error;
    const std::unique_ptr<ReaderPorts> ports = ReaderPorts::create(options, &error);
    QVERIFY2(ports, qPrintable(error));
    QStringList found;
    for (const ReaderTransport* transport : ports->transports()) found << transport->name().section(" ", 0, 0);
    QCOMPARE(found, names);
    QCOMPARE(ports->recordName(nullptr), record);
    QCOMPARE(ports->virtualReader() != nullptr, !record.isEmpty());
  }

  // The status is looked for once at the start, then only when the system says a device came or went,
  // and then on the watch's own thread; the program's thread sees the new status and is told of it.
  void watchLooksWhenTheSystemSaysDevicesChanged() {
    using State = ReaderStatus::State;
    const std::thread::id programThread = std::this_thread::get_id();
    std::atomic<int> looks{0};
    std::atomic<bool> lookedOnProgramThread{false};
    std::atomic<bool> plugged{false};
    std::function<void()> devicesChanged;
    ReaderStatusWatch watch(
        [&] {
          if (looks++ > 0 && std::this_thread::get_id() == programThread) lookedOnProgramThread = true;
          const ReaderStatus usable{State::Usable, "HID reader", verbatim("HID reader"), {}};
          return plugged ? usable : ReaderStatus{};
        },
        [&](std::function<void()> changed) {
          devicesChanged = std::move(changed);
          return std::make_unique<DeviceChanges>();
        });
    int told = 0;
    watch.setChangedObserver([&] { ++told; });
    QVERIFY(watch.listening());
    QCOMPARE(looks.load(), 1);
    QCOMPARE(watch.current().state, State::NoReader);
    plugged = true;
    devicesChanged();
    QTRY_COMPARE(watch.current().state, State::Usable);
    QCOMPARE(told, 1);
    QCOMPARE(looks.load(), 2);
    QVERIFY(!lookedOnProgramThread);
  }

  // Where the system cannot say (no udev daemon), the watch looks again and again on its own thread.
  void watchLooksNowAndThenWithoutTheSystemsWord() {
    std::atomic<int> looks{0};
    ReaderStatusWatch watch(
        [&] {
          ++looks;
          return ReaderStatus{};
        },
        [](std::function<void()>) { return std::unique_ptr<DeviceChanges>(); }, 1);
    QVERIFY(!watch.listening());
    QTRY_VERIFY(looks.load() >= 3);
  }
};

QTEST_GUILESS_MAIN(TestReaderStatus)
#include "tst_reader_status.moc"
