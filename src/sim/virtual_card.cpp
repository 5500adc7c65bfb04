#include "sim/virtual_card.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cctype>

namespace {
constexpr int CellDigits = 8;

QByteArray imageText(const VirtualCard::Cells& cells) {
  QByteArray text;
  for (const VirtualCard::Cell& cell : cells) {
    text += QByteArray(reinterpret_cast<const char*>(cell.data()), cell.size()).toHex().toUpper();
    text += '\n';
  }
  return text;
}

std::optional<VirtualCard::Cells> parseImage(const QByteArray& text, QString* error) {
  QList<QByteArray> lines = text.split('\n');
  if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();  // the last line's line feed
  if (lines.size() != VirtualCard::CellCount) {
    *error = QStringLiteral("has %1 lines, not %2").arg(lines.size()).arg(VirtualCard::CellCount);
    return std::nullopt;
  }
  VirtualCard::Cells cells{};
  for (int i = 0; i < VirtualCard::CellCount; ++i) {
    const QByteArray line = lines[i].trimmed();
    const bool allHex = std::all_of(line.begin(), line.end(),
                                    [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (line.size() != CellDigits || !allHex) {
      *error = QStringLiteral("line %1 is not %2 hexadecimal digits").arg(i + 1).arg(CellDigits);
      return std::nullopt;
    }
    const QByteArray bytes = QByteArray::fromHex(line);
    std::copy(bytes.begin(), bytes.end(), cells[i].begin());
  }
  return cells;
}

bool saveImage(const QString& path, const VirtualCard::Cells& cells) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(imageText(cells)) >= 0 && file.commit();
}
}  // namespace

bool VirtualCard::useImage(const QString& path, QString* error) {
  std::optional<Cells> loaded;
  QFile file(path);
  if (file.exists()) {
    if (!file.open(QIODevice::ReadOnly)) {
      *error = QStringLiteral("card image %1 cannot be read: %2").arg(path, file.errorString());
      return false;
    }
    QString reason;
    loaded = parseImage(file.readAll(), &reason);
    if (!loaded) {
      *error = QStringLiteral("card image %1 %2").arg(path, reason);
      return false;
    }
  }
  std::lock_guard lock(mutex_);
  if (loaded) cells_ = *loaded;
  imagePath_ = path;
  return true;
}

bool VirtualCard::present() const {
  std::lock_guard lock(mutex_);
  return present_;
}

void VirtualCard::setPresent(bool present) {
  std::lock_guard lock(mutex_);
  present_ = present;
}

std::optional<VirtualCard::Cell> VirtualCard::read(int cell) const {
  std::lock_guard lock(mutex_);
  if (!present_ || cell < 0 || cell >= CellCount) return std::nullopt;
  return cells_[cell];
}

bool VirtualCard::write(int cell, const Cell& value) {
  std::lock_guard lock(mutex_);
  if (!present_ || cell < 0 || cell >= CellCount) return false;
  Cells updated = cells_;
  updated[cell] = value;
  if (!imagePath_.isEmpty() && !saveImage(imagePath_, updated)) return false;
  cells_ = updated;
  return true;
}

VirtualCard::Cells VirtualCard::cells() const {
  std::lock_guard lock(mutex_);
  return cells_;
}
