// The virtual FTDI reader in this process, on an injected clock: the chip's latency timer and event
// character on bytes and times alone, and the reader behind the D2XX calls, whose reads end when the chip
// has passed the bytes asked on, or at the read time-out. Every wait only moves the test's clock, so the
// times compared are the model's own, to the nanosecond.

#include <QTest>

#include "reader/reader_link.h"
#include "reader/reader_trace.h"
#include "reader/transport/ftdi_transport.h"
#include "sim/ftdi_chip.h"
#include "sim/in_process_ftdi_reader.h"
#include "sim/reader_fault.h"

namespace {
using Clock = FtdiChip::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

Bytes bytes(const char* hex) {
  const QByteArray raw = QByteArray::fromHex(hex);
  return Bytes(raw.begin(), raw.end());
}

QString hex(const std::uint8_t* data, std::size_t count) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(count)).toHex(' ').toUpper();
}

// A clock whose waits move it to the time waited for, and no further.
struct TestClock {
  Clock::time_point now{std::chrono::hours(1)};
  InProcessFtdiD2xx::ReaderClock clock() {
    return {[this] { return now; }, [this](Clock::time_point until) { now = std::max(now, until); }};
  }
};

// The frame of a read or write command with its tail byte, as the FTDI transport writes it.
Bytes commandFrame(const Bytes& payload) {
  return BuildFrame(ReaderCommandFor(payload.data(), int(payload.size())));
}

constexpr int BaudRate = 19200;
constexpr DWORD ReadTimeoutMs = 100;
}  // namespace

class TestInProcessFtdi : public QObject {
  Q_OBJECT

  std::unique_ptr<VirtualCard> card;
  std::unique_ptr<ReaderResponder> responder;
  TestClock time;
  std::unique_ptr<InProcessFtdiReader> reader;
  FT_HANDLE handle = nullptr;

  D2xx& d2xx() { return reader->d2xx(); }

  FT_STATUS send(const Bytes& payload) {
    const Bytes frame = commandFrame(payload);
    DWORD written = 0;
    const FT_STATUS status = d2xx().FT_Write(handle, frame.data(), DWORD(frame.size()), &written);
    return written == frame.size() ? status : FT_IO_ERROR;
  }

  // The bytes one FT_Read returns, asking for `wanted`.
  QString receive(DWORD wanted) {
    std::array<std::uint8_t, 64> buffer{};
    DWORD returned = 0xFFFF;
    const FT_STATUS status = d2xx().FT_Read(handle, buffer.data(), wanted, &returned);
    return status == FT_OK ? hex(buffer.data(), returned) : QStringLiteral("status %1").arg(status);
  }

  nanoseconds since(Clock::time_point start) const { return time.now - start; }

 private slots:
  void init() {
    card = std::make_unique<VirtualCard>();
    card->write(0x04, {0x11, 0x22, 0x33, 0x44});
    responder = std::make_unique<ReaderResponder>(*card);
    time = TestClock();
    reader = std::make_unique<InProcessFtdiReader>(*responder, time.clock());
    QCOMPARE(d2xx().FT_Open(0, &handle), FT_STATUS(FT_OK));
    QCOMPARE(d2xx().FT_SetTimeouts(handle, ReadTimeoutMs, 0), FT_STATUS(FT_OK));
  }
  void cleanup() {
    reader.reset();
    responder.reset();
    card.reset();
  }

  // The packets a reply leaves the chip in, byte i coming in from the line `byteUs` after byte i - 1, the
  // first `firstUs` after the chip's timer started.
  void chipPassesAReplyOn_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("eventChar");  // -1: none enabled
    QTest::addColumn<int>("timerMs");    // 0: the chip's default
    QTest::addColumn<int>("firstUs");
    QTest::addColumn<int>("byteUs");
    QTest::addColumn<QString>("packets");  // "µs after the last packet: bytes", one per packet
    const QByteArray read = "FD0104112233 44AFFE";
    QTest::newRow("whole reply, the timer")
        << read << -1 << 1 << 7800 << 0 << "8000: FD 01 04 11 22 33 44 AF FE";
    QTest::newRow("whole reply, the default timer")
        << read << -1 << 0 << 7800 << 0 << "16000: FD 01 04 11 22 33 44 AF FE";
    QTest::newRow("whole reply, its stop byte the event character")
        << read << 0xFE << 1 << 7800 << 0 << "7800: FD 01 04 11 22 33 44 AF FE";
    QTest::newRow("on the line, the timer passing on what has come at each expiry")
        << read << -1 << 1 << 500 << 500 << "1000: FD 01|2000: 04 11|3000: 22 33|4000: 44 AF|5000: FE";
    QTest::newRow("on the line, the event character at the last byte")
        << read << 0xFE << 1 << 500 << 500 << "1000: FD 01|2000: 04 11|3000: 22 33|4000: 44 AF|4500: FE";
    QTest::newRow("a value byte that is the event character goes at once, the rest at the stop byte")
        << QByteArray(
               "FD0104FE223344"
               "6DFE")
        << 0xFE << 16 << 7800 << 0 << "7800: FD 01 04 FE|7800: 22 33 44 6D FE";
    QTest::newRow("a reply cut before its stop byte waits for the timer")
        << QByteArray("FD010411") << 0xFE << 1 << 7800 << 0 << "8000: FD 01 04 11";
    QTest::newRow("a stop byte changed waits for the timer")
        << QByteArray(
               "FD01041122334"
               "4AF01")
        << 0xFE << 16 << 7800 << 0 << "16000: FD 01 04 11 22 33 44 AF 01";
  }
  void chipPassesAReplyOn() {
    QFETCH(QByteArray, reply);
    QFETCH(int, eventChar);
    QFETCH(int, timerMs);
    QFETCH(int, firstUs);
    QFETCH(int, byteUs);
    QFETCH(QString, packets);
    const Clock::time_point sent(std::chrono::hours(1));
    FtdiChip chip(sent);
    if (timerMs > 0) chip.setLatencyTimer(milliseconds(timerMs));
    if (eventChar >= 0) chip.setEventChar(std::uint8_t(eventChar));
    const Bytes frame = bytes(reply.replace(' ', "").constData());
    QStringList passed;
    for (const FtdiChip::Packet& packet :
         chip.pass(frame, sent + microseconds(firstUs), microseconds(byteUs)))
      passed << QString("%1: %2")
                    .arg(std::chrono::duration_cast<microseconds>(packet.sent - sent).count())
                    .arg(hex(packet.bytes.data(), packet.bytes.size()));
    QCOMPARE(passed.join('|'), packets);
  }

  // The program's settings last for the port they were made on; a chip that ignores them keeps its own.
  void chipSettingsLastForTheConnection() {
    const Clock::time_point start(std::chrono::hours(1));
    FtdiChip chip(start);
    chip.setLatencyTimer(milliseconds(1));
    chip.setEventChar(0xFE);
    chip.portClosed(start);
    QCOMPARE(chip.latencyTimer(), FtdiLatencyTimer::ChipDefault);
    QCOMPARE(chip.eventChar(), std::nullopt);
    chip.setLatencySettingIgnored(true);
    chip.setEventCharIgnored(true);
    chip.setLatencyTimer(milliseconds(1));
    chip.setEventChar(0xFE);
    QCOMPARE(chip.latencyTimer(), FtdiLatencyTimer::ChipDefault);
    QCOMPARE(chip.eventChar(), std::nullopt);
  }

  // A read returns as soon as the bytes asked have come, or at the read time-out with those that have.
  void readWaitsForTheBytesAskedUpToTheTimeOut() {
    const Clock::time_point start = time.now;
    QCOMPARE(send({CommandReadCell, 0x04}), FT_STATUS(FT_OK));
    QCOMPARE(receive(9), "FD 01 04 11 22 33 44 AF FE");
    QCOMPARE(since(start), nanoseconds::zero());
    QCOMPARE(send({CommandWriteCell, 0x05, 0xCA, 0xFE, 0xBA, 0xBE}), FT_STATUS(FT_OK));
    QCOMPARE(receive(5), "FD 02 05 07 FE");
    QCOMPARE(hex(card->read(0x05)->data(), 4), "CA FE BA BE");
    QCOMPARE(send({CommandReadCell, 0x80}), FT_STATUS(FT_OK));
    QCOMPARE(receive(9), "FD 81 80 01 FE");  // the rest of the nine never comes
    QCOMPARE(since(start), milliseconds(ReadTimeoutMs));
    QCOMPARE(receive(0), "");
  }

  // The reply's latency passes before it comes; a late reply comes past the read time-out and answers the
  // next exchange, ahead of that one's reply, unless the port is closed first.
  void lateReplyAnswersTheNextExchangeWhileOpen() {
    responder->setLatency(milliseconds(30));
    Clock::time_point start = time.now;
    send({CommandReadCell, 0x04});
    QCOMPARE(receive(9), "FD 01 04 11 22 33 44 AF FE");
    QCOMPARE(since(start), milliseconds(30));
    responder->setLatency(milliseconds(0));

    responder->delayReply(2);
    start = time.now;
    send({CommandReadCell, 0x04});
    QCOMPARE(receive(9), "");
    QCOMPARE(since(start), milliseconds(ReadTimeoutMs));
    send({CommandReadCell, 0x05});
    QCOMPARE(receive(9), "FD 01 04 11 22 33 44 AF FE");
    QCOMPARE(since(start), VirtualFtdiFirmware::DelayedReplyTime);
    QCOMPARE(receive(9), "FD 01 05 00 00 00 00 06 FE");

    responder->delayReply(4);
    send({CommandReadCell, 0x04});
    QCOMPARE(receive(9), "");
    QCOMPARE(d2xx().FT_Close(handle), FT_STATUS(FT_OK));
    QCOMPARE(d2xx().FT_Open(0, &handle), FT_STATUS(FT_OK));
    QCOMPARE(d2xx().FT_SetTimeouts(handle, ReadTimeoutMs, 0), FT_STATUS(FT_OK));
    send({CommandReadCell, 0x05});
    QCOMPARE(receive(18), "FD 01 05 00 00 00 00 06 FE");
  }

  // Paced at 19,200 baud a read cell's frame (6 bytes) and its reply (9) take 7.8125 ms on the line. The
  // reply's last byte comes at once with the event character, at the 1 ms timer's next expiry without it,
  // and at the default timer's with neither setting; the chip's timer runs from the reader plugged in.
  void pacedReplyLeavesTheChipAtItsEventCharOrItsTimer_data() {
    QTest::addColumn<bool>("latencyIgnored");  // the program sets 1 ms and the event character FE
    QTest::addColumn<bool>("eventCharIgnored");
    QTest::addColumn<int>("returnUs");
    QTest::newRow("event character") << false << false << 7812;
    QTest::newRow("1 ms timer alone") << false << true << 8000;
    QTest::newRow("the chip's defaults") << true << true << 16000;
  }
  void pacedReplyLeavesTheChipAtItsEventCharOrItsTimer() {
    QFETCH(bool, latencyIgnored);
    QFETCH(bool, eventCharIgnored);
    QFETCH(int, returnUs);
    d2xx().FT_Close(handle);
    reader = std::make_unique<InProcessFtdiReader>(*responder, time.clock());
    reader->setPacing(BaudRate);
    reader->setLatencySettingIgnored(latencyIgnored);
    reader->setEventCharIgnored(eventCharIgnored);
    const Clock::time_point start = time.now;
    FtdiTransport transport(d2xx());
    ReaderLink link({&transport}, {});
    QVERIFY(link.OpenReader());
    const std::uint8_t read04[] = {CommandReadCell, 0x04};
    QCOMPARE(link.ExchangeCommand(read04, 2, 9), "FD 01 04 11 22 33 44 AF FE ");
    QCOMPARE(std::chrono::duration_cast<microseconds>(since(start)).count(), returnUs);
    QCOMPARE(reader->pacedTime(), nanoseconds(7812500));
    link.CloseReader();
  }

  void portIsHeldOnceAndSettingsAreChecked() {
    FT_HANDLE second = nullptr;
    QCOMPARE(d2xx().FT_Open(0, &second), FT_STATUS(FT_DEVICE_NOT_OPENED));
    QCOMPARE(d2xx().FT_Open(1, &second), FT_STATUS(FT_DEVICE_NOT_FOUND));
    QCOMPARE(d2xx().FT_SetLatencyTimer(handle, 0), FT_STATUS(FT_INVALID_PARAMETER));
    QCOMPARE(d2xx().FT_SetDataCharacteristics(handle, 9, FT_STOP_BITS_1, FT_PARITY_NONE),
             FT_STATUS(FT_INVALID_PARAMETER));
    QCOMPARE(d2xx().FT_SetBaudRate(handle, 0), FT_STATUS(FT_INVALID_BAUD_RATE));
    QCOMPARE(d2xx().FT_SetLatencyTimer(handle, 5), FT_STATUS(FT_OK));
    QCOMPARE(d2xx().FT_SetChars(handle, 0xFE, 1, 0, 0), FT_STATUS(FT_OK));
    QCOMPARE(reader->latencyTimer(), milliseconds(5));
    const FT_HANDLE closed = handle;
    QCOMPARE(d2xx().FT_Close(closed), FT_STATUS(FT_OK));
    QCOMPARE(reader->latencyTimer(), FtdiLatencyTimer::ChipDefault);
    QCOMPARE(d2xx().FT_Close(closed), FT_STATUS(FT_INVALID_HANDLE));
    QCOMPARE(d2xx().FT_Open(0, &handle), FT_STATUS(FT_OK));
    DWORD written = 1;
    QCOMPARE(d2xx().FT_Write(closed, "x", 1, &written), FT_STATUS(FT_INVALID_HANDLE));
    QCOMPARE(written, DWORD(0));
    QCOMPARE(d2xx().FT_SetChars(closed, 0xFE, 1, 0, 0), FT_STATUS(FT_INVALID_HANDLE));
  }

  // Pulled out, every call fails and the reader is not found again; the trace sees its bytes as it sees
  // the pseudo-terminal's.
  void unpluggedAndTraced() {
    QStringList trace;
    TracingD2xx traced(d2xx(), [&trace](const QString& line) { trace << line; });
    FtdiTransport transport(traced);
    ReaderLink link({&transport}, {});
    d2xx().FT_Close(handle);
    QVERIFY(link.OpenReader());
    const std::uint8_t read04[] = {CommandReadCell, 0x04};
    QCOMPARE(link.ExchangeCommand(read04, 2, 9), "FD 01 04 11 22 33 44 AF FE ");
    QCOMPARE(trace, (QStringList{"> FD 01 04 05 FE 00", "< FD 01 04 11 22 33 44 AF FE"}));
    responder->unplugAt(2);
    QCOMPARE(link.ExchangeCommand(read04, 2, 9), QString());
    link.CloseReader();
    QVERIFY(!link.OpenReader());
    QCOMPARE(responder->exchangeCount(), 1);
  }
};

QTEST_GUILESS_MAIN(TestInProcessFtdi)
#include "tst_in_process_ftdi.moc"
