/*
 * Keeps one label's text in step with several sources: a polled reader status, the running
 * operation's progress, the last press's outcome, passing words and a journal error. The setters
 * store their part and mostly end in showCurrent(), which picks what to say by fixed precedence
 * and hands show() one or more wordings, longest first. show() takes the first that fits the label
 * in two lines. Two timers drive it besides the callers: one polls the status, the other ends
 * passing words. The status source is left alone while the reader is in use.
 */
#include "forms/reader_status_line.h"

#include <algorithm>
#include <chrono>

#include "forms/title_note.h"
#include "operations/card_texts.h"
#include "operations/operation_names.h"
#include "reader/reader_link.h"
#include "widgets/design_fonts.h"
#include "widgets/page_control.h"

namespace {
constexpr int LinesShown = 2;
constexpr QRgb AlarmColor = qRgb(200, 0, 0);
constexpr QRgb PlainColor = qRgb(0, 0, 0);
const QString JournalSeparator = QStringLiteral(" \u00B7 ");
const QChar Space = QLatin1Char(' ');

// A steady clock does not jump when the system time is set, so the pacing and the passing words
// keep their length.
qint64 steadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// `text` in lines of at most `width` pixels, broken at spaces only: a word wider than that is a line of
// its own.
QStringList linesOf(const QFontMetrics& metrics, const QString& text, int width) {
  QStringList lines;
  QString line;
  // split() gives at least one item even for empty text, so the result is never empty; cutShort()
  // relies on that when it takes lines.first().
  for (const QString& word : text.split(Space)) {
    const QString longer = line.isEmpty() ? word : line + Space + word;
    // The first word of a line is taken unmeasured; otherwise a word that is too wide would leave
    // an empty line before it.
    if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
      line = longer;
    } else {
      lines << line;
      line = word;
    }
  }
  return lines << line;
}

// Counting lines is not enough, because linesOf() may return a line holding one word wider than
// the label.
bool fits(const QFontMetrics& metrics, const QStringList& lines, int width) {
  return lines.size() <= LinesShown && std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
           return metrics.horizontalAdvance(line) <= width;
         });
}

// The first line as laid out and the rest on the second, each cut short with "…" where it is too wide.
QStringList cutShort(const QFontMetrics& metrics, const QStringList& lines, int width) {
  QStringList shown = {metrics.elidedText(lines.first(), Qt::ElideRight, width)};
  if (lines.size() > 1) shown << metrics.elidedText(lines.mid(1).join(Space), Qt::ElideRight, width);
  return shown;
}
}  // namespace

// The parent is the page control, not the page, because the label lies over the tab's title,
// outside the page's own area.
ReaderStatusLine::ReaderStatusLine(PageControl& pages, QWidget& page, ReaderLink& reader)
    : QLabel(&pages), pages_(pages), page_(page), reader_(reader), clock_(steadyMs) {
  setObjectName(QStringLiteral("ReaderStatusLine"));
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setFont(arial(TextHeight));
  refreshTimer_.setParent(this);
  refreshTimer_.setObjectName(QStringLiteral("StatusRefreshTimer"));
  refreshTimer_.setInterval(RefreshMs);
  connect(&refreshTimer_, &QTimer::timeout, this, [this] {
    if (isVisible()) refresh();
  });
  refreshTimer_.start();
  passingTimer_.setParent(this);
  passingTimer_.setObjectName(QStringLiteral("PassingTimer"));
  passingTimer_.setSingleShot(true);
  connect(&passingTimer_, &QTimer::timeout, this, [this] {
    // A clock behind the timer's keeps the words up for what is left by that clock.
    if (passing()) passingTimer_.start(int(passingUntil_ - clock_()));
    showCurrent();
  });
  place();
}

void ReaderStatusLine::setStatusSource(std::function<ReaderStatus()> source) {
  source_ = std::move(source);
  // Drops the former source's reading first: refresh() may return early, and lookAgain() would
  // then still hand out the old status.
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
  // Must be worked out before setVisible() changes the answer; the status is read afresh when the
  // line comes into view, as polling skips it while hidden.
  const bool appearing = shown && !isVisible();
  setVisible(shown);
  if (appearing) refresh();
  // Lines are broken to the label's width, which setGeometry() may have changed, so the text is
  // laid out again even when refresh() did not run.
  if (shown) showCurrent();
}

void ReaderStatusLine::refresh() {
  if (!source_ || reader_.inUse()) return;
  status_ = source_();
  hasStatus_ = true;
  showCurrent();
}

// While the reader is in use this returns the last status read, or none if there has been no
// reading yet.
std::optional<ReaderStatus> ReaderStatusLine::lookAgain() {
  refresh();
  if (!hasStatus_) return std::nullopt;
  return status_;
}

void ReaderStatusLine::pressStarted() {
  showingOutcome_ = false;
  progress_.reset();
  progressShown_ = false;
  passingUntil_ = 0;
  passingTimer_.stop();
  showCurrent();
}

void ReaderStatusLine::showProgress(const QString& kind, int done, int planned) {
  progress_ = Progress{kind, done, planned};
  const qint64 now = clock_();
  // The new count is already stored, so when the passing words end the timer's showCurrent() shows
  // the latest progress, not the one they covered.
  if (passing()) return;
  // With calls at 0, 40 and 100 ms, the first and third are shown and the second is only stored;
  // done equal to planned skips the wait.
  if (progressShown_ && now - lastProgressMs_ < ProgressMs && done < planned) return;
  progressShown_ = true;
  lastProgressMs_ = now;
  showCurrent();
}

QString ReaderStatusLine::progressText() const {
  const Progress& progress = *progress_;
  const QString done = QString::number(progress.done);
  // A text of its own for each operation of more than six cells: a language may name the work apart from
  // its button.
  if (progress.kind == OperationKind::Format)
    return tr("Format: %1 of %n cells", nullptr, progress.planned).arg(done);
  if (progress.kind == OperationKind::Check)
    return tr("Check: %1 of %n cells", nullptr, progress.planned).arg(done);
  return tr("Write: %1 of %n cells", nullptr, progress.planned).arg(done);
}

void ReaderStatusLine::showOutcome(const CardOutcome& outcome) {
  outcome_ = outcome;
  showingOutcome_ = true;
  progress_.reset();
  progressShown_ = false;
  refresh();
  // Needed besides refresh(), which returns without drawing when there is no source or the reader
  // is still in use.
  showCurrent();
}

void ReaderStatusLine::tell(const QString& text, bool alarming) {
  passingText_ = text;
  passingAlarming_ = alarming;
  passingUntil_ = clock_() + PassingMs;
  passingTimer_.start(PassingMs);
  showCurrent();
}

bool ReaderStatusLine::passing() const {
  return passingUntil_ > 0 && clock_() < passingUntil_;
}

void ReaderStatusLine::setImageError(const QString& error) {
  imageError_ = error;
  // While the reader is in use the error is only stored; the next showCurrent(), such as the one
  // in showOutcome(), picks it up.
  if (!reader_.inUse()) showCurrent();
}

QStringList ReaderStatusLine::reasonForms() const {
  QStringList forms;
  if (!imageError_.isEmpty() && outcome_.result == CardOutcome::Result::Failed)
    forms << tr("%1: %2; stopped at cell %3")
                 .arg(outcome_.operation, imageError_, hexText(outcome_.stoppedAt, 2));
  return forms << outcome_.line();
}

void ReaderStatusLine::setJournalError(const QString& error) {
  // Each recorded journal line reports an empty error, so the usual unchanged case ends here
  // without a redraw.
  if (error == journalError_) return;
  journalError_ = error;
  if (!reader_.inUse()) showCurrent();
}

// Order of precedence: passing words, progress, a failed outcome, then the reader status. A
// successful outcome falls through to the status.
void ReaderStatusLine::showCurrent() {
  QStringList forms;
  bool alarming = true;
  if (passing()) {
    forms << passingText_;
    alarming = passingAlarming_;
  } else if (progress_) {
    forms << progressText();
    alarming = false;
  } else if (showingOutcome_ && !outcome_.ok()) {
    forms = reasonForms();
  } else if (hasStatus_) {
    if (!status_.fix.isEmpty()) forms << status_.withFix().shown;
    forms << status_.text.shown;
    alarming = !status_.usable();
  }
  if (journalError_.isEmpty()) return show(forms, alarming);
  // The journal's trouble and its reason follow whatever the line says, and are never left out.
  if (forms.isEmpty()) forms << QString();
  QStringList withJournal;
  const QString journal = tr("Journal not kept: %1").arg(journalError_);
  for (const QString& form : forms) withJournal << (form.isEmpty() ? journal : form + JournalSeparator + journal);
  show(withJournal, true);
}

void ReaderStatusLine::show(const QStringList& forms, bool alarming) {
  // Holds the longest form, even when a shorter one or a cut text ends up on the label.
  setToolTip(forms.isEmpty() ? QString() : forms.first());
  setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                    .arg(QColor(alarming ? AlarmColor : PlainColor).name()));
  if (forms.isEmpty()) return setText({});
  const QFontMetrics metrics(font());
  for (const QString& text : forms) {
    const QStringList lines = linesOf(metrics, text, width());
    if (fits(metrics, lines, width())) return setText(lines.join(QLatin1Char('\n')));
  }
  // Nothing fits whole: the shortest form, cut short; the tooltip and the journal hold it all.
  setText(cutShort(metrics, linesOf(metrics, forms.last(), width()), width()).join(QLatin1Char('\n')));
}
