/*
 * Creates controls, gives them their object names and returns them, so a window can build and
 * store one in a single expression. named() and withFont() hand back the pointer they were given
 * with its own type, which lets calls nest. The other functions build on named(), and the parent
 * passed to them owns the new control.
 */
#pragma once
// Named standard controls, created in one statement each as the window definitions list them.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QToolButton>

template <class Control>
Control* named(Control* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

template <class Control>
Control* withFont(Control* control, const QFont& font) {
  control->setFont(font);
  return control;
}

inline QLabel* label(QWidget* parent, const QString& name, const QString& caption,
                     Qt::Alignment alignment = Qt::AlignLeft) {
  auto* control = named(new QLabel(caption, parent), name);
  // Top alignment is added to whatever is passed, so `alignment` should carry only the horizontal
  // part.
  control->setAlignment(alignment | Qt::AlignTop);
  return control;
}

inline QLineEdit* lineEdit(QWidget* parent, const QString& name, const QString& text = {}) {
  return named(new QLineEdit(text, parent), name);
}

enum class Checked { No, Yes };

inline QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, Checked checked) {
  auto* control = named(new QCheckBox(caption, parent), name);
  control->setChecked(checked == Checked::Yes);
  return control;
}

enum class WordWrap { No, Yes };

inline QPlainTextEdit* memo(QWidget* parent, const QString& name, const QStringList& lines, WordWrap wrap) {
  // Each string becomes a line of its own; an empty list gives an empty memo.
  auto* control = named(new QPlainTextEdit(lines.join('\n'), parent), name);
  control->setLineWrapMode(wrap == WordWrap::Yes ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  return control;
}

// A button that never takes the keyboard focus.
inline QToolButton* speedButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* control = named(new QToolButton(parent), name);
  control->setText(caption);
  control->setFocusPolicy(Qt::NoFocus);
  return control;
}
