/*
 * Chooses one text for a title bar label from the reader status, the last press's outcome, the
 * image error and the journal error. The setters, the timer and showOutcome store their part and
 * then call showCurrent, which lists candidate texts from longest to shortest; show displays the
 * first that fits. Progress goes to show directly. The status source is not called while the
 * reader is in use, so a press runs as pressStarted, showProgress, then showOutcome.
 */
#include "forms/reader_status_line.h"

#include <chrono>

#include "forms/title_note.h"
#include "widgets/design_fonts.h"
#include "widgets/page_control.h"
#include "reader/reader_link.h"
#include "operations/card_texts.h"

namespace {
constexpr int LinesShown = 2;
constexpr QRgb AlarmColor = qRgb(200, 0, 0);
constexpr QRgb PlainColor = qRgb(0, 0, 0);
const QString Dash = QStringLiteral(" \u2014 ");
const QString JournalSeparator = QStringLiteral(" \u00B7 ");

// Monotonic, so setting the computer's clock neither stalls the progress nor floods it.
qint64 steadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The rectangle is 20 lines high so that overlong text is measured instead of cut off. With a line
// spacing of 20 and a height of 18 the limit is 49: two lines of about 40 pass, three of about 60
// do not. The width test catches a single word too long to wrap.
bool fits(const QFontMetrics& metrics, const QString& text, int width) {
  const QRect bounds = metrics.boundingRect(QRect(0, 0, width, LinesShown * 10 * metrics.lineSpacing()),
                                            Qt::TextWordWrap, text);
  // Lines laid out: their spacing each, give or take the leading of the last.
  return bounds.width() <= width && bounds.height() < LinesShown * metrics.lineSpacing() + metrics.height() / 2;
}
}  // namespace

ReaderStatusLine::ReaderStatusLine(PageControl& pages, QWidget& page, ReaderLink& reader)
    : QLabel(&pages), pages_(pages), page_(page), reader_(reader), clock_(steadyMs) {
  setObjectName(QStringLiteral("ReaderStatusLine"));
  setWordWrap(true);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  refreshTimer_.setParent(this);
  refreshTimer_.setObjectName(QStringLiteral("StatusRefreshTimer"));
  refreshTimer_.setInterval(RefreshMs);
  connect(&refreshTimer_, &QTimer::timeout, this, [this] {
    if (isVisible()) refresh();
  });
  refreshTimer_.start();
  place();
}

void ReaderStatusLine::setStatusSource(std::function<ReaderStatus()> source) {
  source_ = std::move(source);
  // A status from the previous source must not be shown as the new one's.
  hasStatus_ = false;
  refresh();
}

void ReaderStatusLine::place() {
  const int index = pages_.indexOf(&page_);
  const QRect tab = pages_.tabRect(index);
  const bool shown = pages_.activePage() == &page_ && !tab.isEmpty();
  if (shown) {
    setGeometry(rightOfTitle(pages_, index));
    raise();
  }
  // Must be worked out before setVisible changes the answer. A line that appears reads the status
  // at once instead of waiting up to 2 s for the timer.
  const bool appearing = shown && !isVisible();
  setVisible(shown);
  if (appearing) refresh();
  // Runs even without a new status, because the tab's width may have changed and the text must be
  // fitted again.
  if (shown) showCurrent();
}

void ReaderStatusLine::refresh() {
  if (!source_ || reader_.inUse()) return;
  status_ = source_();
  hasStatus_ = true;
  showCurrent();
}

void ReaderStatusLine::pressStarted() {
  showingOutcome_ = false;
  progressShown_ = false;
  showCurrent();
}

void ReaderStatusLine::showProgress(const QString& operation, int cell, int lastCell) {
  const qint64 now = clock_();
  // The first call after a press starts or ends is shown at once. After one shown at 1000 ms, a
  // call at 1060 is dropped and one at 1100 is shown.
  if (progressShown_ && now - lastProgressMs_ < ProgressMs) return;
  progressShown_ = true;
  lastProgressMs_ = now;
  show({tr("%1: cell %2 of %3").arg(operation, hexText(cell, 2), hexText(lastCell, 2))}, false);
}

void ReaderStatusLine::showOutcome(const CardOutcome& outcome) {
  outcome_ = outcome;
  showingOutcome_ = true;
  progressShown_ = false;
  refresh();
  // refresh returns without drawing when there is no source or the reader is still in use, so the
  // outcome is drawn here in either case.
  showCurrent();
}

void ReaderStatusLine::setImageError(const QString& error) {
  imageError_ = error;
  // While the reader is in use the progress text stays; the stored error is picked up by the next
  // showCurrent.
  if (!reader_.inUse()) showCurrent();
}

QStringList ReaderStatusLine::reasonForms() const {
  const QString line = outcome_.line();
  QStringList forms;
  // The reader's status explains the failure only if the reader is still unusable now; one plugged
  // in since would contradict it.
  if (outcome_.noReader && hasStatus_ && !status_.usable()) {
    if (!status_.fix.isEmpty()) forms << line + Dash + status_.text + QStringLiteral("; ") + status_.fix;
    forms << line + Dash + status_.text;
  }
  if (!imageError_.isEmpty() && outcome_.result == CardOutcome::Result::Failed)
    forms << tr("%1: %2; stopped at cell %3")
                 .arg(outcome_.operation, imageError_, hexText(outcome_.stoppedAt, 2));
  forms << line << outcome_.reason.shown;
  return forms;
}

void ReaderStatusLine::setJournalError(const QString& error) {
  if (error == journalError_) return;
  journalError_ = error;
  if (!reader_.inUse()) showCurrent();
}

void ReaderStatusLine::showCurrent() {
  QStringList forms;
  bool alarming = true;
  // A failed press takes precedence over the status. A successful one falls through to it, and
  // with no status yet the list stays empty and clears the label.
  if (showingOutcome_ && !outcome_.ok()) {
    forms = reasonForms();
  } else if (hasStatus_) {
    if (!status_.fix.isEmpty()) forms << status_.text + Dash + status_.fix;
    forms << status_.text;
    alarming = !status_.usable();
  }
  if (journalError_.isEmpty()) return show(forms, alarming);
  // The journal's trouble follows whatever the line says, and is never left out.
  if (forms.isEmpty()) forms << QString();
  QStringList withJournal;
  // The full error is the outer loop: with forms A and B, both are tried with the error text
  // before either is tried with the short note. The last entry is then the shortest, as show
  // expects.
  for (const QString& journal : {tr("Journal not kept: %1").arg(journalError_), tr("Journal not kept")})
    for (const QString& form : forms) withJournal << (form.isEmpty() ? journal : form + JournalSeparator + journal);
  show(withJournal, true);
}

void ReaderStatusLine::show(const QStringList& forms, bool alarming) {
  setToolTip(forms.isEmpty() ? QString() : forms.first());
  setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                    .arg(QColor(alarming ? AlarmColor : PlainColor).name()));
  for (const QString& text : forms) {
    // Size gives way before words: a longer form at 14 is preferred to a shorter one at 16.
    for (int height = LargestTextHeight; height >= SmallestTextHeight; --height) {
      const QFont font = arial(height);
      if (!fits(QFontMetrics(font), text, width())) continue;
      setFont(font);
      setText(text);
      return;
    }
  }
  // Nothing fits whole: the shortest form on one line, its end given up; the tooltip holds it all.
  const QFont font = arial(SmallestTextHeight);
  setFont(font);
  setText(forms.isEmpty() ? QString()
                          : QFontMetrics(font).elidedText(forms.last(), Qt::ElideRight, width()));
}
