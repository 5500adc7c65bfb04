// The cell procedures through the registers, on a scripted FTDI reader whose frames are plain to read.

#include <QTest>
#include <QTimer>

#include "cards/card_cells.h"
#include "fakes/fake_ports.h"
#include "reader/reader_link.h"

class TestCards : public QObject {
  Q_OBJECT

  FakeHidPort hid;
  FakeD2xx d2xx;
  std::unique_ptr<ReaderLink> link;
  PlainRegister cellToRead, valueRead, cellToWrite, valueToWrite;
  QObject readButton, writeButton, operation;
  std::unique_ptr<CardCells> cells;

 private slots:
  void init() {
    hid = FakeHidPort();
    d2xx = FakeD2xx();
    d2xx.present = true;
    link = std::make_unique<ReaderLink>(hid, d2xx, [] {});
    for (PlainRegister* r : {&cellToRead, &valueRead, &cellToWrite, &valueToWrite}) r->setText({});
    cells = std::make_unique<CardCells>(
        *link, CellRegisters{cellToRead, valueRead, cellToWrite, valueToWrite}, &readButton, &writeButton);
  }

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
    QTest::newRow("one digit") << "4"
                               << "04"
                               << "FD 01 04 05 FE 00";
    QTest::newRow("empty") << ""
                           << "00"
                           << "FD 01 00 01 FE 00";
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
    QTest::newRow("lower-case cell counts as 0") << "0a"
                                                 << "05020000"
                                                 << "0a"
                                                 << "05020000"
                                                 << "FD 02 00 05 02 00 00 09 FE 00";
    QTest::newRow("short value gets zeros behind") << "4"
                                                   << "5"
                                                   << "04"
                                                   << "50000000"
                                                   << "FD 02 04 50 00 00 00 56 FE 00";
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
    QVERIFY(d2xx.calls.contains("read 5"));
  }

  void readCheck_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("value");
    QTest::newRow("passing reply") << QByteArray::fromHex("FD010405020000FFFE") << "05020000";
    QTest::newRow("error code 81") << QByteArray::fromHex("FD810405020000FFFE") << "";
    QTest::newRow("0A is not decimal 1") << QByteArray::fromHex("FD0A0405020000FFFE") << "";
    QTest::newRow("one byte") << QByteArray::fromHex("FD") << "";
    QTest::newRow("nothing") << QByteArray() << "";
    QTest::newRow("five bytes carry no whole value") << QByteArray::fromHex("FD01040502") << "";
    QTest::newRow("six bytes carry no whole value") << QByteArray::fromHex("FD0104050200") << "";
    QTest::newRow("seven bytes are enough") << QByteArray::fromHex("FD010405020000") << "05020000";
    QTest::newRow("start byte not FD") << QByteArray::fromHex("FE010405020000FFFE") << "";
  }

  // Over HID the frame ends where the report's byte 1 says: the zeros after it are never a value.
  void readCheckOverHid_data() {
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("value");
    QTest::newRow("whole reply") << hidReport("FD010405020000FFFE") << "05020000";
    QTest::newRow("cut after the cell: zeros follow") << hidReport("FD0104") << "";
    QByteArray sixOfNine = hidReport("FD010405020000FFFE");
    sixOfNine[1] = 6;
    QTest::newRow("byte 1 says 6, value bytes follow") << sixOfNine << "";
    QTest::newRow("seven frame bytes") << hidReport("FD010405020000") << "05020000";
  }
  void readCheckOverHid() {
    QFETCH(QByteArray, report);
    QFETCH(QString, value);
    hid.devices = {hidReader("hid-1")};
    hid.reads.push_back({64, report});
    valueRead.setText("stale");
    cellToRead.setText("04");
    cells->SimpleReadClick(&readButton);
    QCOMPARE(valueRead.text(), value);
  }
  void readCheck() {
    QFETCH(QByteArray, reply);
    QFETCH(QString, value);
    valueRead.setText("stale");
    d2xx.reads.push_back({FT_OK, reply});
    cellToRead.setText("04");
    cells->SimpleReadClick(&readButton);
    QCOMPARE(valueRead.text(), value);
  }

  void onlyTheOwnButtonsOpenAndClose() {
    cellToRead.setText("04");
    cells->SimpleReadClick(&operation);
    QVERIFY(d2xx.calls.filter("open").isEmpty());  // nothing open: nothing sent either
    QVERIFY(d2xx.writes().isEmpty());

    cells->SimpleReadClick(&readButton);
    cells->SimpleWriteClick(&writeButton);
    QCOMPARE(d2xx.calls.filter("open").size(), 2);
    QCOMPARE(d2xx.calls.filter("close").size(), 2);
    QVERIFY(!link->inUse());
  }

  // Cell procedures built without buttons (the card tool's) never open the reader themselves, whatever
  // the sender, a null one included.
  void nullButtonsOwnNoSender() {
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
    QCOMPARE(valueRead.text(), QString());
    cells->SimpleWriteClick(&writeButton);
    QVERIFY(d2xx.writes().isEmpty());
    QCOMPARE(d2xx.calls.last(), QString("close 0"));
  }

  void buttonPressDuringAnOperationsExchangeIsRefused() {
    ReaderSession session(*link);
    cellToWrite.setText("04");
    valueToWrite.setText("11223344");
    cellToRead.setText("7");
    bool ran = false;
    QTimer::singleShot(0, [&] {
      cells->SimpleReadClick(&readButton);
      ran = true;
    });
    cells->SimpleWriteClick(&operation);  // processes the pending press while the reader is open
    QVERIFY(ran);
    QCOMPARE(cellToRead.text(), QString("7"));
    QCOMPARE(d2xx.writes().size(), 1);
    QCOMPARE(d2xx.calls.filter("open").size(), 1);
  }
};

QTEST_GUILESS_MAIN(TestCards)
#include "tst_cards.moc"
