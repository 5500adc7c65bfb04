// The reader link on bytes alone: frames, reports, replies, finding the reader, the beep, one action
// at a time.

#include <QTest>
#include <QTimer>
#include <limits>
#include <map>
#include <stdexcept>

#include "cards/card_cells.h"
#include "fakes/fake_ports.h"
#include "reader/reader_link.h"
#include "reader/transport/ftdi_transport.h"
#include "reader/transport/hid_transport.h"

namespace {
// Padding that fills a HID report up to 64 bytes. A two-byte payload takes 3F, the count and a
// five-byte frame, 7 bytes in all, which leaves 57; the six-byte write payload makes a nine-byte
// frame, 11 bytes in all, which leaves 53.
const QString Zeros57 = QStringLiteral(" 00").repeated(57);
const QString Zeros53 = QStringLiteral(" 00").repeated(53);

QByteArray bytes(const char* hex) {
  return QByteArray::fromHex(hex);
}

// The scripted FTDI port with the chip's settings logged too: each latency timer asked, answered as
// latencyAnswers says (latencyStatus for one it does not name), and the event character.
class ChipD2xx : public FakeD2xx {
 public:
  // Keyed by the timer value asked for. An empty map leaves the answers to the base fake, so tests
  // that do not care about latency need not fill it.
  std::map<int, FT_STATUS> latencyAnswers;
  FT_STATUS charsStatus = FT_OK;

  // The base fake is called first, so the request lands in the call log even when the answer is
  // then replaced. With only 1 in the map, a request for 1 gets the scripted status and a request
  // for 2 gets the base's own.
  FT_STATUS FT_SetLatencyTimer(FT_HANDLE handle, UCHAR timerMs) override {
    const FT_STATUS status = FakeD2xx::FT_SetLatencyTimer(handle, timerMs);
    const auto answer = latencyAnswers.find(timerMs);
    return answer == latencyAnswers.end() ? status : answer->second;
  }
  // Logs the two characters in hex and the two enable flags as numbers, so event character FE
  // switched on and error character 00 switched off read "chars FE 1 00 0". The call is logged
  // before a scripted refusal is returned.
  FT_STATUS FT_SetChars(FT_HANDLE, UCHAR eventChar, UCHAR eventEnabled, UCHAR errorChar,
                        UCHAR errorEnabled) override {
    calls << QString("chars %1 %2 %3 %4")
                 .arg(hexBytes(&eventChar, 1))
                 .arg(eventEnabled)
                 .arg(hexBytes(&errorChar, 1))
                 .arg(errorEnabled);
    return charsStatus;
  }
};
}  // namespace

// Drives a ReaderLink through its two transports, with a fake port under each, and judges it by
// the fakes' call logs, the reply texts and the link's state. A test scripts the fakes first:
// which devices exist, which opens fail, what the reads return. It then opens, exchanges and
// closes through the link and compares the log. The fakes and the beep counter are shared members,
// so init puts them back before each test.
class TestReader : public QObject {
  Q_OBJECT

  FakeHidPort hid;
  ChipD2xx d2xx;
  int computerBeeps = 0;
  // The link holds plain pointers to both transports, so they have to outlive it. Members are
  // destroyed in reverse order of declaration, which takes the link down first.
  std::unique_ptr<HidTransport> hidTransport;
  std::unique_ptr<FtdiTransport> ftdiTransport;
  std::unique_ptr<ReaderLink> link;

  // Sends a payload written as hex and returns the reply text. The byte array is a named local
  // because the link is handed a pointer into it. Tests that also want the frame byte count call
  // ExchangeCommand themselves.
  QString exchange(const char* payloadHex, int replyLength) {
    const QByteArray payload = bytes(payloadHex);
    return link->ExchangeCommand(reinterpret_cast<const std::uint8_t*>(payload.constData()),
                                 int(payload.size()), replyLength);
  }

 private slots:
  // Qt Test calls this before each test row, so logs, scripted reads and hooks do not leak from
  // one row to the next.
  void init() {
    hid = FakeHidPort();
    d2xx = ChipD2xx();
    computerBeeps = 0;
    hidTransport = std::make_unique<HidTransport>(hid);
    ftdiTransport = std::make_unique<FtdiTransport>(d2xx);
    // The order of the vector is the search order: HID is tried first, FTDI after it. The callback
    // stands in for the computer's beep and just counts.
    link = std::make_unique<ReaderLink>(std::vector<ReaderTransport*>{hidTransport.get(), ftdiTransport.get()},
                                        [this] { ++computerBeeps; });
  }

  void checksum_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("expected");
    QTest::newRow("read cell 04") << bytes("0104") << 0x05;
    QTest::newRow("beep") << bytes("0301") << 0x04;
    QTest::newRow("write 05020000 to 04") << bytes("020405020000") << 0x0D;
    // The sum keeps its low byte: 02 + 05 is 07, and each FF added takes one off, so four of them
    // leave 03.
    QTest::newRow("write FFFFFFFF to 05") << bytes("0205FFFFFFFF") << 0x03;
    // The exception to plain addition: when the running sum is 80 and the next byte is 80, the
    // result is FF, not the 00 that the low byte of 100 would give. The next row reaches the same
    // state midway, since 02 + 7E is 80.
    QTest::newRow("80 then 80") << bytes("8080") << 0xFF;
    QTest::newRow("running 80 meets 80") << bytes("027E80") << 0xFF;
    QTest::newRow("empty") << QByteArray() << 0x00;
  }
  void checksum() {
    QFETCH(QByteArray, payload);
    QFETCH(int, expected);
    QCOMPARE(
        int(FrameChecksum(reinterpret_cast<const std::uint8_t*>(payload.constData()), int(payload.size()))),
        expected);
  }

  // BeepReport is a ready-made constant, so it could drift from the code that builds reports. It
  // is checked against fixed text and against the report built from the beep command by the
  // ordinary path.
  void beepReportIsTheBeepCommandsReport() {
    QCOMPARE(hexBytes(BeepReport.data(), BeepReport.size()), "3F 05 FD 03 01 04 FE" + Zeros57);
    const std::uint8_t beep[] = {CommandBeep, 0x01};
    QVERIFY(BeepReport == BuildHidReport(BuildFrame(ReaderCommandFor(beep, 2))));
  }

  // The same payload is wrapped differently for each reader: HID gets the report id, the frame
  // length and zero padding, FTDI gets the bare frame and one 00 after the stop byte. The expected
  // bytes are written out in full, not computed.
  void workedExamplesOnBothReaders_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("replyLength");
    QTest::addColumn<QString>("hidReport");
    QTest::addColumn<QString>("ftdiFrame");
    QTest::newRow("read cell 04") << bytes("0104") << 9 << "3F 05 FD 01 04 05 FE" + Zeros57
                                  << "FD 01 04 05 FE 00";
    QTest::newRow("write 05020000 to cell 04")
        << bytes("020405020000") << 5 << "3F 09 FD 02 04 05 02 00 00 0D FE" + Zeros53
        << "FD 02 04 05 02 00 00 0D FE 00";
  }
  void workedExamplesOnBothReaders() {
    QFETCH(QByteArray, payload);
    QFETCH(int, replyLength);
    QFETCH(QString, hidReport);
    QFETCH(QString, ftdiFrame);

    hid.devices = {hidReader("hid-1")};
    link->OpenReader();
    exchange(payload.toHex().constData(), replyLength);
    link->CloseReader();
    QCOMPARE(hid.writes(), QStringList{"write " + hidReport});
    // HID asks for a whole 64-byte report whatever reply length the caller gave; FTDI below asks
    // for exactly replyLength bytes.
    QVERIFY(hid.calls.contains("read 64 200"));

    // With no HID device left, the same link has to fall through to FTDI on its next open.
    hid.devices.clear();
    d2xx.present = true;
    link->OpenReader();
    exchange(payload.toHex().constData(), replyLength);
    link->CloseReader();
    QCOMPARE(d2xx.writes(), QStringList{"write " + ftdiFrame});
    QVERIFY(d2xx.calls.contains(QString("read %1").arg(replyLength)));
  }

  // The reply text keeps every byte of the report; the frame byte count is what byte 1 says, at most
  // the bytes the report holds.
  void hidReplyText_data() {
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("countByte");
    QTest::addColumn<int>("expectedLength");
    QTest::addColumn<int>("expectedFrameBytes");
    QTest::newRow("whole report") << 64 << 9 << 186 << 9;
    QTest::newRow("byte 1 says 3: the text still has 62 bytes") << 64 << 3 << 186 << 3;
    QTest::newRow("byte 1 past the report") << 64 << 255 << 186 << 62;
    // Nine bytes less the report id and the count byte leave seven, each three characters long:
    // 21. The count byte claims 9, but only those 7 are counted. A full report gives 62 bytes and
    // 186 characters in the same way.
    QTest::newRow("short report") << 9 << 9 << 21 << 7;
    QTest::newRow("time-out") << 0 << 9 << 0 << 0;
    QTest::newRow("error") << -1 << 9 << 0 << 0;
    QTest::newRow("report id only") << 1 << 9 << 0 << 0;
    QTest::newRow("two bytes") << 2 << 9 << 0 << 0;
  }
  void hidReplyText() {
    QFETCH(int, result);
    QFETCH(int, countByte);
    QFETCH(int, expectedLength);
    QFETCH(int, expectedFrameBytes);
    hid.devices = {hidReader("hid-1")};
    QByteArray report = hidReport("FD01041122334455FE");
    // Overwrites the count that the helper filled in, so the claimed length can disagree with the
    // bytes really there.
    report[1] = char(countByte);
    hid.reads.push_back({result, report});
    link->OpenReader();
    // Starts at a value that no row expects, so a count left unwritten fails the comparison. The
    // FTDI and negative-count tests do the same.
    int frameBytes = -1;
    const QByteArray payload = bytes("0104");
    const QString reply =
        link->ExchangeCommand(reinterpret_cast<const std::uint8_t*>(payload.constData()), 2, 9, &frameBytes);
    QCOMPARE(reply.size(), expectedLength);
    QCOMPARE(frameBytes, expectedFrameBytes);
    if (expectedLength == 186) QVERIFY(reply.startsWith("FD 01 04 11 22 33 44 "));
  }

  // Pins that a reply arriving after its exchange timed out is not thrown away. The first read
  // returns 0, so the command for cell 04 gets an empty text; the command for cell 05 then
  // receives the reply for 04. A caller therefore has to check which cell a reply names.
  void hidLateReplyBecomesNextExchangesReply() {
    hid.devices = {hidReader("hid-1")};
    link->OpenReader();
    hid.reads = {{0, {}}, {64, hidReport("FD010411223344")}, {64, hidReport("FD010500000000")}};
    QCOMPARE(exchange("0104", 9), QString());
    QVERIFY(exchange("0105", 9).startsWith("FD 01 04 11 22 33 44 "));
  }

  void ftdiReplyText_data() {
    QTest::addColumn<uint>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedFrameBytes");
    QTest::newRow("whole reply") << uint(FT_OK) << bytes("FD01041122334455FE")
                                 << "FD 01 04 11 22 33 44 55 FE " << 9;
    QTest::newRow("four bytes") << uint(FT_OK) << bytes("FD010411") << "FD 01 04 11 " << 4;
    QTest::newRow("nothing came") << uint(FT_OK) << QByteArray() << "" << 0;
    // Bytes that came along with an error status are dropped: four are scripted, yet the text is
    // empty and the count is 0.
    QTest::newRow("io error") << uint(FT_IO_ERROR) << bytes("FD010411") << "" << 0;
  }
  void ftdiReplyText() {
    QFETCH(uint, status);
    QFETCH(QByteArray, reply);
    QFETCH(QString, expected);
    QFETCH(int, expectedFrameBytes);
    d2xx.present = true;
    d2xx.reads.push_back({status, reply});
    link->OpenReader();
    int frameBytes = -1;
    const QByteArray payload = bytes("0104");
    QCOMPARE(
        link->ExchangeCommand(reinterpret_cast<const std::uint8_t*>(payload.constData()), 2, 9, &frameBytes),
        expected);
    QCOMPARE(frameBytes, expectedFrameBytes);
  }

  // A negative count would build a frame shorter than its header: nothing is sent on either reader.
  void negativeCountIsRefused_data() {
    QTest::addColumn<bool>("onHid");
    QTest::addColumn<int>("count");
    QTest::newRow("HID, -1") << true << -1;
    QTest::newRow("HID, -5") << true << -5;
    QTest::newRow("FTDI, -1") << false << -1;
    // The far end of the range, where negating the count would overflow.
    QTest::newRow("FTDI, lowest") << false << std::numeric_limits<std::int32_t>::min();
  }
  void negativeCountIsRefused() {
    QFETCH(bool, onHid);
    QFETCH(int, count);
    if (onHid) hid.devices = {hidReader("hid-1")};
    d2xx.present = !onHid;
    link->OpenReader();
    const std::uint8_t payload[] = {0x01, 0x04};
    int frameBytes = -1;
    QCOMPARE(link->ExchangeCommand(payload, count, 9, &frameBytes), QString());
    QCOMPARE(frameBytes, 0);
    QVERIFY(hid.writes().isEmpty());
    QVERIFY(d2xx.writes().isEmpty());
    QCOMPARE(link->PendingCommand, nullptr);
  }

  // Each byte becomes two upper-case hex digits and a space, the last one included. FD has its top
  // bit set, so it would show if the byte were widened as a signed value; 05 shows that the
  // leading zero is kept.
  void replyTextOfHighBytes() {
    const std::uint8_t reply[] = {0x05, 0xFD, 0x00};
    QCOMPARE(ReplyText(reply, 3), QString("05 FD 00 "));
  }

  void findingTheReader_data() {
    QTest::addColumn<std::vector<HidDeviceInfo>>("devices");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<bool>("ftdiPresent");
    QTest::addColumn<QStringList>("expectedCalls");
    QTest::addColumn<bool>("expectHid");
    QTest::addColumn<bool>("expectFtdi");
    // The chip's settings right after the baud rate: it would hold every short reply 16 ms otherwise. The
    // event character is the replies' stop byte.
    const QStringList ftdiOpen = {"open 0",     "timeouts 100 0", "data 8 0 0",
                                  "baud 19200", "latency 1",      "chars FE 1 00 0"};
    QTest::newRow("HID preferred over FTDI")
        << std::vector<HidDeviceInfo>{hidReader("hid-1")} << QStringList() << true
        << QStringList{"enumerate", "open hid-1", "nonblocking 1"} << true << false;
    // The device with another product id is passed over, and hid-1 is the first match. Its failed
    // open ends the HID search: hid-2 would open, but the log has no attempt at it.
    QTest::newRow("first matching HID only, failed open falls back to FTDI")
        << std::vector<HidDeviceInfo>{{"other", 0x2047, 0x0302}, hidReader("hid-1"), hidReader("hid-2")}
        << QStringList{"hid-1"} << true << QStringList{"enumerate", "open hid-1"} + ftdiOpen << false << true;
    // Vendor and product id must both match: one device here has the reader's vendor with another
    // product, the other has the product with another vendor.
    QTest::newRow("other product id ignored")
        << std::vector<HidDeviceInfo>{{"other", 0x2047, 0x0302}, {"mouse", 0x046D, 0x0301}} << QStringList()
        << true << QStringList{"enumerate"} + ftdiOpen << false << true;
    QTest::newRow("no reader at all") << std::vector<HidDeviceInfo>{} << QStringList() << false
                                      << QStringList{"enumerate", "open 0"} << false << false;
  }
  void findingTheReader() {
    QFETCH(std::vector<HidDeviceInfo>, devices);
    QFETCH(QStringList, failing);
    QFETCH(bool, ftdiPresent);
    QFETCH(QStringList, expectedCalls);
    QFETCH(bool, expectHid);
    QFETCH(bool, expectFtdi);
    hid.devices = devices;
    hid.failingPaths = failing;
    d2xx.present = ftdiPresent;
    link->OpenReader();
    // The two logs are joined end to end, HID first, so this checks the order within each port but
    // not how the calls of the two interleave.
    QCOMPARE(hid.calls + d2xx.calls, expectedCalls);
    QCOMPARE(hidTransport->HidHandle != nullptr, expectHid);
    QCOMPARE(ftdiTransport->FtHandle != nullptr, expectFtdi);
  }

  // An open that finds no usable reader keeps what would not open and why; the next open starts afresh.
  void openFailureSaysWhatWouldNotOpen() {
    // Only hid-1 is set to fail, yet the open finds nothing: hid-2 is not tried, and d2xx.present
    // is still false, so FTDI fails too. Both reasons are kept side by side.
    hid.devices = {hidReader("hid-1"), hidReader("hid-2")};
    hid.failingPaths = {"hid-1"};
    hid.openErrorText = "Permission denied";
    d2xx.openErrorText = "Device or resource busy";
    link->OpenReader();
    QVERIFY(!link->readerOpened());
    QCOMPARE(link->openFailure().hidPath, std::string("hid-1"));
    QCOMPARE(link->openFailure().hidError, std::string("Permission denied"));
    QCOMPARE(link->openFailure().ftdiError, std::string("Device or resource busy"));

    d2xx.present = true;
    link->OpenReader();
    QVERIFY(link->readerOpened());
    link->CloseReader();
    // Now hid-1 opens, and the texts from the first attempt must be gone, or a working reader
    // would be reported with an old error.
    hid.failingPaths.clear();
    link->OpenReader();
    QVERIFY(link->readerOpened());
    QCOMPARE(link->openFailure().hidPath, std::string(""));
    QCOMPARE(link->openFailure().ftdiError, std::string(""));
  }

  // The lowest latency timer the chip takes: 1 ms, else 2 ms, which every chip takes. A port that takes
  // neither, or no event character (another driver, a pseudo-terminal, a plain serial port), is used as
  // it is.
  void chipSettingsTakenOrRefused_data() {
    QTest::addColumn<FT_STATUS>("oneMs");
    QTest::addColumn<FT_STATUS>("twoMs");
    QTest::addColumn<FT_STATUS>("eventChar");
    QTest::addColumn<QStringList>("latencyCalls");
    const FT_STATUS ok = FT_OK;
    QTest::newRow("1 ms taken") << ok << ok << ok << QStringList{"latency 1"};
    QTest::newRow("1 ms out of the chip's range, 2 ms taken")
        << FT_STATUS(FT_INVALID_PARAMETER) << ok << ok << QStringList{"latency 1", "latency 2"};
    QTest::newRow("no latency timer") << FT_STATUS(FT_NOT_SUPPORTED) << FT_STATUS(FT_NOT_SUPPORTED) << ok
                                      << QStringList{"latency 1", "latency 2"};
    QTest::newRow("I/O error") << FT_STATUS(FT_IO_ERROR) << FT_STATUS(FT_IO_ERROR) << ok
                               << QStringList{"latency 1", "latency 2"};
    QTest::newRow("no event character")
        << ok << ok << FT_STATUS(FT_NOT_SUPPORTED) << QStringList{"latency 1"};
  }
  // Runs a full open, exchange and close under each set of answers. Refused settings must neither
  // fail the open nor leave an error text, and the exchange must work as before.
  void chipSettingsTakenOrRefused() {
    QFETCH(FT_STATUS, oneMs);
    QFETCH(FT_STATUS, twoMs);
    QFETCH(FT_STATUS, eventChar);
    QFETCH(QStringList, latencyCalls);
    d2xx.present = true;
    d2xx.latencyAnswers = {{1, oneMs}, {2, twoMs}};
    d2xx.charsStatus = eventChar;
    d2xx.reads = {{FT_OK, bytes("FD01041122334405FE")}};
    link->OpenReader();
    QCOMPARE(ftdiTransport->FtHandle, d2xx.handle);
    QVERIFY(link->readerOpened());
    QCOMPARE(link->openFailure().ftdiError, std::string());
    QCOMPARE(exchange("0104", 9), QString("FD 01 04 11 22 33 44 05 FE "));
    link->CloseReader();
    // The whole log is compared, so the order counts: latency after the baud rate, a second
    // request only when 1 was refused, then the event character even if no latency was taken, all
    // before the first write.
    const QStringList expected = QStringList{"open 0", "timeouts 100 0", "data 8 0 0", "baud 19200"} +
                                 latencyCalls +
                                 QStringList{"chars FE 1 00 0", "write FD 01 04 05 FE 00", "read 9", "close"};
    QCOMPARE(d2xx.calls, expected);
  }

  // A handle left set after the close would make the transport look open, so it has to be null
  // again. The second half covers a link with no reader: an exchange returns an empty text and
  // writes nothing, and closing still reaches the port, with handle 0.
  void closedFtdiHandleIsClearedAndNoReaderClosesHandleZero() {
    d2xx.present = true;
    link->OpenReader();
    link->CloseReader();
    QCOMPARE(ftdiTransport->FtHandle, FT_HANDLE(nullptr));
    QCOMPARE(d2xx.calls.last(), QString("close"));

    d2xx.present = false;
    link->OpenReader();
    QCOMPARE(exchange("0104", 9), QString());
    link->CloseReader();
    QCOMPARE(d2xx.calls.last(), QString("close 0"));
    QVERIFY(d2xx.writes().isEmpty());
  }

  // PendingCommand can be seen only from inside the exchange, so the fake's write hook copies the
  // pointer midway. Afterwards the copy is compared with null but not followed, as the command may
  // be gone by then.
  void pendingCommandLivesOnlyDuringAnExchange() {
    hid.devices = {hidReader("hid-1")};
    const TReaderCommand* seen = nullptr;
    hid.onWrite = [&] { seen = link->PendingCommand; };
    link->OpenReader();
    exchange("0104", 9);
    QVERIFY(seen != nullptr);
    QCOMPARE(link->PendingCommand, nullptr);
  }

  void beepOnHidSendsTheReportAndWaitsWithTheWindowLive() {
    hid.devices = {hidReader("hid-1")};
    bool tickedDuringWait = false;
    // The timer can fire only if ReaderBeep runs the event loop while it waits; a blocking sleep
    // would leave the flag false. Checking the handle inside it shows that the reader stays open
    // through the wait.
    QTimer::singleShot(50, [&] { tickedDuringWait = hidTransport->HidHandle != nullptr; });
    link->ReaderBeep();
    QVERIFY(tickedDuringWait);
    QCOMPARE(hid.writes(), QStringList{"write " + hexBytes(BeepReport.data(), BeepReport.size())});
    QVERIFY(!hid.calls.filter("read").size());
    QCOMPARE(hid.calls.last(), QString("close"));
    QCOMPARE(hidTransport->HidHandle, nullptr);
    QVERIFY(!link->WaitTimer.isActive());
    QCOMPARE(computerBeeps, 0);
  }

  // An FTDI reader is opened and set up, then closed with no write at all: the beep command goes
  // to HID readers alone. With or without an FTDI reader, the computer sounds exactly once.
  void beepWithoutHidSoundsTheComputer_data() {
    QTest::addColumn<bool>("ftdiPresent");
    QTest::addColumn<QStringList>("expectedCalls");
    QTest::newRow("FTDI reader") << true
                                 << QStringList{"open 0",    "timeouts 100 0",  "data 8 0 0", "baud 19200",
                                                "latency 1", "chars FE 1 00 0", "close"};
    QTest::newRow("no reader") << false << QStringList{"open 0", "close 0"};
  }
  void beepWithoutHidSoundsTheComputer() {
    QFETCH(bool, ftdiPresent);
    QFETCH(QStringList, expectedCalls);
    d2xx.present = ftdiPresent;
    link->ReaderBeep();
    QCOMPARE(d2xx.calls, expectedCalls);
    QCOMPARE(computerBeeps, 1);
  }

  void secondActionDuringBeepWaitIsRefused() {
    hid.devices = {hidReader("hid-1")};
    PlainRegister cellToRead, valueRead, cellToWrite, valueToWrite;
    QObject readButton, writeButton;
    CardCells cells(*link, {cellToRead, valueRead, cellToWrite, valueToWrite}, &readButton, &writeButton);
    cellToRead.setText("4");
    // Both calls are made from the event loop inside the outer beep's wait, while the link is in
    // use. Neither may open the reader again or write to it, hence the single open and single
    // write below.
    QTimer::singleShot(50, [&] {
      cells.SimpleReadClick(&readButton);
      link->ReaderBeep();
    });
    link->ReaderBeep();
    QCOMPARE(hid.writes().size(), 1);
    QCOMPARE(hid.calls.filter("open").size(), 1);
    QCOMPARE(cellToRead.text(), QString("4"));
    QCOMPARE(computerBeeps, 1);  // the refused beep still sounds, on the computer
    QVERIFY(!link->inUse());
  }

  // An open that throws leaves the link free: the next action opens the reader as usual.
  void openThatThrowsLeavesTheReaderFree() {
    hid.devices = {hidReader("hid-1")};
    hid.onEnumerate = [] { throw std::runtime_error("enumeration failed"); };
    // The exception leaves the constructor, so the session's destructor does not run. The link has
    // to be released on the way out, or it would stay in use and refuse later actions.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, ReaderSession{*link});
    QVERIFY(!link->inUse());
    hid.onEnumerate = {};
    ReaderSession session(*link);
    QVERIFY(!session.refused());
    QVERIFY(link->inUse());
    QVERIFY(hidTransport->HidHandle != nullptr);
    // An explicit close frees the link at once, while the session object is still in scope.
    session.close();
    QVERIFY(!link->inUse());
  }
};

QTEST_GUILESS_MAIN(TestReader)
#include "tst_reader.moc"
