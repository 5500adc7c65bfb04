#pragma once
// The reader status line, right-aligned in the hardware setup page's title bar: the reader a press
// would use or why there is none, the progress of a long card operation, why the last press went red,
// which stays until the next press, and for a while what a press did while another held the reader.

#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

#include "operations/card_outcome.h"
#include "reader/reader_status.h"

class PageControl;
class ReaderLink;

class ReaderStatusLine : public QLabel {
  Q_DECLARE_TR_FUNCTIONS(ReaderStatusLine)

 public:
  // The status is looked at at most this often while no operation holds the reader.
  static constexpr int RefreshMs = 2000;
  // Progress is shown at most this often.
  static constexpr int ProgressMs = 100;
  // A passing word (a press refused while another operation runs, a copy) is shown at least this long.
  static constexpr int PassingMs = 2000;
  // The character height of every text of the line.
  static constexpr int TextHeight = 15;

  // Stands over the tab of `page` in `pages`, shown while that page is.
  ReaderStatusLine(PageControl& pages, QWidget& page, ReaderLink& reader);

  // Where the reader status comes from; none shows no status. Looked at at once.
  void setStatusSource(std::function<ReaderStatus()> source);
  // The steady clock the progress and the passing words are paced by, in milliseconds; the tests set
  // their own.
  void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

  // A card press begins: the last press's reason goes.
  void pressStarted();
  // How far the running operation of `kind` is: `done` of `planned` cells; shown at most every
  // ProgressMs, and the last cell always.
  void showProgress(const QString& kind, int done, int planned);
  // A card operation has ended: the status is looked at again, and a failure's reason shown.
  void showOutcome(const CardOutcome& outcome);
  // Shows `text` for PassingMs, over the progress, the reason or the status, which then come back.
  void tell(const QString& text, bool alarming);
  // What is wrong with the virtual reader's card image; empty when all is well.
  void setImageError(const QString& error);
  // Why the preparation journal is not being kept; empty once a line is recorded again. Shown after the
  // status or the press's reason, in red.
  void setJournalError(const QString& error);

  // Looks at the reader status again, unless an operation holds the reader.
  void refresh();
  // The reader status looked at again now; none without a source.
  std::optional<ReaderStatus> lookAgain();
  // Fits the line to its tab and shows it while its page is shown.
  void place();

  const ReaderStatus& status() const { return status_; }

 private:
  struct Progress {
    QString kind;
    int done = 0;
    int planned = 0;
  };
  // The forms of the text, longest first: the first that fits two lines is shown, or else the last,
  // cut short on its second line.
  void show(const QStringList& forms, bool alarming);
  void showCurrent();
  bool passing() const;
  QStringList reasonForms() const;
  QString progressText() const;

  PageControl& pages_;
  QWidget& page_;
  ReaderLink& reader_;
  QTimer refreshTimer_;
  QTimer passingTimer_;
  std::function<ReaderStatus()> source_;
  std::function<qint64()> clock_;
  ReaderStatus status_;
  bool hasStatus_ = false;
  CardOutcome outcome_;  // the last press's; its reason shows while it failed
  bool showingOutcome_ = false;
  std::optional<Progress> progress_;  // the running operation's, once it has told any
  QString passingText_;
  bool passingAlarming_ = false;
  qint64 passingUntil_ = 0;
  QString imageError_;
  QString journalError_;
  qint64 lastProgressMs_ = 0;
  bool progressShown_ = false;
};
