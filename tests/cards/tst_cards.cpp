// The cell procedures through the registers, on a scripted FTDI reader whose frames are plain to read.

#include <QTest>
#include <QTimer>

#include "cards/card_cells.h"
#include "cards/confirmed_reads.h"
#include "fakes/fake_ports.h"
#include "reader/reader_link.h"

namespace {
// A read reply for `cell` carrying `value`, whose checksum byte is the reader's own, or one off.
QByteArray readReply(int cell, const char* value, bool checksummed = true) {
  // The first seven bytes: FD, the reply code 01, the cell and four value bytes. The value has to
  // be eight hex digits for the frame to reach its full 9 bytes.
  QByteArray frame = QByteArray::fromHex("FD01") + char(cell) + QByteArray::fromHex(value);
  // Points past FD, which the checksum does not cover. The pointer is into the frame's own buffer,
  // so it must not be used once the frame has grown.
  const auto* payload = reinterpret_cast<const std::uint8_t*>(frame.constData() + 1);
  // The sum runs over 01, the cell and the value. Cell 4 with 05000000 gives 01 + 04 + 05 = 0A, or
  // 0B when the checksum is to be wrong.
  frame += char(FrameChecksum(payload, 6) + (checksummed ? 0 : 1));
  return frame + char(FrameStop);
}
}  // namespace

// Drives the cell procedures the way a window would: text goes into registers, a click method is
// called with a sender, and the outcome is read from the registers and from the calls the fake
// reader recorded. Replies are queued in the fakes before the click. The sender decides who opens
// the reader: the two buttons open and close it themselves, while any other sender needs a
// ReaderSession already holding it open. init() rebuilds the link and the cell procedures before
// each test and each table row.
class TestCards : public QObject {
  Q_OBJECT

  FakeHidPort hid;
  FakeD2xx d2xx;
  std::unique_ptr<ReaderLink> link;
  // Plain registers stand in for the text fields. They live as long as the test object, so their
  // text would carry over between rows if init() did not empty them.
  PlainRegister cellToRead, valueRead, cellToWrite, valueToWrite;
  // operation is a sender that is neither button, as a longer procedure running several exchanges
  // would be.
  QObject readButton, writeButton, operation;
  // Declared last and so destroyed first, before the link, registers and buttons it was built
  // with.
  std::unique_ptr<CardCells> cells;

 private slots:
  void init() {
    // The fakes are assigned anew, not replaced by other objects, which drops queued replies and
    // recorded calls from the row before.
    hid = FakeHidPort();
    d2xx = FakeD2xx();
    d2xx.present = true;
    link = std::make_unique<ReaderLink>(hid, d2xx, [] {});
    for (PlainRegister* r : {&cellToRead, &valueRead, &cellToWrite, &valueToWrite}) r->setText({});
    cells = std::make_unique<CardCells>(
        *link, CellRegisters{cellToRead, valueRead, cellToWrite, valueToWrite}, &readButton, &writeButton);
  }

  // A character that is not a digit or a capital A to F counts as 0 and raises no error.
  // Lower-case a is such a character, which is why the cell "0a" is later written as cell 00.
  void hexDigitValue_data() {
    QTest::addColumn<QChar>("c");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << QChar('0') << 0;
    QTest::newRow("9") << QChar('9') << 9;
    QTest::newRow("A") << QChar('A') << 10;
    QTest::newRow("F") << QChar('F') << 15;
    QTest::newRow("lower a") << QChar('a') << 0;
    QTest::newRow("G") << QChar('G') << 0;
    QTest::newRow("space") << QChar(' ') << 0;
  }
  void hexDigitValue() {
    QFETCH(QChar, c);
    QFETCH(int, value);
    QCOMPARE(HexDigitValue(c), value);
  }

  void readWidensTheCellNumber_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("widened");
    QTest::addColumn<QString>("frame");
    // The register is filled with a zero in front, and the frame carries cell 04 with the checksum
    // 01 + 04 = 05. The expected text includes the 00 sent after the stop byte FE.
    QTest::newRow("one digit") << "4"
                               << "04"
                               << "FD 01 04 05 FE 00";
    QTest::newRow("empty") << ""
                           << "00"
                           << "FD 01 00 01 FE 00";
    // Text that is too long is neither cut nor refused. The register keeps 123, while the frame
    // uses its first two digits: cell 12, checksum 13.
    QTest::newRow("three digits") << "123"
                                  << "123"
                                  << "FD 01 12 13 FE 00";
    QTest::newRow("upper case") << "7F"
                                << "7F"
                                << "FD 01 7F 80 FE 00";
  }
  void readWidensTheCellNumber() {
    QFETCH(QString, cell);
    QFETCH(QString, widened);
    QFETCH(QString, frame);
    cellToRead.setText(cell);
    // No reply is queued: this test looks only at the request and the register.
    cells->SimpleReadClick(&readButton);
    QCOMPARE(cellToRead.text(), widened);
    QCOMPARE(d2xx.writes(), QStringList{"write " + frame});
  }

  void writeWidensCellAndValue_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("widenedCell");
    QTest::addColumn<QString>("widenedValue");
    QTest::addColumn<QString>("frame");
    // The register keeps "0a" although the frame addresses cell 00, so the text shown and the cell
    // written differ. The checksum is 02 + 00 + 05 + 02 = 09.
    QTest::newRow("lower-case cell counts as 0") << "0a"
                                                 << "05020000"
                                                 << "0a"
                                                 << "05020000"
                                                 << "FD 02 00 05 02 00 00 09 FE 00";
    // The cell is filled in front and the value behind, so 5 becomes 50000000 and not 00000005.
    // The checksum is 02 + 04 + 50 = 56.
    QTest::newRow("short value gets zeros behind") << "4"
                                                   << "5"
                                                   << "04"
                                                   << "50000000"
                                                   << "FD 02 04 50 00 00 00 56 FE 00";
    // The ninth digit stays in the register but is not sent. The bytes add up to 11A, of which the
    // checksum keeps the low byte, 1A.
    QTest::newRow("long value keeps eight digits") << "04"
                                                   << "123456789"
                                                   << "04"
                                                   << "123456789"
                                                   << "FD 02 04 12 34 56 78 1A FE 00";
  }
  void writeWidensCellAndValue() {
    QFETCH(QString, cell);
    QFETCH(QString, value);
    QFETCH(QString, widenedCell);
    QFETCH(QString, widenedValue);
    QFETCH(QString, frame);
    cellToWrite.setText(cell);
    valueToWrite.setText(value);
    cells->SimpleWriteClick(&writeButton);
    QCOMPARE(cellToWrite.text(), widenedCell);
    QCOMPARE(valueToWrite.text(), widenedValue);
    QCOMPARE(d2xx.writes(), QStringList{"write " + frame});
    // After the write frame the procedure also asks for a reply of five bytes.
    QVERIFY(d2xx.calls.contains("read 5"));
  }

  // A value needs FD, 01 and the four value bytes; the checksum test asks the virtual reader's ending
  // too (byte 7 the checksum of bytes 1-6, byte 8 FE), and never takes a value away.
  void readCheck_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("checksummed");
    QTest::newRow("another checksum") << QByteArray::fromHex("FD010405020000FFFE") << "05020000" << false;
    // Bytes 1 to 6 add up to 01 + 04 + 05 + 02 = 0C, and the stop byte is FE, so both halves of
    // the test hold.
    QTest::newRow("the virtual reader's checksum")
        << QByteArray::fromHex("FD0104050200000CFE") << "05020000" << true;
    QTest::newRow("checksum right, stop byte not FE")
        << QByteArray::fromHex("FD0104050200000CFF") << "05020000" << false;
    // With FA in place of 05 the sum is 101, low byte 01, against the 0C received. The value is
    // still delivered, so callers have to ask lastReadPassedChecksum() before relying on it.
    QTest::newRow("the checksum of a changed value byte")
        << QByteArray::fromHex("FD0104FA0200000CFE") << "FA020000" << false;
    // The reply names cell FB although 04 was asked for. That fails the checksum, but the value is
    // taken all the same.
    QTest::newRow("checksum over a changed cell byte")
        << QByteArray::fromHex("FD01FB050200000CFE") << "05020000" << false;
    QTest::newRow("error code 81") << QByteArray::fromHex("FD810405020000FFFE") << "" << false;
    QTest::newRow("0A is not decimal 1") << QByteArray::fromHex("FD0A0405020000FFFE") << "" << false;
    QTest::newRow("one byte") << QByteArray::fromHex("FD") << "" << false;
    QTest::newRow("nothing") << QByteArray() << "" << false;
    QTest::newRow("five bytes carry no whole value") << QByteArray::fromHex("FD01040502") << "" << false;
    QTest::newRow("six bytes carry no whole value") << QByteArray::fromHex("FD0104050200") << "" << false;
    QTest::newRow("seven bytes are enough") << QByteArray::fromHex("FD010405020000") << "05020000" << false;
    QTest::newRow("eight bytes: no stop byte") << QByteArray::fromHex("FD0104050200000C") << "05020000"
                                               << false;
    QTest::newRow("start byte not FD") << QByteArray::fromHex("FE0104050200000CFE") << "" << false;
  }

  // Over HID the frame ends where the report's byte 1 says: the zeros after it are never a value.
  void readCheckOverHid_data() {
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("checksummed");
    QTest::newRow("whole reply") << hidReport("FD0104050200000CFE") << "05020000" << true;
    QTest::newRow("cut after the cell: zeros follow") << hidReport("FD0104") << "" << false;
    // Byte 1 of the report is the frame's length. Six bytes end after FD 01 04 05 02 00, one value
    // byte short, and the 00 that follows in the report must not complete it.
    QByteArray sixOfNine = hidReport("FD0104050200000CFE");
    sixOfNine[1] = 6;
    QTest::newRow("byte 1 says 6, value bytes follow") << sixOfNine << "" << false;
    // Eight bytes hold the value and the checksum 0C but leave FE outside, so the value counts and
    // the checksum test fails.
    QByteArray eightOfNine = hidReport("FD0104050200000CFE");
    eightOfNine[1] = 8;
    QTest::newRow("byte 1 says 8: the stop byte is not the frame's") << eightOfNine << "05020000" << false;
    QTest::newRow("seven frame bytes") << hidReport("FD010405020000") << "05020000" << false;
  }
  void readCheckOverHid() {
    QFETCH(QByteArray, report);
    QFETCH(QString, value);
    QFETCH(bool, checksummed);
    // init() leaves the FTDI reader present too, yet the value has to come from this HID report:
    // no FTDI reply is queued.
    hid.devices = {hidReader("hid-1")};
    hid.reads.push_back({64, report});
    valueRead.setText("stale");
    cellToRead.setText("04");
    cells->SimpleReadClick(&readButton);
    QCOMPARE(valueRead.text(), value);
    QCOMPARE(cells->lastReadPassedChecksum(), checksummed);
  }
  void readCheck() {
    QFETCH(QByteArray, reply);
    QFETCH(QString, value);
    QFETCH(bool, checksummed);
    // Old text in the register shows that a reply without a value clears it and does not leave the
    // last value standing.
    valueRead.setText("stale");
    d2xx.reads.push_back({FT_OK, reply});
    cellToRead.setText("04");
    cells->SimpleReadClick(&readButton);
    QCOMPARE(valueRead.text(), value);
    QCOMPARE(cells->lastReadPassedChecksum(), checksummed);
  }

  // The confirming-read rule over a scripted reader: cell 04 first, then cell 05 (when 04 gave a value).
  // Each reply is one read's; "" brings nothing.
  void confirmedReads_data() {
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<QStringList>("results");  // per cell: the value taken, "none" or "three"
    QTest::addColumn<int>("reads");
    QTest::addColumn<bool>("checksums");  // whether the reader counts as checksumming its replies
    // The good replies for both cells. Cell 04 is read twice in each row where its first read
    // brings a value, and that decides how many reads cell 05 needs.
    const QByteArray log = readReply(4, "05000000"), entry = readReply(5, "1F103015");
    const auto other = [](int cell, const char* value) { return readReply(cell, value, false); };
    QTest::newRow("checksumming reader: one read a log cell")
        << QList<QByteArray>{log, log, entry} << QStringList{"05000000", "1F103015"} << 3 << true;
    // Two reads for cell 04. For cell 05 the first reply fails the checksum, the second disagrees
    // with it, and the third agrees with the second: 2 + 3 = 5.
    QTest::newRow("a changed value byte fails the test: the third read decides")
        << QList<QByteArray>{log, log, other(5, "E0103015"), entry, entry}
        << QStringList{"05000000", "1F103015"} << 5 << true;
    // The value was right and only its checksum byte wrong, so the second read agrees at once: 2 +
    // 2 = 4.
    QTest::newRow("a changed checksum byte: the value confirmed by the second read")
        << QList<QByteArray>{log, log, other(5, "1F103015"), entry} << QStringList{"05000000", "1F103015"}
        << 4 << true;
    QTest::newRow("reader with another checksum: every cell read twice")
        << QList<QByteArray>{other(4, "05000000"), other(4, "05000000"), other(5, "1F103015"),
                             other(5, "1F103015")}
        << QStringList{"05000000", "1F103015"} << 4 << false;
    // The third value matches the first and not the second, so a majority is looked for among all
    // three.
    QTest::newRow("another checksum: a third read decides, with the first")
        << QList<QByteArray>{other(4, "05000000"), other(4, "05000000"), other(5, "1F103015"),
                             other(5, "1F1030EA"), other(5, "1F103015")}
        << QStringList{"05000000", "1F103015"} << 5 << false;
    // All these replies carry a right checksum, but the first two values of cell 04 differ. Cell
    // 04 takes three reads, and cell 05 is then read twice in spite of its good checksum.
    QTest::newRow("cell 04 read differently twice: the reader is not trusted")
        << QList<QByteArray>{readReply(4, "FA000000"), log, log, entry, entry}
        << QStringList{"05000000", "1F103015"} << 5 << false;
    QTest::newRow("one reply of cell 04 fails the test: the reader is not trusted")
        << QList<QByteArray>{log, other(4, "05000000"), entry, entry} << QStringList{"05000000", "1F103015"}
        << 4 << false;
    QTest::newRow("three different values")
        << QList<QByteArray>{log, log, other(5, "E0103015"), other(5, "1FEF3015"), other(5, "1F10CF15")}
        << QStringList{"05000000", "three"} << 5 << true;
    // An empty confirming read ends the cell without a value. The first value is not used
    // unconfirmed, and no third read is tried.
    QTest::newRow("a confirming read with no value: no further read")
        << QList<QByteArray>{log, log, other(5, "E0103015"), QByteArray()}
        << QStringList{"05000000", "none"} << 4 << true;
    QTest::newRow("cell 04 brings nothing: nothing more is read")
        << QList<QByteArray>{QByteArray()} << QStringList{"none"} << 1 << false;
  }
  void confirmedReads() {
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QStringList, results);
    QFETCH(int, reads);
    QFETCH(bool, checksums);
    for (const QByteArray& reply : replies) d2xx.reads.push_back({FT_OK, reply});
    // The sender below is not a button and does not open the reader, so the session has to hold it
    // open through all the reads.
    ReaderSession session(*link);
    // One object for both cells, because it carries what cell 04 showed about the reader's
    // checksums over to cell 05.
    ConfirmedReads confirmed(*cells, &operation);
    QStringList got;
    // A value has eight characters, "none" four and "three" five, so the length tells whether cell
    // 04 gave a value and cell 05 may be read.
    for (int cell = 4; cell <= 5 && (got.isEmpty() || got.last().size() == 8); ++cell) {
      const ConfirmedReads::Result result = confirmed.read(cell);
      got << (result == ConfirmedReads::Result::Value     ? valueRead.text()
              : result == ConfirmedReads::Result::NoValue ? QStringLiteral("none")
                                                          : QStringLiteral("three"));
      // Values that could not be agreed on must not stay in the register, where they would look
      // like a result.
      if (result != ConfirmedReads::Result::Value) QCOMPARE(valueRead.text(), QString());
    }
    QCOMPARE(got, results);
    // Each read sends one request, so the writes count the reads.
    QCOMPARE(d2xx.writes().size(), reads);
    // It is optional: when cell 04 brought nothing the question may stay undecided, and that
    // counts as no here.
    QCOMPARE(confirmed.readerChecksums().value_or(false), checksums);
    // The three readings are kept in the order they came, so that they can be reported.
    if (results.last() == "three")
      QCOMPARE(confirmed.valuesRead(), QStringList({"E0103015", "1FEF3015", "1F10CF15"}));
  }

  void onlyTheOwnButtonsOpenAndClose() {
    cellToRead.setText("04");
    // Without a session this sender finds the reader closed, and the read does nothing.
    cells->SimpleReadClick(&operation);
    QVERIFY(d2xx.calls.filter("open").isEmpty());  // nothing open: nothing sent either
    QVERIFY(d2xx.writes().isEmpty());

    cells->SimpleReadClick(&readButton);
    cells->SimpleWriteClick(&writeButton);
    // One open and one close for each click: the reader is not held between them.
    QCOMPARE(d2xx.calls.filter("open").size(), 2);
    QCOMPARE(d2xx.calls.filter("close").size(), 2);
    QVERIFY(!link->inUse());
  }

  // Cell procedures built without buttons (the card tool's) never open the reader themselves, whatever
  // the sender, a null one included.
  void nullButtonsOwnNoSender() {
    // With null buttons a bare comparison of sender and button would match for a null sender, and
    // the procedure would open the reader. The test pins that it does not.
    CardCells unbuttoned(*link, {cellToRead, valueRead, cellToWrite, valueToWrite}, nullptr, nullptr);
    cellToRead.setText("04");
    unbuttoned.SimpleReadClick(nullptr);
    unbuttoned.SimpleWriteClick(nullptr);
    QVERIFY(d2xx.calls.isEmpty());
    QVERIFY(!link->inUse());
  }

  void noReader() {
    d2xx.present = false;
    cellToRead.setText("04");
    valueRead.setText("stale");
    cells->SimpleReadClick(&readButton);
    // A failed open clears the old value as well, so it cannot be mistaken for a fresh reading.
    QCOMPARE(valueRead.text(), QString());
    cells->SimpleWriteClick(&writeButton);
    QVERIFY(d2xx.writes().isEmpty());
    // The procedure closes even after an open that failed.
    QCOMPARE(d2xx.calls.last(), QString("close 0"));
  }

  void buttonPressDuringAnOperationsExchangeIsRefused() {
    ReaderSession session(*link);
    cellToWrite.setText("04");
    valueToWrite.setText("11223344");
    cellToRead.setText("7");
    bool ran = false;
    // Queued with no delay, the press runs as soon as events are processed, which first happens
    // inside the write below.
    QTimer::singleShot(0, [&] {
      cells->SimpleReadClick(&readButton);
      ran = true;
    });
    cells->SimpleWriteClick(&operation);  // processes the pending press while the reader is open
    // Proves that the press came during the write. Without it the checks below would also pass if
    // the press had never run.
    QVERIFY(ran);
    // A read that was let through would have widened this to 07, so the refusal comes before the
    // register is touched.
    QCOMPARE(cellToRead.text(), QString("7"));
    QCOMPARE(d2xx.writes().size(), 1);
    // The one open is the session's own, and the one write is the operation's: the press added
    // neither.
    QCOMPARE(d2xx.calls.filter("open").size(), 1);
  }
};

// The application object this creates is what lets the queued press be delivered.
QTEST_GUILESS_MAIN(TestCards)
#include "tst_cards.moc"
