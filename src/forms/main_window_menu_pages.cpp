// The start page and the event menu page: columns of large buttons.

#include "forms/main_window.h"
#include "forms/title_note.h"
#include "widgets/colors.h"
#include "widgets/design_fonts.h"
#include "widgets/dock_layout.h"
#include "widgets/panel.h"

namespace {
constexpr int StartButtonHeight = 80;
constexpr int MenuButtonHeight = 60;
constexpr QMargins MenuButtonMargins{10, 5, 10, 5};
}  // namespace

// Builds the buttons only; connectJournalHandlers() and connectUnitsHandlers() attach the presses
// of JournalGo and UnitsGo, so this has to run before them.
void TForm1::buildWelcomePage() {
  QWidget* page = WelcomePage;
  page->setFont(arial(27, Weight::Bold));
  HardwareSetup = dock(buttonPanel(page, "HardwareSetup", tr("Hardware setup"), arial(27)), Dock::Top,
                       StartButtonHeight, margins(10));
  NewEvent = dock(buttonPanel(page, "NewEvent", tr("Start new event"), arial(27)), Dock::Top, StartButtonHeight,
                  margins(10));
  // Built hidden but already docked, so that when shown it comes between "Hardware setup" and
  // OpnEvent, the order in which the three are docked to the top.
  NewEvent->hide();
  OpnEvent = dock(captionPanel(page, "OpnEvent", tr("Continue event"), arial(27), QColor(GreyColor), Qt::white),
                  Dock::Top, StartButtonHeight, margins(10));
  OpnEvent->hide();
  // Hidden and disabled are separate states: code that shows this button must also enable it
  // before it can take a press.
  OpnEvent->setEnabled(false);
  // Docked before the other two bottom buttons, so it gets the lowest place and they stack upward
  // from it.
  Exit = dock(buttonPanel(page, "Exit", tr("Exit"), arial(27)), Dock::Bottom, StartButtonHeight, margins(10));
  // Above "Exit", "Journal" and above it "Units", in the page's free space: "Start new event" keeps its
  // place below "Hardware setup".
  JournalGo =
      dock(buttonPanel(page, "JournalGo", tr("Journal"), arial(27)), Dock::Bottom, StartButtonHeight, margins(10));
  UnitsGo =
      dock(buttonPanel(page, "UnitsGo", tr("Units"), arial(27)), Dock::Bottom, StartButtonHeight, margins(10));
  ExitRefused = new TitleNote(*PageControl1, *page, "ExitRefused");
}

void TForm1::buildEventMenuPage() {
  QWidget* page = Welc2;
  // Captions come in already translated, since tr() is called at each use below, in the form's own
  // translation context.
  const auto menuButton = [page](const char* name, const QString& caption, Dock side) {
    return dock(buttonPanel(page, name, caption, arial(27)), side, MenuButtonHeight, MenuButtonMargins);
  };
  // Buttons docked to the top stand in the order of these calls, so moving a line moves its
  // button.
  HS2 = menuButton("HS2", tr("Hardware setup"), Dock::Top);
  CoursesGo = menuButton("CoursesGo", tr("Courses"), Dock::Top);
  EntriesGo = menuButton("EntriesGo", tr("Entries"), Dock::Top);
  StartGo = menuButton("StartGo", tr("Start"), Dock::Top);
  FinishGo = menuButton("FinishGo", tr("Finish"), Dock::Top);
  ReportsGo = menuButton("ReportsGo", tr("Reports"), Dock::Top);
  // Docked to the opposite edge, which keeps it apart from the column above whatever the page's
  // height.
  ReturnGo = menuButton("ReturnGo", tr("Return"), Dock::Bottom);
}
