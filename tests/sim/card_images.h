#pragma once
// What the virtual reader's test programs share: a card image of given lines, a card's cells as text,
// whole-file reads and writes, and the check that an image is refused.

#include <QFile>
#include <QStringList>
#include <QTest>

#include "sim/virtual_card.h"

inline QString hex(const std::uint8_t* data, std::size_t count) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(count)).toHex(' ').toUpper();
}

inline QString cellHex(const std::optional<VirtualCard::Cell>& cell) {
  return cell ? hex(cell->data(), cell->size()) : QStringLiteral("none");
}

inline QByteArray imageOf(const QStringList& lines) {
  return lines.join('\n').toLatin1() + '\n';
}

inline QStringList zeroLines() {
  return QStringList(VirtualCard::CellCount, QStringLiteral("00000000"));
}

// "held", or why the card file could not be held.
inline QString held(VirtualCard& card) {
  const std::optional<Phrase> refused = card.hold();
  return refused ? refused->english : QStringLiteral("held");
}

inline void writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
}

inline QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A card given the image at `path` refuses it with `reason` and keeps its cells.
inline void refusesImage(const QString& path, const QString& reason) {
  VirtualCard card;
  card.write(0x02, {9, 9, 9, 9});
  QString error;
  QVERIFY(!card.useImage(path, &error));
  QCOMPARE(error, QString("card image %1 cannot be read: %2").arg(path, reason));
  QCOMPARE(cellHex(card.read(0x02)), "09 09 09 09");
}
