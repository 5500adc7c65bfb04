#include "trainer/drag_handle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "widgets/colors.h"
#include "widgets/controls.h"

namespace {
// The grip: three rows of two dots, each this wide, as far apart, at the bar's left.
constexpr int Dot = 3;
constexpr int GripColumns = 2;
constexpr int GripRows = 3;
constexpr int GripLeft = 8;
constexpr int GripRoom = GripLeft + (2 * GripColumns - 1) * Dot + 8;
constexpr int BarPadding = 4;
// Darker than the button colour, so that the bar stands out over the main window's buttons and the
// countdown.
constexpr int BarDarkness = 140;
}  // namespace

DragHandle::DragHandle(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TrainerHandle"));
  setCursor(Qt::SizeAllCursor);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(GripRoom, BarPadding, BarPadding * 2, BarPadding);
}

QLabel* DragHandle::addLabel(const QString& name, int stretch) {
  auto* label = named(new QLabel(this), name);
  label->setStyleSheet(QStringLiteral("color: white;"));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  static_cast<QHBoxLayout*>(layout())->addWidget(label, stretch);
  return label;
}

void DragHandle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(ButtonColor).darker(BarDarkness));
  const int top = (height() - (2 * GripRows - 1) * Dot) / 2;
  for (int row = 0; row < GripRows; ++row)
    for (int col = 0; col < GripColumns; ++col)
      painter.fillRect(GripLeft + 2 * col * Dot, top + 2 * row * Dot, Dot, Dot, Qt::white);
}
