#pragma once
// The card on the virtual reader: 128 cells of 4 bytes, optionally kept in a card image file.
// Safe to use from several threads (the serial reader answers on its own thread).

#include <QByteArray>
#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "os/file_status.h"
#include "sim/card_file_lock.h"

class VirtualCard {
 public:
  static constexpr int CellCount = 128;
  // An image file larger than this is not a card image.
  static constexpr std::int64_t LargestImageBytes = 64 * 1024;
  using Cell = std::array<std::uint8_t, 4>;
  using Cells = std::array<Cell, CellCount>;
  // A cell as its image file line holds it: 8 hexadecimal digits, upper case.
  static QByteArray cellText(const Cell& cell);

  VirtualCard() = default;  // present, every cell 00000000, no image file

  // Keeps the card in the image file at path: 128 lines, each a cell as 8 hexadecimal digits, cell 00
  // first. An existing file becomes the card's content; the file is written after every write. Only a
  // file that does not exist starts a card of zeros: a file that cannot be read, is not a regular file
  // of at most 64 KiB or is malformed gives false with *error naming the file and the reason, and the
  // card and its image file are then left as they were.
  bool useImage(const QString& path, QString* error);
  // Whether the image file can be saved (its folder takes a new file, an existing file may be
  // replaced); false with *error naming the file and the reason.
  bool imageSavable(QString* error) const;
  // Takes the image file on again when it has changed on disk since the card last read or wrote it, as
  // when another card is laid on the reader. A file that has become unreadable or malformed leaves the
  // card unusable (no cell is read or written, the file is never overwritten) until it is readable
  // again; a file that has gone keeps the card as it is, and the next write saves it again.
  void reloadIfChanged();
  // What is wrong with the image file, naming it and the reason: it cannot be read again, or the last
  // save failed. Empty while all is well.
  QString imageError() const;
  // Called with imageError() whenever it changes, on the thread that changed it, with the card locked:
  // the observer must not call the card.
  void setImageErrorObserver(std::function<void(const QString&)> observer);

  // Makes this program the card file's one owner for a while (see CardFileLock) and takes the file on
  // again if another program changed it meanwhile; holds nest. Why not, naming the card file. A card
  // without an image file is this program's alone: nothing to hold. Called on the program's own thread.
  std::optional<Phrase> hold();
  void release();
  // How long hold() waits for another program to let the card file go: 2 s unless set.
  void setLockWait(std::chrono::milliseconds wait);

  bool present() const;
  void setPresent(bool present);

  // The cell's bytes; nothing with no card or a cell past the card's end.
  std::optional<Cell> read(int cell) const;
  // Stores the bytes and saves the image. False with no card, a cell past the end, an unusable image, or
  // when the image cannot be saved: the cell then keeps its old value, so no write is reported that is
  // not kept.
  bool write(int cell, const Cell& value);

  Cells cells() const;

 private:
  void setImageError(const QString& error);

  mutable std::mutex mutex_;
  Cells cells_{};
  bool present_ = true;
  QString imagePath_;
  FileStatus imageStatus_;  // the image file as the card last read or wrote it
  bool unusable_ = false;   // the image file could not be read again
  QString imageError_;
  std::function<void(const QString&)> imageErrorObserver_;
  std::optional<CardFileLock> fileLock_;  // with an image file; used on the program's thread only
  std::chrono::milliseconds lockWait_ = CardFileLock::DefaultWait;
};
