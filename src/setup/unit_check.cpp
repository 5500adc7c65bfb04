#include "setup/unit_check.h"

#include <QPainter>

#include "cards/card_cells.h"
#include "platform/colors.h"
#include "platform/panel.h"
#include "platform/string_grid.h"
#include "reader/reader_link.h"
#include "setup/card_texts.h"
#include "setup/unit_codes.h"

namespace {
const QString LastLogCell = QStringLiteral("04");
constexpr int FirstLogCell = 0x05;
constexpr int NumberColumn = 0;
constexpr int TimeColumn = 1;
constexpr int WidenedLeft = 4;
constexpr QRgb OddRowColor = qRgb(255, 255, 255);
constexpr QRgb EvenRowColor = qRgb(192, 220, 192);  // money green
}  // namespace

QString unitNumberText(int code, const QString& startCaption, const QString& finishCaption) {
  if (code == StartCode) return startCaption;
  if (code == FinishCode) return finishCaption;
  return QString::number(code);
}

QString unitTimeText(const QString& valueText) {
  return valueText.mid(2, 2) + QLatin1Char(':') + valueText.mid(4, 2) + QLatin1Char(':') +
         valueText.mid(6, 2);
}

bool UnitCheck::CheckUClick(const QObject* Sender) {
  ReaderSession session(reader_);
  if (session.refused()) return false;
  StringGrid& grid = *controls_.CUgrid;
  for (int row = 1; row < grid.rowCount(); ++row) {
    grid.setCell(NumberColumn, row, QString());
    grid.setCell(TimeColumn, row, QString());
  }
  CellRegisters& registers = cells_.registers();
  registers.CellToRead.setText(LastLogCell);
  cells_.SimpleReadClick(Sender);
  bool read = registers.ValueRead.text().size() == ValueTextLength;
  if (read) {
    const int last = HexByteValue(registers.ValueRead.text());
    int row = 1;
    for (int cell = FirstLogCell; cell <= last; ++cell) {
      registers.CellToRead.setText(hexText(cell, 2));
      cells_.SimpleReadClick(Sender);
      const QString value = registers.ValueRead.text();
      if (value.size() != ValueTextLength) {
        read = false;
        break;
      }
      const int code = HexByteValue(value);
      if (code == EmptyEntryCode) continue;
      // Entries past the grid's last row are read but not listed.
      if (row < grid.rowCount()) {
        grid.setCell(NumberColumn, row,
                     unitNumberText(code, controls_.SAstart->caption(), controls_.SAfinish->caption()));
        grid.setCell(TimeColumn, row, unitTimeText(value));
      }
      ++row;
    }
  }
  session.close();
  if (read) reader_.ReaderBeep();
  return read;
}

void UnitCheck::CUgridDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect) const {
  const QRect widened = Rect.adjusted(-WidenedLeft, 0, 0, 0);
  QColor background = canvas.brush().color();  // the grid's own colour for the header
  if (ARow == 0) {
    canvas.setPen(QColor(GreyColor));
  } else {
    background = QColor(ARow % 2 == 1 ? OddRowColor : EvenRowColor);
    canvas.setPen(Qt::black);
  }
  canvas.fillRect(widened, background);
  const QString text = controls_.CUgrid->cell(ACol, ARow);
  const QFontMetrics metrics(canvas.font());
  const int left = widened.left() + (widened.width() - metrics.horizontalAdvance(text)) / 2;
  const int top = widened.top() + (widened.height() - metrics.height()) / 2;
  canvas.drawText(QPoint(left, top + metrics.ascent()), text);
}
