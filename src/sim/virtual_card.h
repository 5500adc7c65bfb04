#pragma once
// The card on the virtual reader: 128 cells of 4 bytes, optionally kept in a card image file.
// Safe to use from several threads (the serial reader answers on its own thread).

#include <QString>
#include <array>
#include <cstdint>
#include <mutex>
#include <optional>

class VirtualCard {
 public:
  static constexpr int CellCount = 128;
  using Cell = std::array<std::uint8_t, 4>;
  using Cells = std::array<Cell, CellCount>;

  VirtualCard() = default;  // present, every cell 00000000, no image file

  // Keeps the card in the image file at path: 128 lines, each a cell as 8 hexadecimal digits, cell 00
  // first. An existing file becomes the card's content; the file is written after every write.
  // Returns false with *error set when the file exists but cannot be read or is malformed; the card
  // and its image file are then left as they were.
  bool useImage(const QString& path, QString* error);

  bool present() const;
  void setPresent(bool present);

  // The cell's bytes; nothing with no card or a cell past the card's end.
  std::optional<Cell> read(int cell) const;
  // Stores the bytes and saves the image. False with no card, a cell past the end, or when the image
  // cannot be saved: the cell then keeps its old value, so no write is reported that is not kept.
  bool write(int cell, const Cell& value);

  Cells cells() const;

 private:
  mutable std::mutex mutex_;
  Cells cells_{};
  bool present_ = true;
  QString imagePath_;
};
