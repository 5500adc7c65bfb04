#include "widgets/one_line_paste.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QValidator>
#include <memory>

namespace {
// Watches the field's events that can paste and lets the field handle each of them while line breaks
// are turned into blanks: the field's own paste runs, with its cursor, selection and length rules.
class OneLinePaste : public QValidator {
 public:
  explicit OneLinePaste(QLineEdit* field) : QValidator(field), field_(field) {
    field->setValidator(this);
    field->installEventFilter(this);
  }

  State validate(QString& text, int& cursor) const override {
    if (!pasting_) return Acceptable;
    cursor -= int(text.left(cursor).count(QStringLiteral("\r\n")));
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace('\r', ' ').replace('\n', ' ');
    return Acceptable;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (pasting_ || !mayPaste(*event)) return false;
    pasting_ = true;
    if (event->type() == QEvent::ContextMenu) {
      // The field's own menu, run to its end here so that its Paste comes while pasting_ holds.
      const std::unique_ptr<QMenu> menu(field_->createStandardContextMenu());
      menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    } else {
      QCoreApplication::sendEvent(field_, event);
    }
    pasting_ = false;
    return true;
  }

 private:
  // The paste keys, the middle button (which pastes the selection where the system has one) and the
  // context menu with its Paste.
  static bool mayPaste(const QEvent& event) {
    switch (event.type()) {
      case QEvent::KeyPress:
        return static_cast<const QKeyEvent&>(event).matches(QKeySequence::Paste);
      case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton;
      case QEvent::ContextMenu:
        return true;
      default:
        return false;
    }
  }

  QLineEdit* field_;
  bool pasting_ = false;
};
}  // namespace

void pasteAsOneLine(QLineEdit* field) {
  new OneLinePaste(field);
}
