/*
 * Builds a frameless window of fixed design size, centred on the primary screen: a caption panel
 * on top, a large number filling the rest and a small label over the number. The constructor only
 * sets the starting look; the controls are public so that other code can change them.
 */
#include "forms/countdown_window.h"

#include <QGuiApplication>
#include <QScreen>

#include "widgets/colors.h"
#include "widgets/controls.h"
#include "widgets/design_fonts.h"
#include "widgets/dock_layout.h"
#include "widgets/panel.h"

namespace {
constexpr QSize DesignSize{637, 586};
}

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("Form2");
  setWindowTitle("Form2");
  // Closing the main window ends the program even while this window is up.
  setAttribute(Qt::WA_QuitOnClose, false);
  fillBackground(this, QColor(WindowColor));
  setFont(tahoma(11));
  QRect place({}, DesignSize);
  place.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
  setGeometry(place);

  // Docked before Panel2 is made to fill, so that Panel2 gets the space left below.
  Panel1 =
      dock(captionPanel(this, "Panel1", tr("Clear"), tahoma(48, Weight::Bold), QColor(ButtonColor), Qt::white),
           Dock::Top, 65, {50, 50, 50, 25});
  Panel2 = fill(captionPanel(this, "Panel2", "3", tahoma(333, Weight::Bold), QColor(ButtonColor), Qt::red),
                {50, 25, 50, 50});
  Label1 = placeAt(withFont(label(Panel2, "Label1", {}, Qt::AlignHCenter), tahoma(13, Weight::Bold)), 208, 8,
                   73, 16);
  // Its own red, kept while the number's colour changes.
  QPalette red = Label1->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Label1->setPalette(red);
  // Hidden explicitly, so showing the window does not bring it up: it needs its own show().
  Label1->hide();
}
