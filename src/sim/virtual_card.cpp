/*
 * Keeps the card's cells in memory and, with an image file, in step with the disk. Loading goes
 * through loadImage and parseImage, which give a whole card or an error and never a partial one; a
 * write saves the complete image before the cells in memory change. The file status noted after
 * each load or save is how reloadIfChanged tells another program's change from the card's own. One
 * mutex guards the cells and the image state, while the file lock and its wait are used outside
 * it.
 */
#include "sim/virtual_card.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cctype>

#include "os/whole_file.h"

namespace {
constexpr int CellDigits = 8;

QByteArray imageText(const VirtualCard::Cells& cells) {
  QByteArray text;
  for (const VirtualCard::Cell& cell : cells) {
    text += VirtualCard::cellText(cell) + '\n';
  }
  return text;
}

std::optional<VirtualCard::Cells> parseImage(const QByteArray& text, QString* error) {
  QList<QByteArray> lines = text.split('\n');
  // Splitting 128 lines that each end in a line feed gives 129 pieces. Only one empty piece is
  // removed, so an extra blank line at the end is refused.
  if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();  // the last line's line feed
  if (lines.size() != VirtualCard::CellCount) {
    *error = QCoreApplication::translate("VirtualCard", "has %1 lines, not %2")
                 .arg(lines.size())
                 .arg(VirtualCard::CellCount);
    return std::nullopt;
  }
  VirtualCard::Cells cells{};
  for (int i = 0; i < VirtualCard::CellCount; ++i) {
    // Trimming also removes a carriage return, so an image with CR LF line ends is accepted.
    const QByteArray line = lines[i].trimmed();
    // Checked beforehand because fromHex skips characters that are not hexadecimal instead of
    // failing. With 8 digits certain, the copy below fills exactly the cell's 4 bytes.
    const bool allHex = std::all_of(line.begin(), line.end(),
                                    [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (line.size() != CellDigits || !allHex) {
      *error = QCoreApplication::translate("VirtualCard", "line %1 is not %2 hexadecimal digits")
                   .arg(i + 1)
                   .arg(CellDigits);
      return std::nullopt;
    }
    const QByteArray bytes = QByteArray::fromHex(line);
    std::copy(bytes.begin(), bytes.end(), cells[i].begin());
  }
  return cells;
}

QString cannotRead(const QString& path, const QString& reason) {
  return QCoreApplication::translate("VirtualCard", "card image %1 cannot be read: %2").arg(path, reason);
}

// The card the image file at `path` holds, a card of zeros when there is no file, or nullopt with *error
// naming the file and the reason. *status is the file as it was read.
std::optional<VirtualCard::Cells> loadImage(const QString& path, FileStatus* status, QString* error) {
  // A name that was not valid text has lost its bytes on the way in: it names some other file.
  if (path.contains(QChar::ReplacementCharacter)) {
    *error = cannotRead(path, QCoreApplication::translate("VirtualCard", "its name is not valid UTF-8"));
    return std::nullopt;
  }
  *status = fileStatus(path);
  switch (status->kind) {
    case FileStatus::Kind::Missing:
      return VirtualCard::Cells{};
    case FileStatus::Kind::Unknown:
      *error = cannotRead(path, status->reason);
      return std::nullopt;
    case FileStatus::Kind::Other:
      *error = cannotRead(path, QCoreApplication::translate("VirtualCard", "it is not a regular file"));
      return std::nullopt;
    case FileStatus::Kind::Regular:
      break;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = cannotRead(path, file.errorString());
    return std::nullopt;
  }
  // One byte more than allowed is enough to tell that a file is too large without reading all of
  // it.
  const QByteArray text = file.read(VirtualCard::LargestImageBytes + 1);
  if (text.size() > VirtualCard::LargestImageBytes) {
    *error = cannotRead(path, QCoreApplication::translate("VirtualCard", "it is larger than 64 KiB"));
    return std::nullopt;
  }
  QString reason;
  std::optional<VirtualCard::Cells> cells = parseImage(text, &reason);
  if (!cells) *error = QCoreApplication::translate("VirtualCard", "card image %1 %2").arg(path, reason);
  return cells;
}

QString cannotSave(const QString& path, const QString& reason) {
  return QCoreApplication::translate("VirtualCard", "card image %1 cannot be saved: %2").arg(path, reason);
}

bool saveImage(const QString& path, const VirtualCard::Cells& cells, QString* error) {
  QString reason;
  if (saveWholeFile(path, imageText(cells), &reason)) return true;
  *error = cannotSave(path, reason);
  return false;
}

// Unchanged on disk: the same kind of file and, for a file that is there, the same one unchanged.
bool unchanged(const FileStatus& now, const FileStatus& known) {
  if (now.kind != known.kind) return false;
  return now.kind == FileStatus::Kind::Missing || now.kind == FileStatus::Kind::Unknown ||
         now.sameContentStamp(known);
}
}  // namespace

QByteArray VirtualCard::cellText(const Cell& cell) {
  return QByteArray(reinterpret_cast<const char*>(cell.data()), qsizetype(cell.size())).toHex().toUpper();
}

bool VirtualCard::useImage(const QString& path, QString* error) {
  FileStatus status;
  // Loaded before anything is assigned, so a failure leaves the card alone, and the mutex is not
  // held while the disk is read.
  const std::optional<Cells> loaded = loadImage(path, &status, error);
  if (!loaded) return false;
  std::lock_guard lock(mutex_);
  cells_ = *loaded;
  imagePath_ = path;
  imageStatus_ = status;
  fileLock_.emplace(path);
  // The lock object is new and has not seen an earlier setLockWait.
  fileLock_->setWait(lockWait_);
  return true;
}

std::optional<Phrase> VirtualCard::hold() {
  if (!fileLock_) return std::nullopt;
  if (std::optional<Phrase> refused = fileLock_->hold()) return refused;
  // Only once the lock is held, since its last owner could change the file until then. A failed
  // reload does not refuse the hold: it shows in imageError, and reads and writes fail.
  reloadIfChanged();
  return std::nullopt;
}

void VirtualCard::release() {
  if (fileLock_) fileLock_->release();
}

void VirtualCard::setLockWait(std::chrono::milliseconds wait) {
  lockWait_ = wait;
  if (fileLock_) fileLock_->setWait(wait);
}

bool VirtualCard::imageSavable(QString* error) const {
  std::lock_guard lock(mutex_);
  if (imagePath_.isEmpty()) return true;
  // QSaveFile writes to a temporary file and replaces the real one only on commit, so opening and
  // cancelling tries the save without touching the image.
  QSaveFile probe(imagePath_);
  if (!probe.open(QIODevice::WriteOnly)) {
    *error = cannotSave(imagePath_, probe.errorString());
    return false;
  }
  probe.cancelWriting();
  return true;
}

void VirtualCard::reloadIfChanged() {
  std::lock_guard lock(mutex_);
  if (imagePath_.isEmpty()) return;
  const FileStatus now = fileStatus(imagePath_);
  // A missing file counts as unchanged so that the cells survive. While the card is unusable each
  // call goes on to load again, whatever the status says.
  if (!unusable_ && (now.kind == FileStatus::Kind::Missing || unchanged(now, imageStatus_))) return;
  FileStatus status;
  QString error;
  const std::optional<Cells> loaded = loadImage(imagePath_, &status, &error);
  if (!loaded) {
    // The old cells stay in memory but read and write refuse them. imageStatus_ is left alone too,
    // as unusable_ by itself forces the next attempt.
    unusable_ = true;
    setImageError(error);
    return;
  }
  // For a missing file loadImage gives zeros, right for a new card but not for one in use, which
  // keeps its cells.
  if (status.kind != FileStatus::Kind::Missing) cells_ = *loaded;
  imageStatus_ = status;
  // A file readable again ends a read error; a save error stands until a save succeeds.
  if (unusable_) setImageError({});
  unusable_ = false;
}

QString VirtualCard::imageError() const {
  std::lock_guard lock(mutex_);
  return imageError_;
}

void VirtualCard::setImageErrorObserver(std::function<void(const QString&)> observer) {
  std::lock_guard lock(mutex_);
  imageErrorObserver_ = std::move(observer);
}

void VirtualCard::setImageError(const QString& error) {
  // Called with mutex_ held. The same error again is not reported twice, so the observer hears of
  // changes only.
  if (error == imageError_) return;
  imageError_ = error;
  if (imageErrorObserver_) imageErrorObserver_(imageError_);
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
  if (!present_ || unusable_ || cell < 0 || cell >= CellCount) return std::nullopt;
  return cells_[cell];
}

bool VirtualCard::write(int cell, const Cell& value) {
  std::lock_guard lock(mutex_);
  if (!present_ || unusable_ || cell < 0 || cell >= CellCount) return false;
  // The change is made on a copy, so a failed save leaves the old value both in memory and in what
  // read returns.
  Cells updated = cells_;
  updated[cell] = value;
  if (!imagePath_.isEmpty()) {
    QString error;
    if (!saveImage(imagePath_, updated, &error)) {
      setImageError(error);
      return false;
    }
    // Noted afresh, or the next reloadIfChanged would take this save for another program's change.
    imageStatus_ = fileStatus(imagePath_);
    setImageError({});
  }
  cells_ = updated;
  return true;
}

VirtualCard::Cells VirtualCard::cells() const {
  std::lock_guard lock(mutex_);
  return cells_;
}
