/*
 * Colours a field red by swapping its palette, and restores the palette at the next text change.
 */
#include "widgets/refused_mark.h"

#include <QLineEdit>

namespace {
constexpr char RefusedProperty[] = "refused";
constexpr QRgb RefusedColor = qRgb(0xFF, 0xA0, 0xA0);
}  // namespace

void markRefused(QLineEdit* field) {
  // A second mark would save the red palette as the field's own and so never restore it.
  if (isMarkedRefused(field)) return;
  const QPalette own = field->palette();
  QPalette marked = own;
  marked.setColor(QPalette::Base, QColor(RefusedColor));
  field->setPalette(marked);
  field->setProperty(RefusedProperty, true);
  // Deleting this context object ends the connection.
  auto* unmark = new QObject(field);
  QObject::connect(field, &QLineEdit::textChanged, unmark, [field, own, unmark] {
    field->setPalette(own);
    field->setProperty(RefusedProperty, false);
    unmark->deleteLater();
  });
}

bool isMarkedRefused(const QLineEdit* field) {
  return field->property(RefusedProperty).toBool();
}
