/*
 * Builds the trainer's window and joins the virtual reader, its two cards and the virtual units.
 * Buttons and keys end in the same methods: touch() holds the card on the reader, lets a unit work
 * on it and releases it, while the lay methods change what lies on the reader. A touch made while
 * the card is held goes into waitingTouches_, and the reader's release observer queues
 * touchWaiting() to run it later. refresh(), called by a timer and by these methods, copies the
 * state of reader and units into the labels and the card view.
 */
#include "trainer/trainer_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/controls.h"
#include "operations/time_texts.h"
#include "sim/virtual_reader.h"
#include "trainer/card_view.h"

namespace {
constexpr QRgb InTimeColor = qRgb(0, 140, 0);
constexpr QRgb OutOfTimeColor = qRgb(200, 0, 0);
// A unit within this of the computer's clock counts as set right.
constexpr qint64 InTimeMs = 1000;

// A button that never takes the keyboard focus: the keys stay with the window they are typed in.
QPushButton* pushButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = named(new QPushButton(caption, parent), name);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}
}  // namespace

TrainerWindow::TrainerWindow(VirtualReader& reader, VirtualUnit::Clock computerClock)
    : QWidget(nullptr, Qt::Window), reader_(reader) {
  setObjectName(QStringLiteral("Trainer"));
  setWindowTitle(tr("Trainer \u2014 virtual reader"));
  setMaximumSize(MaxWidth, MaxHeight);
  // The program ends with its main window: the trainer never keeps it running.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* layout = new QVBoxLayout(this);

  onReader_ = named(new QLabel(this), QStringLiteral("CardOnReader"));
  layout->addWidget(onReader_);
  touchRefused_ = named(new QLabel(this), QStringLiteral("TouchRefused"));
  touchRefused_->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(OutOfTimeColor).name()));
  touchRefused_->setWordWrap(true);
  touchRefused_->hide();
  layout->addWidget(touchRefused_);
  auto* cards = new QHBoxLayout;
  const auto cardButton = [this, cards](const char* name, const QString& caption, void (TrainerWindow::*lay)()) {
    QPushButton* button = pushButton(this, QString::fromLatin1(name), caption);
    connect(button, &QPushButton::clicked, this, lay);
    cards->addWidget(button);
  };
  cardButton("LayServiceCard", tr("Service card (F6)"), &TrainerWindow::layServiceCard);
  cardButton("LayCompetitorCard", tr("Competitor card (F7)"), &TrainerWindow::layCompetitorCard);
  cardButton("TakeCardAway", tr("Take away (F8)"), &TrainerWindow::takeCardAway);
  layout->addLayout(cards);

  cardView_ = new CardView(this);
  layout->addWidget(cardView_);

  auto* unitsGrid = new QGridLayout;
  const QStringList headings = {tr("Unit"), tr("Code"), tr("Clock"), tr("Offset"), tr("Active"), tr("Punches"), ""};
  for (int col = 0; col < headings.size(); ++col) unitsGrid->addWidget(new QLabel(headings[col], this), 0, col);
  for (int i = 0; i < UnitCount; ++i) {
    units_[i] = std::make_unique<VirtualUnit>(computerClock);
    const QString n = QString::number(i + 1);
    UnitRow& row = rows_[i];
    row.code = named(new QLabel(this), "UnitCode" + n);
    row.clock = named(new QLabel(this), "UnitClock" + n);
    row.offset = named(new QLabel(this), "UnitOffset" + n);
    row.activeMode = named(new QLabel(this), "UnitActive" + n);
    row.punches = named(new QLabel(this), "UnitPunches" + n);
    row.touch = pushButton(this, "Touch" + n, tr("Touch (F%1)").arg(n));
    // The index is captured by value, so each button keeps its own unit after the loop has ended.
    connect(row.touch, &QPushButton::clicked, this, [this, i] { touch(i); });
    unitsGrid->addWidget(new QLabel(n, this), i + 1, 0);
    int col = 1;
    // The order must match the headings: column 0 holds the unit's number, these six widgets take
    // columns 1 to 6, and the empty last heading stands over the Touch button.
    for (QWidget* cell : std::initializer_list<QWidget*>{row.code, row.clock, row.offset, row.activeMode,
                                                         row.punches, row.touch})
      unitsGrid->addWidget(cell, i + 1, col++);
  }
  layout->addLayout(unitsGrid);
  layout->addStretch(1);

  refreshTimer_.setInterval(RefreshMs);
  connect(&refreshTimer_, &QTimer::timeout, this, &TrainerWindow::refresh);
  refreshTimer_.start();
  // Installed on the application, the filter sees the events of every window in it, which is how
  // the keys work wherever they are typed.
  qApp->installEventFilter(this);
  // Touches waiting for an operation run once it has let the card go, after its handler has returned.
  reader_.setCardReleasedObserver(
      [this] { QMetaObject::invokeMethod(this, &TrainerWindow::touchWaiting, Qt::QueuedConnection); });
  // Fills the labels at once, as the timer's first tick comes only after RefreshMs.
  refresh();
}

TrainerWindow::~TrainerWindow() {
  // The observer captures this window, and the reader is only referenced here and may live longer.
  // Emptying the observer keeps a later release from calling into a destroyed trainer.
  reader_.setCardReleasedObserver({});
  qApp->removeEventFilter(this);
}

void TrainerWindow::touch(int index) {
  if (reader_.cardHeld()) {
    waitingTouches_.push_back(index);
    return;
  }
  if (VirtualCard* card = reader_.cardOnReader()) {
    // hold() gives a phrase when it refuses and nothing when it succeeds. Only a successful hold
    // goes on to the unit and is paired with release(). The message is rewritten either way, so a
    // touch that works clears an earlier refusal.
    const std::optional<Phrase> refused = card->hold();
    touchRefused_->setText(refused ? refused->shown : QString());
    touchRefused_->setVisible(refused.has_value());
    if (!refused) {
      units_[index]->touch(*card);
      card->release();
    }
  }
  refresh();
}

void TrainerWindow::touchWaiting() {
  // The card is tested before each touch: if an operation has taken it again, the remaining
  // touches stay queued in their order until the next release.
  while (!waitingTouches_.empty() && !reader_.cardHeld()) {
    const int index = waitingTouches_.front();
    // The index leaves the queue before touch() runs, because touch() appends to the same queue
    // when the card is held.
    waitingTouches_.pop_front();
    touch(index);
  }
}

void TrainerWindow::layServiceCard() {
  reader_.layOnReader(&reader_.card());
  refresh();
}

void TrainerWindow::layCompetitorCard() {
  reader_.layOnReader(&reader_.competitorCard());
  refresh();
}

void TrainerWindow::takeCardAway() {
  reader_.layOnReader(nullptr);
  refresh();
}

void TrainerWindow::refresh() {
  VirtualCard* card = reader_.cardOnReader();
  if (!card)
    onReader_->setText(tr("On the reader: no card"));
  else
    onReader_->setText(card == &reader_.card() ? tr("On the reader: the service card")
                                               : tr("On the reader: the competitor card"));
  // Each refresh counts as one look for the card view, so changes found by successive refreshes
  // belong to one burst. With no card the view blanks its cells.
  cardView_->show(card);
  for (int i = 0; i < UnitCount; ++i) {
    const VirtualUnit& unit = *units_[i];
    UnitRow& row = rows_[i];
    row.code->setText(unit.codeText());
    row.clock->setText(clockText(unit.clock()));
    const qint64 offset = unit.offsetMs();
    row.offset->setText(tr("%1%2 s").arg(offset < 0 ? "\u2212" : "+").arg(std::abs(offset) / 1000.0, 0, 'f', 1));
    const QString offsetStyle = QStringLiteral("color: %1;").arg(
        QColor(std::abs(offset) <= InTimeMs ? InTimeColor : OutOfTimeColor).name());
    // Setting a style sheet polishes the label again even when it is the same: only a new colour is set.
    if (row.offset->styleSheet() != offsetStyle) row.offset->setStyleSheet(offsetStyle);
    row.activeMode->setText(unit.activeMode() ? tr("on") : tr("off"));
    row.punches->setText(QString::number(unit.punches()));
  }
}

bool TrainerWindow::eventFilter(QObject* watched, QEvent* event) {
  // The filter runs before the shown window has handled the event, so raising waits until control
  // is back in the event loop. The trainer's own Show event is left out.
  if (keptAbove_ && event->type() == QEvent::Show && watched != this && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow())
    QTimer::singleShot(0, this, [this] { raise(); });
  // A key press comes to the program's window under it (or the active one) once, before any widget sees
  // it: that is where the trainer takes its keys, whichever window it is.
  if (event->type() != QEvent::KeyPress || !watched->isWindowType()) return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  // Qt numbers the function keys consecutively, so F1 to F5 become the unit indexes 0 to 4.
  if (key >= Qt::Key_F1 && key < Qt::Key_F1 + UnitCount) {
    touch(key - Qt::Key_F1);
  } else if (key == Qt::Key_F6) {
    layServiceCard();
  } else if (key == Qt::Key_F7) {
    layCompetitorCard();
  } else if (key == Qt::Key_F8) {
    takeCardAway();
  } else if (key == Qt::Key_F12) {
    // The application's filter works while the trainer is hidden too, so the same key brings it
    // back.
    setVisible(!isVisible());
  } else {
    return QWidget::eventFilter(watched, event);
  }
  // Returning true ends the handling of a key the trainer took: no widget gets it. Other keys go
  // through the base class and on to their window.
  return true;
}
