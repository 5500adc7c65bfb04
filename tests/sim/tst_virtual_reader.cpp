// The virtual reader: its answers on bytes alone, its faults, the serial frame splitter, the card image,
// the virtual HID devices, and the reader link reading a card through each kind of virtual reader.
// The card images that need Linux (a named pipe, a device, the system's reasons, a full disk, a lock
// left by a program that ended) are in tst_virtual_reader_linux.cpp.

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include "cards/card_cells.h"
#include "reader/reader_link.h"
#include "reader/transport/ftdi_transport.h"
#include "reader/transport/hid_transport.h"
#include "sim/ftdi_latency_timer.h"
#include "sim/card_images.h"
#include "sim/reader_fault.h"
#include "sim/virtual_reader.h"

namespace {
// QByteArray::fromHex skips whatever is not a hex digit, so the tests may space frames out:
// "FD0104 05FE" gives the five bytes FD 01 04 05 FE.
Bytes bytes(const char* hex) {
  const QByteArray raw = QByteArray::fromHex(hex);
  return Bytes(raw.begin(), raw.end());
}

// The leading :: is needed: inside this namespace an unqualified hex would find just the two
// overloads declared here, not the global one that takes a pointer and a length.
QString hex(const Bytes& data) {
  return ::hex(data.data(), data.size());
}
// A reply that never came turns into the word none, so a table row can expect silence as plain
// text and a failed comparison prints readably.
QString hex(const std::optional<Bytes>& data) {
  return data ? hex(*data) : QStringLiteral("none");
}

// FD, payload, checksum, FE: a command as the reader takes it from the link.
Bytes commandFrame(const Bytes& payload) {
  // Commands and replies share one framing, so the reply builder serves here too. The payload 01
  // 04 becomes FD 01 04 05 FE, where 05 is the sum of the payload bytes.
  return replyFrame(payload);
}

// The cell number goes into one byte and anything above it is cut off by the cast. The callers
// here pass 4, which gives the payload 01 04.
Bytes readFrame(int cell) {
  return commandFrame({CommandReadCell, static_cast<std::uint8_t>(cell)});
}

// Takes the payload without framing, as the command builder does. BuildFrame adds the start byte,
// checksum and stop byte, and BuildHidReport packs the result into one fixed-size report, so 01 04
// puts the frame's FD at index 2 and its checksum at index 5.
std::array<std::uint8_t, HidReportSize> hidRequest(const Bytes& payload) {
  return BuildHidReport(BuildFrame(ReaderCommandFor(payload.data(), int(payload.size()))));
}

}  // namespace

class TestVirtualReader : public QObject {
  Q_OBJECT

  std::unique_ptr<VirtualCard> card;
  // Works on the card above and not on a copy: tests change the card and see the next answer
  // change. It is declared after the card so that it is destroyed first.
  std::unique_ptr<ReaderResponder> responder;

 private slots:
  // Qt Test calls this before each test function and each table row, so exchange counts, faults
  // and card contents start afresh every time.
  void init() {
    // The old responder must go before the card it refers to is replaced, or it would be left for
    // a moment with a dangling reference.
    responder.reset();
    card = std::make_unique<VirtualCard>();
    // Many expected replies rest on this value: cell 04 reads back as FD 01 04 05 02 00 00 0C FE,
    // with 01 + 04 + 05 + 02 = 0C as the checksum.
    card->write(0x04, {0x05, 0x02, 0x00, 0x00});
    responder = std::make_unique<ReaderResponder>(*card);
  }

  // Three outcomes are covered: a normal reply, a refusal whose code is the command's with the top
  // bit set (01 becomes 81, 02 becomes 82), and silence for a frame the reader does not take.
  void answers_data() {
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("cardPresent");
    QTest::addColumn<QString>("reply");
    QTest::newRow("read cell 04") << "FD 01 04 05 FE" << true << "FD 01 04 05 02 00 00 0C FE";
    QTest::newRow("write cell 04") << "FD 02 04 11 22 33 44 B0 FE" << true << "FD 02 04 06 FE";
    QTest::newRow("read cell 7F") << "FD 01 7F 80 FE" << true << "FD 01 7F 00 00 00 00 80 FE";
    // Cells run from 00 to 7F, so 80 is the first one outside. The checksum keeps the low byte of
    // the sum: 81 + 80 = 101, sent as 01.
    QTest::newRow("read past the end") << "FD 01 80 81 FE" << true << "FD 81 80 01 FE";
    QTest::newRow("write past the end") << "FD 02 80 00 00 00 00 82 FE" << true << "FD 82 80 02 FE";
    QTest::newRow("read, no card") << "FD 01 04 05 FE" << false << "FD 81 04 85 FE";
    QTest::newRow("write, no card") << "FD 02 04 11 22 33 44 B0 FE" << false << "FD 82 04 86 FE";
    QTest::newRow("bad checksum") << "FD 01 04 06 FE" << true << "none";
    QTest::newRow("no stop byte") << "FD 01 04 05 00" << true << "none";
    QTest::newRow("beep") << "FD 03 01 04 FE" << true << "none";
    QTest::newRow("unknown command") << "FD 05 01 06 FE" << true << "none";
    // The framing and checksum are right here, but the payload ends before the cell number, so
    // there is nothing to answer.
    QTest::newRow("read with a short payload") << "FD 01 01 FE" << true << "none";
  }
  void answers() {
    QFETCH(QString, frame);
    QFETCH(bool, cardPresent);
    QFETCH(QString, reply);
    card->setPresent(cardPresent);
    // The spaces make the table easy to read and are stripped before decoding. The whole frame
    // goes in at once; cutting frames out of a stream is the splitter's work, tested further down.
    const ReaderAnswer answer = responder->answer(bytes(frame.toLatin1().replace(' ', "")));
    QCOMPARE(hex(answer.reply), reply);
    // Every frame is counted once: as a beep, or as an exchange.
    QCOMPARE(responder->exchangeCount() + responder->beepCount(), 1);
  }

  void writeStoresOnlyWhatItAcknowledges() {
    responder->answer(commandFrame(bytes("020411223344")));
    QCOMPARE(cellHex(card->read(0x04)), "11 22 33 44");
    // With the card away the write is refused. The card is put back before the check so that the
    // cell can be read, and it still holds the first value.
    card->setPresent(false);
    responder->answer(commandFrame(bytes("020455667788")));
    card->setPresent(true);
    QCOMPARE(cellHex(card->read(0x04)), "11 22 33 44");
  }

  // Beeps are counted apart: they are not exchanges, any other frame is.
  void beepsAreCounted() {
    responder->answer(bytes("FD030104FE"));
    // The checksum is right (03 + 02 = 05), but the second payload byte is 02 where the beep has
    // 01, so the frame counts as an exchange though it gets no reply.
    responder->answer(bytes("FD030205FE"));  // not the beep command
    responder->answer(bytes("FD030104FE"));
    QCOMPARE(responder->beepCount(), 2);
    QCOMPARE(responder->exchangeCount(), 1);
  }

  // Each fault hits its own exchange only; a beep between exchanges does not count.
  void faultsHitTheirExchange() {
    // Numbers count exchanges from 1 since the responder was made. The plan is: 1 whole, 2
    // dropped, 3 cut to 4 bytes, 4 with byte 1 inverted, 5 late, 6 whole, 7 with the card gone.
    responder->dropReply(2);
    responder->cutReply(3, 4);
    responder->flipReplyByte(4, 1);
    responder->delayReply(5);
    responder->removeCardBefore(7);
    responder->removeCardBefore(9);  // the earlier one holds
    QCOMPARE(hex(responder->answer(readFrame(4)).reply), "FD 01 04 05 02 00 00 0C FE");
    QCOMPARE(hex(responder->answer(readFrame(4)).reply), "none");
    // This beep falls between exchanges 2 and 3. If it were counted, the cut would land on it and
    // the next read would come back whole.
    QCOMPARE(hex(responder->answer(bytes("FD030104FE")).reply), "none");
    QCOMPARE(hex(responder->answer(readFrame(4)).reply), "FD 01 04 05");
    // A flip inverts all the bits of one byte, here 01 to FE. The checksum is left as it was and
    // so no longer matches.
    QCOMPARE(hex(responder->answer(readFrame(4)).reply), "FD FE 04 05 02 00 00 0C FE");
    const ReaderAnswer delayed = responder->answer(readFrame(4));
    // The responder still hands over the full reply and just marks it as late. Holding it back
    // past the time-out is left to the port that carries it.
    QVERIFY(delayed.delayed);
    QCOMPARE(hex(delayed.reply), "FD 01 04 05 02 00 00 0C FE");
    QVERIFY(!responder->answer(readFrame(4)).delayed);
    // Exchange 7. Had the later call for exchange 9 replaced the earlier one, the card would still
    // answer here.
    QCOMPARE(hex(responder->answer(readFrame(4)).reply), "FD 81 04 85 FE");
    QVERIFY(!card->present());
    // Another reader's checksum: every reply's checksum byte one more, the rest as it was.
    responder->useOtherChecksum();
    // Exchange 8, with the card still gone: the proper checksum of 81 04 is 85, so the other
    // reader's rule gives 86.
    QCOMPARE(hex(responder->answer(readFrame(4)).reply), "FD 81 04 86 FE");
    responder->setLatency(std::chrono::milliseconds(30));
    QCOMPARE(responder->answer(readFrame(4)).latency, std::chrono::milliseconds(30));
    // Clearing also takes the set latency back to zero.
    responder->clearFaults();
    QCOMPARE(responder->answer(readFrame(4)).latency, std::chrono::milliseconds(0));
  }

  void splitterCutsFramesFromTheStream() {
    // Noise, a write whose value holds the start, stop and tail bytes, a read split across two chunks,
    // an unknown command, and the tail byte after each frame.
    const Bytes stream = bytes("0000 FD0205FEFD00FE00FE 00 FD0104 05FE 00 FD0901 FE00 FD0301 04FE00");
    SerialFrameSplitter splitter;
    // The first 14 bytes end right after FD 01: 2 of noise, 9 of the write, its tail byte, and the
    // start of the read. The splitter has to keep those last two until the rest arrives.
    splitter.append(stream.data(), 14);
    QStringList frames;
    while (auto frame = splitter.next()) frames << hex(*frame);
    splitter.append(stream.data() + 14, stream.size() - 14);
    while (auto frame = splitter.next()) frames << hex(*frame);
    // The write ends at its ninth byte though FE already stands at its fourth and seventh, so its
    // length comes from the command and not from the first stop byte. The frame with the unknown
    // command 09 is skipped without losing the beep behind it.
    QCOMPARE(frames, QStringList({"FD 02 05 FE FD 00 FE 00 FE", "FD 01 04 05 FE", "FD 03 01 04 FE"}));
  }

  void cardImageRoundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.txt"));
    // One line per cell, with the line index as the cell number and eight hex digits for its four
    // bytes.
    QStringList lines = zeroLines();
    lines[0x00] = QStringLiteral("0A0B0C0D");
    lines[0x7F] = QStringLiteral("ffffffff");  // read in either case
    writeFile(path, imageOf(lines));

    VirtualCard loaded;
    QString error;
    QVERIFY2(loaded.useImage(path, &error), qPrintable(error));
    QCOMPARE(cellHex(loaded.read(0x00)), "0A 0B 0C 0D");
    QCOMPARE(cellHex(loaded.read(0x7F)), "FF FF FF FF");

    // A write saves the whole image, not just its own line. That is why cell 7F, given in lower
    // case, is expected back in upper case although it was not written to.
    QVERIFY(loaded.write(0x05, {0x12, 0x34, 0xAB, 0xCD}));
    lines[0x05] = QStringLiteral("1234ABCD");
    lines[0x7F] = QStringLiteral("FFFFFFFF");
    QCOMPARE(readFile(path), imageOf(lines));

    VirtualCard reloaded;
    QVERIFY(reloaded.useImage(path, &error));
    QVERIFY(reloaded.cells() == loaded.cells());
  }

  void missingImageStartsWithZeros() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.txt"));
    VirtualCard fresh;
    QString error;
    QVERIFY(fresh.useImage(path, &error));
    QVERIFY(fresh.cells() == VirtualCard::Cells{});
    // Taking on a missing image creates no file; the first successful write does.
    QVERIFY(!QFile::exists(path));
    QVERIFY(fresh.write(0x01, {1, 2, 3, 4}));
    QVERIFY(QFile::exists(path));
  }

  void malformedImage_data() {
    QTest::addColumn<QByteArray>("content");
    QStringList lines = zeroLines();
    QTest::newRow("empty") << QByteArray();
    // A card has exactly 128 cells, so one line too few and one too many are both refused rather
    // than padded or cut.
    QTest::newRow("127 lines") << imageOf(lines.mid(1));
    QTest::newRow("129 lines") << imageOf(lines + QStringList{"00000000"});
    lines[3] = QStringLiteral("0000000");
    QTest::newRow("7 digits") << imageOf(lines);
    lines[3] = QStringLiteral("0000000G");
    QTest::newRow("not hexadecimal") << imageOf(lines);
    lines[3] = QStringLiteral("00 00 00 00");
    QTest::newRow("spaced bytes") << imageOf(lines);
  }
  void malformedImage() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.txt"));
    writeFile(path, content);
    VirtualCard loaded;
    // Gives the card a value of its own first, so the check after the refusal can tell cells left
    // alone from cells reset to zero.
    loaded.write(0x02, {9, 9, 9, 9});
    QString error;
    QVERIFY(!loaded.useImage(path, &error));
    QVERIFY(error.contains(path));
    QCOMPARE(cellHex(loaded.read(0x02)), "09 09 09 09");
    // This write stays in memory. Had the card kept the refused path, it would now replace the bad
    // content with a full image.
    loaded.write(0x02, {1, 1, 1, 1});
    QCOMPARE(readFile(path), content);  // not taken on: the file is left alone
  }

  // Only a file that is not there starts a card of zeros: anything else that cannot be read is named
  // with the reason, and the card and the file stay as they were (the system's reasons, a named pipe
  // and a device: tst_virtual_reader_linux).
  void unreadableImage_data() {
    QTest::addColumn<QString>("name");  // in the temporary folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << "folder"
                              << "it is not a regular file";
    QTest::newRow("larger than 64 KiB") << "large.txt"
                                        << "it is larger than 64 KiB";
  }
  void unreadableImage() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    // The large file begins with a valid image and then adds 65536 line breaks, which puts it over
    // the limit whatever the image's own size.
    writeFile(dir.filePath("large.txt"), imageOf(zeroLines()) + QByteArray(64 * 1024, '\n'));
    refusesImage(dir.filePath(name), reason);
  }

  // A save that fails is no write, and says so until a save succeeds.
  void writeThatCannotBeSavedFails() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("gone");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + "/card.txt";
    VirtualCard unsaved;
    QString error;
    QVERIFY(unsaved.useImage(path, &error));
    QVERIFY(unsaved.imageSavable(&error));
    QStringList told;
    unsaved.setImageErrorObserver([&told](const QString& text) { told << text; });
    // Removing the folder makes every later save fail while the card keeps its path.
    QVERIFY(QDir(folder).removeRecursively());

    QVERIFY(!unsaved.imageSavable(&error));
    QVERIFY2(error.startsWith(QString("card image %1 cannot be saved: ").arg(path)), qPrintable(error));
    QVERIFY(!unsaved.write(0x04, {1, 2, 3, 4}));
    // The failed write leaves no trace in memory, so the card does not show a value that the file
    // lacks.
    QCOMPARE(cellHex(unsaved.read(0x04)), "00 00 00 00");
    ReaderResponder reader(unsaved);
    // Over the wire a failed save looks like any refused write: code 82, the cell, and 82 + 04 =
    // 86.
    QCOMPARE(hex(reader.answer(commandFrame(bytes("020401020304"))).reply), "FD 82 04 86 FE");
    // Two writes have failed by now, but the observer hears of the same error once.
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].startsWith(QString("card image %1 cannot be saved: ").arg(path)), qPrintable(told[0]));
    QCOMPARE(unsaved.imageError(), told[0]);

    QVERIFY(QDir().mkdir(folder));
    QVERIFY(unsaved.write(0x04, {1, 2, 3, 4}));
    // The first save that succeeds clears the error, and the observer learns of it through an
    // empty text.
    QCOMPARE(told, (QStringList{told[0], QString()}));
  }

  // Another program (the card tool) writes the image while the card is in use: the next opening of the
  // reader takes its cells on, and the next write keeps them. A file made unreadable meanwhile makes the
  // card unusable and is never overwritten, until it is readable again.
  void imageChangedOnDiskIsTakenOnAtTheNextOpening() {
    QTemporaryDir dir;
    const QString path = dir.filePath("card.txt");
    // Two cards on one path stand in for two programs. The second loads the file after the first
    // has written cell 01, so its own save keeps that cell.
    VirtualCard window;
    QString error;
    QVERIFY(window.useImage(path, &error));
    QVERIFY(window.write(0x01, {1, 1, 1, 1}));
    VirtualCard tool;
    QVERIFY(tool.useImage(path, &error));
    QVERIFY(tool.write(0x05, {0x1F, 0x10, 0x00, 0x04}));

    QCOMPARE(cellHex(window.read(0x05)), "00 00 00 00");  // until the reader is opened again
    window.reloadIfChanged();
    QCOMPARE(cellHex(window.read(0x05)), "1F 10 00 04");
    // The file must now hold work from both sides: cells 01 and 04 written here, cell 05 by the
    // other card.
    QVERIFY(window.write(0x04, {5, 2, 0, 0}));
    QStringList lines = zeroLines();
    lines[1] = "01010101";
    lines[4] = "05020000";
    lines[5] = "1F100004";
    QCOMPARE(readFile(path), imageOf(lines));

    writeFile(path, "broken\n");
    window.reloadIfChanged();
    QVERIFY2(window.imageError().startsWith(QString("card image %1 has 1 lines").arg(path)),
             qPrintable(window.imageError()));
    // Unlike a bad image given to useImage, which leaves the earlier cells readable, a bad image
    // found on reloading makes reads return nothing.
    QCOMPARE(cellHex(window.read(0x05)), "none");
    QVERIFY(!window.write(0x06, {1, 2, 3, 4}));
    QCOMPARE(readFile(path), QByteArray("broken\n"));

    writeFile(path, imageOf(zeroLines()));
    window.reloadIfChanged();
    QCOMPARE(window.imageError(), QString());
    // The value comes from the repaired file. The 1F 10 00 04 held before the damage is not
    // brought back.
    QCOMPARE(cellHex(window.read(0x05)), "00 00 00 00");
  }

  // A card file has one owner at a time: holds nest within a program, another program's hold fails
  // until the last is released, and then takes on what the owner wrote.
  void cardFileHasOneOwnerAtATime() {
    QTemporaryDir dir;
    const QString path = dir.filePath("card.txt");
    VirtualCard window;
    VirtualCard tool;
    QString error;
    QVERIFY(window.useImage(path, &error) && tool.useImage(path, &error));
    // With no waiting time a hold on a locked file fails at once, so the test does not sit through
    // a wait.
    tool.setLockWait(std::chrono::milliseconds(0));
    QCOMPARE(held(window), QString("held"));
    QCOMPARE(held(window), QString("held"));
    QVERIFY(window.write(0x05, {0x1F, 0x10, 0x00, 0x04}));
    const QString inUse = QString("card file %1 is in use by another program").arg(path);
    QCOMPARE(held(tool), inUse);
    // Two holds were taken, so one release still leaves the lock in place.
    window.release();
    QCOMPARE(held(tool), inUse);
    window.release();
    QCOMPARE(held(tool), QString("held"));
    // This card took on the path before the file existed and held zeros, so the value shows that
    // gaining the hold loads the file again.
    QCOMPARE(cellHex(tool.read(0x05)), "1F 10 00 04");
  }

  // A card laid on the reader while an operation holds it answers from the next exchange on and is held
  // to the operation's end as well: locked against another program, and taken on again from its file,
  // which another program may have changed while it was in hand. A card whose file another program holds
  // is not laid: the reader keeps its card. The end of the operation lets every card go.
  void cardLaidDuringAnOperationIsHeldWithIt() {
    QTemporaryDir dir;
    const QString servicePath = dir.filePath("service.txt");
    const QString competitorPath = dir.filePath("competitor.txt");
    QString error;
    const auto reader = VirtualReader::create(VirtualReader::Kind::Hid, {servicePath, false, competitorPath}, &error);
    QVERIFY2(reader, qPrintable(error));
    VirtualCard& service = reader->card();
    VirtualCard& competitor = reader->competitorCard();
    competitor.setLockWait(std::chrono::milliseconds(0));
    QVERIFY(service.write(0x05, {0x22, 0x22, 0x22, 0x22}));
    QCOMPARE(reader->holdCardOnReader(), std::nullopt);

    QStringList lines = zeroLines();
    lines[0x05] = "1F100004";
    writeFile(competitorPath, imageOf(lines));  // the card tool, while the card is in hand
    QLockFile otherProgram(competitorPath + ".lock");
    QVERIFY(otherProgram.tryLock(0));
    const std::optional<Phrase> refused = reader->layOnReader(&competitor);
    QCOMPARE(refused ? refused->english : QString(),
             QString("card file %1 is in use by another program").arg(competitorPath));
    QCOMPARE(reader->cardOnReader(), &service);
    QCOMPARE(hex(reader->responder().answer(readFrame(0x05)).reply), "FD 01 05 22 22 22 22 8E FE");
    otherProgram.unlock();

    QCOMPARE(reader->layOnReader(&competitor), std::nullopt);
    QCOMPARE(reader->cardOnReader(), &competitor);
    QCOMPARE(hex(reader->responder().answer(readFrame(0x05)).reply), "FD 01 05 1F 10 00 04 39 FE");
    QVERIFY(!otherProgram.tryLock(0));
    QCOMPARE(reader->layOnReader(nullptr), std::nullopt);
    QCOMPARE(hex(reader->responder().answer(readFrame(0x05)).reply), "FD 81 05 86 FE");
    QCOMPARE(reader->layOnReader(&service), std::nullopt);
    QVERIFY(reader->cardHeld());

    reader->releaseCardHeld();
    QVERIFY(!reader->cardHeld());
    QVERIFY(otherProgram.tryLock(0));
    QLockFile serviceElsewhere(servicePath + ".lock");
    QVERIFY(serviceElsewhere.tryLock(0));
  }

  // Outside an operation a card laid is held by nothing: the next operation holds it.
  void cardLaidBetweenOperationsIsNotHeld() {
    QTemporaryDir dir;
    const QString competitorPath = dir.filePath("competitor.txt");
    QString error;
    const auto reader = VirtualReader::create(VirtualReader::Kind::Hid, {{}, false, competitorPath}, &error);
    QVERIFY2(reader, qPrintable(error));
    QCOMPARE(reader->layOnReader(&reader->competitorCard()), std::nullopt);
    QVERIFY(!reader->cardHeld());
    QLockFile otherProgram(competitorPath + ".lock");
    QVERIFY(otherProgram.tryLock(0));
  }

  // A lock that cannot be made is said, never taken for held (a lock left by a program that ended:
  // tst_virtual_reader_linux).
  void unmakeableLockIsSaid() {
    QTemporaryDir dir;
    const QString gone = dir.filePath("gone/card.txt");
    VirtualCard nowhere;
    QString error;
    // A missing file is accepted even when its folder is missing too; the trouble shows when the
    // lock file has to be created beside it.
    QVERIFY(nowhere.useImage(gone, &error));
    QCOMPARE(held(nowhere),
             QString("card file %1 cannot be locked: its lock file %1.lock cannot be made").arg(gone));
  }

  void hidDevicesAreListedAndOpened() {
    // The fourth value says whether the device opens. The first entry needs no responder because
    // it is just listed, and the last two share one.
    VirtualHidPort port({{"first", 0x2047, 0x0302, true, nullptr},
                         {"broken", 0x2047, 0x0301, false, responder.get()},
                         {"reader", 0x2047, 0x0301, true, responder.get()}});
    const std::vector<HidDeviceInfo> devices = port.enumerate();
    QCOMPARE(int(devices.size()), 3);
    QCOMPARE(devices[1].path, std::string("broken"));
    QCOMPARE(int(devices[0].productId), 0x0302);
    QVERIFY(!port.openPath("broken"));
    QVERIFY(!port.openPath("missing"));
    HidPort::Device device = port.openPath("reader");
    QVERIFY(device);
    QCOMPARE(port.setNonblocking(device, 1), 0);
    port.close(device);
    // A closed handle is answered with -1 rather than treated as open, and closing a null handle
    // below does nothing harmful.
    QCOMPARE(port.setNonblocking(device, 1), -1);
    port.close(nullptr);
  }

  void hidReplyReport() {
    VirtualHidPort port({{"reader", 0x2047, 0x0301, true, responder.get()}});
    HidPort::Device device = port.openPath("reader");
    const auto request = hidRequest(bytes("0104"));
    QCOMPARE(port.write(device, request.data(), request.size()), HidReportSize);
    std::array<std::uint8_t, HidReportSize> report;
    // Filled with a value other than zero so that the padding is seen to be written by the port
    // and not left over from the buffer.
    report.fill(0xAA);
    QCOMPARE(port.readTimeout(device, report.data(), report.size(), 1000), HidReportSize);
    // The report is 3F, the length 09, the nine frame bytes and 53 zeros, 64 bytes in all.
    QCOMPARE(hex(report.data(), report.size()),
             "3F 09 FD 01 04 05 02 00 00 0C FE" + QStringLiteral(" 00").repeated(53));
  }

  void hidBadChecksumGetsNoReply() {
    VirtualHidPort port({{"reader", 0x2047, 0x0301, true, responder.get()}});
    HidPort::Device device = port.openPath("reader");
    auto request = hidRequest(bytes("0104"));
    request[5] ^= 0x01;  // the checksum
    port.write(device, request.data(), request.size());
    std::array<std::uint8_t, HidReportSize> report{};
    // Zero means that no report came in time, which differs from the -1 given for a closed device.
    // The bad frame still counts as an exchange below.
    QCOMPARE(port.readTimeout(device, report.data(), report.size(), 50), 0);
    QCOMPARE(responder->exchangeCount(), 1);
  }

  // A reply past the read's time-out stays pending: the next read returns it, before the next reply.
  void hidLateReplyIsReadNext() {
    VirtualHidPort port({{"reader", 0x2047, 0x0301, true, responder.get()}});
    HidPort::Device device = port.openPath("reader");
    responder->delayReply(1);
    const auto read04 = hidRequest(bytes("0104"));
    const auto read05 = hidRequest(bytes("0105"));
    std::array<std::uint8_t, HidReportSize> report{};
    port.write(device, read04.data(), read04.size());
    // A zero time-out cannot reach the late reply, so this read comes back empty while the reply
    // to cell 04 stays queued.
    QCOMPARE(port.readTimeout(device, report.data(), report.size(), 0), 0);
    port.write(device, read05.data(), read05.size());
    QCOMPARE(port.readTimeout(device, report.data(), report.size(), 5000), HidReportSize);
    // Index 4 of a reply report is the cell number, after 3F, the length, FD and the code. It
    // shows which request the reply belongs to.
    QCOMPARE(int(report[4]), 0x04);
    QCOMPARE(port.readTimeout(device, report.data(), report.size(), 5000), HidReportSize);
    QCOMPARE(int(report[4]), 0x05);
  }

  void hidClosedDevice() {
    VirtualHidPort port({{"reader", 0x2047, 0x0301, true, responder.get()}});
    HidPort::Device device = port.openPath("reader");
    port.write(device, BeepReport.data(), BeepReport.size());
    const auto read04 = hidRequest(bytes("0104"));
    // This reply is left unread on purpose, so that there is something for the close to throw
    // away. The beep before it queues nothing.
    port.write(device, read04.data(), read04.size());
    port.close(device);
    std::array<std::uint8_t, HidReportSize> report{};
    QCOMPARE(port.write(device, read04.data(), read04.size()), -1);
    QCOMPARE(port.readTimeout(device, report.data(), report.size(), 0), -1);
    HidPort::Device reopened = port.openPath("reader");
    QCOMPARE(port.readTimeout(reopened, report.data(), report.size(), 0),
             0);  // the reply went with the close
    QCOMPARE(responder->beepCount(), 1);
  }

  // The reader link finds each kind of virtual reader as it finds a real one, and reads the card.
  void readerLinkReadsTheCard_data() {
    QTest::addColumn<bool>("hid");
    QTest::addColumn<bool>("inProcess");  // FTDI: the reader in this process, not the system's
    QTest::newRow("hid") << true << false;
    QTest::newRow("ftdi") << false << false;
    QTest::newRow("ftdi in process") << false << true;
  }
  void readerLinkReadsTheCard() {
    QFETCH(bool, hid);
    QFETCH(bool, inProcess);
    const VirtualReader::Kind kind = hid ? VirtualReader::Kind::Hid : VirtualReader::Kind::Ftdi;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.txt"));
    QStringList lines = zeroLines();
    lines[0x04] = QStringLiteral("05020000");
    writeFile(path, imageOf(lines));
    QString error;
    // The options are the image path, whether to start without a card, a third value left at its
    // default, and whether the FTDI reader runs inside this process.
    const auto reader = VirtualReader::create(kind, {path, false, {}, inProcess}, &error);
    QVERIFY2(reader, qPrintable(error));
    QCOMPARE(reader->hidPort().enumerate().empty(), !hid);
    FT_HANDLE handle = nullptr;
    const FT_STATUS opened = reader->d2xx().FT_Open(0, &handle);
    QCOMPARE(opened, FT_STATUS(hid ? FT_DEVICE_NOT_FOUND : FT_OK));
    // The probe has to let go of the device, or the link could not open it as the one user.
    if (opened == FT_OK) reader->d2xx().FT_Close(handle);

    int computerBeeps = 0;
    HidTransport hidTransport(reader->hidPort());
    FtdiTransport ftdiTransport(reader->d2xx());
    // The link gets both transports whichever reader was made, and has to find the one that has a
    // device behind it.
    ReaderLink link({&hidTransport, &ftdiTransport}, [&computerBeeps] { ++computerBeeps; });
    link.OpenReader();
    QCOMPARE(hidTransport.HidHandle != nullptr, hid);
    const Bytes write = bytes("0206CAFEBABE");
    // Six payload bytes go out, and 5 are expected back: FD 02 06 08 FE. The read below sends 2
    // and expects 9.
    link.ExchangeCommand(write.data(), 6, 5);
    const Bytes read = bytes("0104");
    // Each byte is printed as two digits and a space, so the nine bytes of the reply take 27
    // characters.
    QCOMPARE(link.ExchangeCommand(read.data(), 2, 9).left(27), "FD 01 04 05 02 00 00 0C FE ");
    link.CloseReader();
    lines[0x06] = QStringLiteral("CAFEBABE");
    QCOMPARE(readFile(path), imageOf(lines));
  }

  // The FTDI chip's latency timer on an injected clock: a reply complete `ready` after the last packet
  // leaves at the timer's first expiry at or after it.
  void latencyTimerHoldsAReplyUntilItRunsOut_data() {
    QTest::addColumn<int>("timerMs");  // 0: the chip's default
    QTest::addColumn<int>("readyUs");
    QTest::addColumn<int>("departureUs");
    // The default period is 16 ms, counted from the packet. A reply ready at 7.8 ms leaves at 16,
    // one ready at 16.001 has just missed that expiry and leaves at 32, and one ready at 100
    // leaves at 7 x 16 = 112.
    QTest::newRow("default, reply before the expiry") << 0 << 7800 << 16000;
    QTest::newRow("default, reply at the expiry") << 0 << 16000 << 16000;
    QTest::newRow("default, reply just after it") << 0 << 16001 << 32000;
    QTest::newRow("default, reply after a long wait") << 0 << 100000 << 112000;
    // The moment of the packet itself is no expiry, so even a reply ready at once waits a full
    // period.
    QTest::newRow("default, reply with the packet") << 0 << 0 << 16000;
    QTest::newRow("1 ms, reply before the expiry") << 1 << 7800 << 8000;
    QTest::newRow("1 ms, reply at the expiry") << 1 << 8000 << 8000;
    QTest::newRow("1 ms, reply with the packet") << 1 << 0 << 1000;
  }
  void latencyTimerHoldsAReplyUntilItRunsOut() {
    QFETCH(int, timerMs);
    QFETCH(int, readyUs);
    QFETCH(int, departureUs);
    using std::chrono::microseconds;
    const FtdiLatencyTimer::Clock::time_point sent(std::chrono::hours(1));
    // Started 5 ms early to show that a packet restarts the period. Without the restart the first
    // expiry would come 11 ms after the packet and the first row would fail.
    FtdiLatencyTimer timer(sent - std::chrono::milliseconds(5));
    if (timerMs > 0) timer.set(std::chrono::milliseconds(timerMs));
    timer.packetSent(sent);
    const auto departure = timer.departure(sent + microseconds(readyUs));
    QCOMPARE(std::chrono::duration_cast<microseconds>(departure - sent).count(), qint64(departureUs));
  }

  void parseFault_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("exchange");
    QTest::addColumn<int>("value");
    using K = ReaderFault::Kind;
    // Faults tied to an exchange are written kind@N, with :B added for cut and flip. Latency and
    // the other checksum hold for the whole run, so they take no exchange and report 0 for it.
    QTest::newRow("no-card") << "no-card@3" << true << int(K::NoCard) << 3 << 0;
    QTest::newRow("drop") << "drop@1" << true << int(K::Drop) << 1 << 0;
    QTest::newRow("late") << "late@12" << true << int(K::Late) << 12 << 0;
    QTest::newRow("cut to nothing") << "cut@4:0" << true << int(K::Cut) << 4 << 0;
    QTest::newRow("flip") << "flip@2:8" << true << int(K::Flip) << 2 << 8;
    // A cut keeps the first B bytes, so 8 is the largest that still shortens a reply of 9. A flip
    // names an index, which runs from 0 to 8 as well.
    QTest::newRow("cut to the last byte but one") << "cut@1:8" << true << int(K::Cut) << 1 << 8;
    QTest::newRow("cut to a whole reply") << "cut@1:9" << false << 0 << 0 << 0;
    QTest::newRow("flip past the longest reply") << "flip@1:9" << false << 0 << 0 << 0;
    QTest::newRow("cut far past the longest reply") << "cut@1:999" << false << 0 << 0 << 0;
    QTest::newRow("unplug") << "unplug@999999999" << true << int(K::Unplug) << 999999999 << 0;
    QTest::newRow("latency") << "latency=250" << true << int(K::Latency) << 0 << 250;
    QTest::newRow("latency 0") << "latency=0" << true << int(K::Latency) << 0 << 0;
    QTest::newRow("other checksum") << "other-checksum" << true << int(K::OtherChecksum) << 0 << 0;
    QTest::newRow("other checksum at an exchange") << "other-checksum@1" << false << 0 << 0 << 0;
    QTest::newRow("exchange 0") << "drop@0" << false << 0 << 0 << 0;
    QTest::newRow("leading zero") << "drop@01" << false << 0 << 0 << 0;
    QTest::newRow("negative") << "drop@-1" << false << 0 << 0 << 0;
    QTest::newRow("too large for a number") << "drop@9999999999" << false << 0 << 0 << 0;
    QTest::newRow("cut without K") << "cut@4" << false << 0 << 0 << 0;
    QTest::newRow("drop with a byte") << "drop@4:1" << false << 0 << 0 << 0;
    QTest::newRow("unknown kind") << "explode@1" << false << 0 << 0 << 0;
    QTest::newRow("upper case") << "DROP@1" << false << 0 << 0 << 0;
    QTest::newRow("spaces") << " drop@1" << false << 0 << 0 << 0;
    QTest::newRow("latency with @") << "latency@5" << false << 0 << 0 << 0;
    QTest::newRow("latency without value") << "latency=" << false << 0 << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0 << 0;
  }
  void parseFault() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, kind);
    QFETCH(int, exchange);
    QFETCH(int, value);
    const std::optional<ReaderFault> fault = parseReaderFault(text);
    QCOMPARE(fault.has_value(), valid);
    // Refused rows carry zeros as fillers, and there is no fault to compare them with.
    if (!fault) return;
    QCOMPARE(int(fault->kind), kind);
    QCOMPARE(fault->exchange, exchange);
    QCOMPARE(fault->value, value);
  }

  void badFaultIsNamed() {
    QString error;
    // One bad entry refuses the whole list, even with a good one before it, and the message quotes
    // the one at fault.
    QVERIFY(parseReaderFaults({"drop@1", "cut@2"}, &error) == std::nullopt);
    QVERIFY2(error.contains("\"cut@2\"") && error.contains("flip@N:B"), qPrintable(error));
    QCOMPARE(parseReaderFaults({"drop@1", "latency=5"}, &error)->size(), std::size_t(2));
    QVERIFY(parseReaderFaults({"flip@3:9"}, &error) == std::nullopt);
    QCOMPARE(error,
             QString("bad --fault \"flip@3:9\": a reply frame has at most 9 bytes, so B runs from 0 to 8"));
  }

  // Faults through the link and the cell procedures, on both virtual readers. One action reads cells 04
  // and 05, the reader beeps, a second action reads cell 06: exchanges 1, 2 and 3, the beep uncounted.
  void faultsThroughTheLink_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("inProcess");  // FTDI: the reader in this process, not the system's
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QStringList>("values");
    // The values of cells 04, 05 and 06 when nothing goes wrong. An empty text in a row stands for
    // a read that gave no value.
    const QStringList whole = {"05020000", "11111111", "22222222"};
    struct Reader {
      VirtualReader::Kind kind;
      bool inProcess;
      const char* name;
    };
    for (const Reader& reader :
         {Reader{VirtualReader::Kind::Hid, false, "HID"}, Reader{VirtualReader::Kind::Ftdi, false, "FTDI"},
          Reader{VirtualReader::Kind::Ftdi, true, "FTDI in process"}}) {
      const auto row = [&](const char* what, const QStringList& faults, const QStringList& values) {
        QTest::addRow("%s, %s", reader.name, what)
            << int(reader.kind) << reader.inProcess << faults << values;
      };
      row("no fault", {}, whole);
      row("latency", {"latency=20"}, whole);
      row("drop", {"drop@1"}, {"", "11111111", "22222222"});
      row("drop after the beep", {"drop@3"}, {"05020000", "11111111", ""});
      // The late reply to cell 04 is still waiting when cell 05 is read and is taken as its
      // answer. Cell 06 is read over a new connection and is not affected.
      row("late, answering the next exchange", {"late@1"}, {"", "05020000", "22222222"});
      row("late, lost with the connection", {"late@2"}, {"05020000", "", "22222222"});
      row("cut after the cell", {"cut@1:3"}, {"", "11111111", "22222222"});
      row("cut to nothing", {"cut@1:0"}, {"", "11111111", "22222222"});
      row("cut before the last value byte", {"cut@1:6"}, {"", "11111111", "22222222"});
      // Seven bytes, FD 01 04 05 02 00 00, already hold the whole value, so the read succeeds
      // without the checksum and stop byte. One byte fewer, as in the row above, gives nothing.
      row("cut after the value", {"cut@1:7"}, whole);
      row("flip the code", {"flip@1:1"}, {"", "11111111", "22222222"});
      row("flip the start byte", {"flip@1:0"}, {"", "11111111", "22222222"});
      // Byte 3 is the first value byte: 05 inverted is FA, and the read returns it.
      row("flip a value byte", {"flip@1:3"}, {"FA020000", "11111111", "22222222"});
      row("flip the stop byte", {"flip@1:8"}, whole);
      // The card stays away once removed, so cell 06 fails too, even in a new session.
      row("no card", {"no-card@2"}, {"05020000", "", ""});
      row("unplug", {"unplug@2"}, {"05020000", "", ""});
    }
  }
  void faultsThroughTheLink() {
    QFETCH(int, kind);
    QFETCH(bool, inProcess);
    QFETCH(QStringList, faults);
    QFETCH(QStringList, values);
    QString error;
    // No image path, so the card lives in memory.
    const auto reader = VirtualReader::create(VirtualReader::Kind(kind), {{}, false, {}, inProcess}, &error);
    QVERIFY2(reader, qPrintable(error));
    // The cells are filled on the card directly and not through the reader, so these writes do not
    // use up exchange numbers and the faults below still count from 1.
    reader->card().write(0x04, {0x05, 0x02, 0x00, 0x00});
    reader->card().write(0x05, {0x11, 0x11, 0x11, 0x11});
    reader->card().write(0x06, {0x22, 0x22, 0x22, 0x22});
    const std::optional<std::vector<ReaderFault>> parsed = parseReaderFaults(faults, &error);
    QVERIFY2(parsed, qPrintable(error));
    for (const ReaderFault& fault : *parsed) reader->responder().inject(fault);
    int computerBeeps = 0;
    HidTransport hidTransport(reader->hidPort());
    FtdiTransport ftdiTransport(reader->d2xx());
    ReaderLink link({&hidTransport, &ftdiTransport}, [&computerBeeps] { ++computerBeeps; });
    PlainRegister cellToRead, valueRead, cellToWrite, valueToWrite;
    CardCells cells(link, {cellToRead, valueRead, cellToWrite, valueToWrite}, nullptr, nullptr);
    const QObject operation;
    QStringList read;
    const auto readCell = [&](const char* cell) {
      cellToRead.setText(cell);
      // Takes the cell number from one register and leaves the value in the other. A failed read
      // leaves it empty, so the value of the cell before cannot be mistaken for the new one.
      cells.SimpleReadClick(&operation);
      read << valueRead.text();
    };
    {
      // The block sets how long the connection lasts: leaving it ends the session, and a late
      // reply still pending is lost with it.
      ReaderSession session(link);
      readCell("04");
      readCell("05");
    }
    link.ReaderBeep();
    {
      ReaderSession session(link);
      readCell("06");
    }
    QCOMPARE(read, values);
    const bool unplugged = faults.filter("unplug").size() > 0;
    QCOMPARE(reader->responder().unplugged(), unplugged);
    if (unplugged) {
      // Gone for good: the next action finds no reader at all, and the computer beeps instead.
      ReaderSession session(link);
      QCOMPARE(hidTransport.HidHandle, nullptr);
      QCOMPARE(ftdiTransport.FtHandle, nullptr);
    } else {
      // The HID reader sounds its own beep. With FTDI no beep command reaches the reader.
      QCOMPARE(reader->beepCount(), kind == int(VirtualReader::Kind::Hid) ? 1 : 0);
    }
    // One beep was asked for. It falls to the computer for FTDI, and also for a HID reader that
    // was unplugged before the beep.
    QCOMPARE(computerBeeps, kind == int(VirtualReader::Kind::Hid) && !unplugged ? 0 : 1);
  }

  void noCardOptionAndBadImage() {
    QString error;
    const auto empty = VirtualReader::create(VirtualReader::Kind::Hid, {QString(), true, {}}, &error);
    // Starting without a card is no error: the reader exists and the card is merely absent. An
    // image that cannot be read, below, means no reader at all.
    QVERIFY(empty);
    QVERIFY(!empty->card().present());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.txt"));
    writeFile(path, "not a card\n");
    QVERIFY(!VirtualReader::create(VirtualReader::Kind::Ftdi, {path, false, {}}, &error));
    QVERIFY(error.contains(path));
  }
};

// The tests use no windows, so they run on a core application and need no display.
QTEST_GUILESS_MAIN(TestVirtualReader)
#include "tst_virtual_reader.moc"
