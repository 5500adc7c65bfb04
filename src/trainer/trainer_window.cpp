/*
 * Shows a small frameless window that plays the cards and units around the virtual reader. Buttons
 * and function keys lead to the same methods, which lay a card on the reader or touch it with a
 * unit. A touch made while an operation holds the card waits in a queue until the reader reports
 * the release. A timer calls refresh() to show what the program itself did to the card, while the
 * clocks step with the main window's tick.
 */
#include "trainer/trainer_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "operations/time_texts.h"
#include "sim/virtual_reader.h"
#include "trainer/card_view.h"
#include "trainer/drag_handle.h"
#include "widgets/colors.h"
#include "widgets/controls.h"

namespace {
constexpr QRgb InTimeColor = qRgb(0, 140, 0);
constexpr QRgb OutOfTimeColor = qRgb(200, 0, 0);
// A unit within this of the computer's clock counts as set right.
constexpr qint64 InTimeMs = 1000;
constexpr int Margin = 6;
// The line around the trainer, which has no window frame.
constexpr int FrameWidth = 1;

// "+3.2 s", "\u22123.0 s": `ms` in seconds with one decimal and its sign.
QString signedSeconds(qint64 ms) {
  return TrainerWindow::tr("%1%2 s").arg(ms < 0 ? "\u2212" : "+").arg(std::abs(ms) / 1000.0, 0, 'f', 1);
}

// A button that never takes the keyboard focus: the keys stay with the window they are typed in.
QPushButton* pushButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = named(new QPushButton(caption, parent), name);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}
}  // namespace

TrainerWindow::TrainerWindow(VirtualReader& reader, VirtualUnit::Clock computerClock, const QTimer* clockTick,
                             QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), reader_(reader) {
  setObjectName(QStringLiteral("Trainer"));
  setWindowTitle(tr("Trainer \u2014 virtual reader"));
  // The program ends with its main window: the trainer never keeps it running.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(FrameWidth, FrameWidth, FrameWidth, Margin);
  // The window follows its layout's size, so it grows when the refusal line appears and can't be
  // resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  handle_ = new DragHandle(this);
  handle_->setToolTip(windowTitle());
  onReader_ = handle_->addLabel(QStringLiteral("CardOnReader"), 1);
  layout->addWidget(handle_);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(Margin, 0, Margin, 0);
  layout->addLayout(body);
  auto* cards = new QHBoxLayout;
  const auto cardButton = [this, cards](const char* name, const QString& caption, void (TrainerWindow::*lay)()) {
    QPushButton* button = pushButton(this, QString::fromLatin1(name), caption);
    connect(button, &QPushButton::clicked, this, lay);
    cards->addWidget(button);
  };
  cardButton("LayServiceCard", tr("Service card (F6)"), &TrainerWindow::layServiceCard);
  cardButton("LayCompetitorCard", tr("Competitor card (F7)"), &TrainerWindow::layCompetitorCard);
  cardButton("TakeCardAway", tr("Take away (F8)"), &TrainerWindow::takeCardAway);
  body->addLayout(cards);
  refused_ = named(new QLabel(this), QStringLiteral("TrainerRefused"));
  refused_->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(OutOfTimeColor).name()));
  refused_->setWordWrap(true);
  refused_->hide();
  body->addWidget(refused_);

  cardView_ = new CardView(this);
  body->addWidget(cardView_, 0, Qt::AlignHCenter);

  // Each unit's row begins with its Touch button, whose key is the unit's number.
  auto* unitsGrid = new QGridLayout;
  unitsGrid->setVerticalSpacing(2);
  const QStringList headings = {tr("Unit"), tr("Code"), tr("Clock"), tr("Offset"), tr("Active"), tr("Punches")};
  for (int col = 0; col < headings.size(); ++col) unitsGrid->addWidget(new QLabel(headings[col], this), 0, col);
  for (int i = 0; i < UnitCount; ++i) {
    // The units are all given the same computer clock; each keeps its own shift from it.
    units_[i] = std::make_unique<VirtualUnit>(computerClock);
    const QString n = QString::number(i + 1);
    UnitRow& row = rows_[i];
    row.code = named(new QLabel(this), "UnitCode" + n);
    row.clock = named(new QLabel(this), "UnitClock" + n);
    row.offset = pushButton(this, "UnitOffset" + n, {});
    connect(row.offset, &QPushButton::clicked, this, [this, i] { shiftClock(i); });
    row.activeMode = named(new QLabel(this), "UnitActive" + n);
    row.punches = named(new QLabel(this), "UnitPunches" + n);
    row.touch = pushButton(this, "Touch" + n, tr("Touch (F%1)").arg(n));
    connect(row.touch, &QPushButton::clicked, this, [this, i] { touch(i); });
    // The list's order is the column order, so the Touch button stands under the heading "Unit".
    int col = 0;
    for (QWidget* cell : std::initializer_list<QWidget*>{row.touch, row.code, row.clock, row.offset,
                                                         row.activeMode, row.punches})
      unitsGrid->addWidget(cell, i + 1, col++);
  }
  body->addLayout(unitsGrid);

  refreshTimer_.setInterval(RefreshMs);
  connect(&refreshTimer_, &QTimer::timeout, this, &TrainerWindow::refresh);
  // These regular looks also let CardView notice that a burst of changes has ended.
  refreshTimer_.start();
  // After the main window's own clock step, which was connected to the timer first.
  if (clockTick) connect(clockTick, &QTimer::timeout, this, &TrainerWindow::showClocks);
  // Installed on the application, so that keys typed in the program's other windows arrive here
  // too.
  qApp->installEventFilter(this);
  // Touches waiting for an operation run once it has let the card go, after its handler has returned.
  reader_.setCardReleasedObserver(
      [this] { QMetaObject::invokeMethod(this, &TrainerWindow::touchWaiting, Qt::QueuedConnection); });
  refresh();
  showClocks();
}

TrainerWindow::~TrainerWindow() {
  // The observer holds this window's pointer, and the reader is only referred to, so it may live
  // on after the window.
  reader_.setCardReleasedObserver({});
  qApp->removeEventFilter(this);
}

QPoint TrainerWindow::placeOverMainWindow(const QRect& screen) const {
  const QSize size = sizeHint();
  // The number pad is taken to begin at three quarters of the screen's width: 1440 on a screen
  // 1920 wide.
  const int numberPadLeft = screen.left() + screen.width() * 3 / 4;
  // QRect::bottom() is the last row inside, hence the + 1. On a screen too small for the trainer,
  // its top left corner stays visible.
  return {std::max(screen.left(), numberPadLeft - NumberPadGap - size.width()),
          std::max(screen.top(), screen.bottom() + 1 - size.height())};
}

void TrainerWindow::touch(int index) {
  // The card is in the middle of an operation; the touch is kept in order, and touchWaiting() runs
  // it after the release.
  if (reader_.cardHeld()) {
    waitingTouches_.push_back(index);
    return;
  }
  if (VirtualCard* card = reader_.cardOnReader()) {
    // The hold lasts for this one touch. When it is refused, the unit leaves the card alone and
    // the reason is shown; release() is called only after a hold that succeeded.
    const std::optional<Phrase> refused = card->hold();
    sayRefused(refused);
    if (!refused) {
      units_[index]->touch(*card);
      card->release();
    }
  }
  refresh();
  // A unit set by the touch shows its new time at once.
  showClocks();
}

void TrainerWindow::shiftClock(int index) {
  VirtualUnit& unit = *units_[index];
  const qint64 shift = unit.clockShiftMs();
  // Repeated presses go round: 0, then +ClockShiftMs, then -ClockShiftMs, then 0 again.
  unit.setClockShift(shift == 0 ? ClockShiftMs : shift > 0 ? -ClockShiftMs : 0);
  refresh();
  showClocks();
}

void TrainerWindow::touchWaiting() {
  // The hold is tested before each touch. Without that, touch() would put the index back in the
  // queue and this loop would never end; what is left waits for the next release.
  while (!waitingTouches_.empty() && !reader_.cardHeld()) {
    const int index = waitingTouches_.front();
    waitingTouches_.pop_front();
    touch(index);
  }
}

void TrainerWindow::layServiceCard() {
  layOnReader(&reader_.card());
}

void TrainerWindow::layCompetitorCard() {
  layOnReader(&reader_.competitorCard());
}

void TrainerWindow::takeCardAway() {
  layOnReader(nullptr);
}

void TrainerWindow::layOnReader(VirtualCard* card) {
  // An accepted change clears the reason left by an earlier refusal. A null card takes away the
  // one on the reader.
  sayRefused(reader_.layOnReader(card));
  refresh();
}

void TrainerWindow::sayRefused(const std::optional<Phrase>& refused) {
  refused_->setText(refused ? refused->shown : QString());
  refused_->setVisible(refused.has_value());
}

void TrainerWindow::refresh() {
  VirtualCard* card = reader_.cardOnReader();
  if (!card)
    onReader_->setText(tr("On the reader: no card"));
  else
    onReader_->setText(card == &reader_.card() ? tr("On the reader: the service card")
                                               : tr("On the reader: the competitor card"));
  cardView_->show(card);
  for (int i = 0; i < UnitCount; ++i) {
    const VirtualUnit& unit = *units_[i];
    UnitRow& row = rows_[i];
    row.code->setText(unit.codeText());
    const qint64 offset = unit.offsetMs();
    row.offset->setText(signedSeconds(offset));
    // The limit itself still counts as right: 1000 ms off is green, 1001 ms red.
    const QString offsetStyle = QStringLiteral("color: %1;").arg(
        QColor(std::abs(offset) <= InTimeMs ? InTimeColor : OutOfTimeColor).name());
    // Setting a style sheet polishes the label again even when it is the same: only a new colour is set.
    if (row.offset->styleSheet() != offsetStyle) row.offset->setStyleSheet(offsetStyle);
    row.activeMode->setText(unit.activeMode() ? tr("on") : tr("off"));
    row.punches->setText(QString::number(unit.punches()));
  }
}

void TrainerWindow::showClocks() {
  for (int i = 0; i < UnitCount; ++i) rows_[i].clock->setText(clockText(units_[i]->clock()));
}

bool TrainerWindow::eventFilter(QObject* watched, QEvent* event) {
  // The raise is put off to the event loop, so it comes after the other window has finished
  // showing. With this as its context, it is dropped if the trainer is destroyed first.
  if (keptAbove_ && event->type() == QEvent::Show && watched != this && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow())
    QTimer::singleShot(0, this, [this] { raise(); });
  // A key press comes to the program's window under it (or the active one) once, before any widget sees
  // it: that is where the trainer takes its keys, whichever window it is.
  if (event->type() != QEvent::KeyPress || !watched->isWindowType()) return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  // F3 touches the unit at index 2. This range is tested first, so UnitCount must stay at five or
  // less for F6 to reach the service card.
  if (key >= Qt::Key_F1 && key < Qt::Key_F1 + UnitCount) {
    touch(key - Qt::Key_F1);
  } else if (key == Qt::Key_F6) {
    layServiceCard();
  } else if (key == Qt::Key_F7) {
    layCompetitorCard();
  } else if (key == Qt::Key_F8) {
    takeCardAway();
  } else if (key == Qt::Key_F12) {
    // Works while the trainer is hidden as well, since the filter sits on the application.
    setVisible(!isVisible());
  } else {
    return QWidget::eventFilter(watched, event);
  }
  // Ends the key's journey: the window it was typed in does not act on it as well.
  return true;
}

void TrainerWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QPen(QColor(FrameColor), FrameWidth));
  // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so it is shrunk to
  // keep the right and bottom lines inside.
  painter.drawRect(rect().adjusted(0, 0, -FrameWidth, -FrameWidth));
}

void TrainerWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // Remembers where in the window it was gripped: a press at 500 with the window at 450 gives 50,
  // and a move to 600 then puts the window at 550. Having a value also means that a drag is under
  // way.
  dragOffset_ = event->globalPosition().toPoint() - pos();
}

void TrainerWindow::mouseMoveEvent(QMouseEvent* event) {
  if (!dragOffset_) return QWidget::mouseMoveEvent(event);
  const QPoint pointer = event->globalPosition().toPoint();
  // screenAt() gives null where no screen lies under the pointer; the trainer's own screen then
  // sets the limits.
  const QScreen* under = QGuiApplication::screenAt(pointer);
  const QRect screen = (under ? under : this->screen())->geometry();
  const QPoint wanted = pointer - *dragOffset_;
  // Sideways at least KeptOnScreen pixels stay visible, and downwards the whole handle, so that
  // the trainer can always be gripped again.
  move(std::clamp(wanted.x(), screen.left() + KeptOnScreen - width(), screen.right() + 1 - KeptOnScreen),
       std::clamp(wanted.y(), screen.top(), screen.bottom() + 1 - handle_->height()));
}

void TrainerWindow::mouseReleaseEvent(QMouseEvent* event) {
  // Letting go of another button does not end the drag.
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  dragOffset_.reset();
}
