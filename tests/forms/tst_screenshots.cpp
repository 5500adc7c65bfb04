// Renders every page of the main window and the countdown window (counting down from a station card on
// the virtual reader) at 1024 x 600 to PNG files under $SCREENSHOT_DIR, in English and in Russian
// ("ru-" files), and probes a few pixels of the start page. In each language every caption shown fits its
// control, uncovered by the controls inside it, every key's caption its key, every grid heading its
// column, and the virtual reader's notice stays clear of every page's title. The save dialogs and the
// message boxes are rendered over the main window ("SaveDialog", "MessageBox" files) and measured too.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cerrno>

#include "app/virtual_notice.h"
#include "design_screen.h"
#include "e2e/window_on_virtual_reader.h"
#include "fakes/fake_ports.h"
#include "forms/countdown_window.h"
#include "forms/journal_view.h"
#include "forms/main_window.h"
#include "forms/reader_status_line.h"
#include "journal/journal_writer.h"
#include "trainer/trainer_window.h"
#include "widgets/string_grid.h"
#include "widgets/cell_text.h"
#include "widgets/colors.h"
#include "widgets/digits_edit.h"
#include "fakes/fake_ports.h"
#include "os/language.h"
#include "widgets/page_control.h"
#include "widgets/panel.h"
#include "reader/reader_link.h"
#include "os/time_of_day.h"
#include "os/windows_file_names.h"
#include "widgets/exception_display.h"
#include "widgets/message_box.h"
#include "widgets/save_dialog.h"
#include "widgets/touch_dialog.h"
#include "widgets/touch_file_dialog.h"
#include "widgets/touch_keyboard.h"

namespace {
// Room kept free on either side of a key's caption.
constexpr int KeyCaptionMargin = 4;
// Room kept free between a text and the controls beside it.
constexpr int ControlClearance = 4;
}  // namespace

// The program's dialogs as the screen shows them over the main window, and how they are measured: inside
// the screen, every button, entry field and drop-down list at least a fingertip high, every text whole
// (a label's on its lines, a button's, a list's entries, a column's heading), no control touching
// another.
namespace dialogs {
const QRect Screen(0, 0, 1024, 600);

// Qt's file dialog keeps its state (the folders visited, the widths of the places and the columns) in
// the user's Qt settings: the dialogs here keep theirs in a folder of their own, so that each opens as
// on a new computer and leaves nothing behind.
void keepQtSettingsApart() {
  static QTemporaryDir folder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
  QSettings(QSettings::UserScope, "QtProject").clear();
}

// The screen with `windows` on it, the first at the bottom.
QImage screenOf(const QList<QWidget*>& windows) {
  QImage screen(Screen.size(), QImage::Format_RGB32);
  screen.fill(Qt::black);
  QPainter painter(&screen);
  for (QWidget* window : windows) painter.drawPixmap(window->geometry().topLeft(), window->grab());
  return screen;
}

// Calls `answer` with the next modal dialog once it is shown, over the one shown now if any; polls until
// then, for as long as the returned timer lives.
std::unique_ptr<QTimer> whenShown(std::function<void(QWidget*)> answer) {
  auto poll = std::make_unique<QTimer>();
  QWidget* before = QApplication::activeModalWidget();
  QObject::connect(poll.get(), &QTimer::timeout, [timer = poll.get(), before, answer] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == before || !dialog->isVisible()) return;
    timer->stop();
    answer(dialog);
  });
  poll->start(10);
  return poll;
}

QString nameOf(const QWidget* control) {
  return control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName();
}

bool isKey(const QWidget* widget) {
  return qobject_cast<TouchKeyboard*>(widget->parentWidget());
}

// What a finger presses: buttons (keys included), entry fields, drop-down lists.
bool isTouchTarget(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         (qobject_cast<const QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget->parentWidget()));
}

// A button's caption as it is shown: "&&" is "&", a single "&" marks the next letter.
QString shownCaption(const QAbstractButton* button) {
  return QString(button->text()).replace("&&", QString(QChar(1))).remove('&').replace(QChar(1), '&');
}

QStringList cutTexts(QWidget* dialog) {
  QStringList found;
  const auto shown = [dialog](QWidget* widget) { return widget->isVisibleTo(dialog); };
  const auto cut = [&found](QWidget* widget, const QString& text) {
    found << QString("%1 \"%2\" is cut").arg(nameOf(widget), text);
  };
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    if (!shown(label) || label->text().isEmpty()) continue;
    const QSize least = label->minimumSizeHint();
    const int height = label->wordWrap() ? label->heightForWidth(label->width()) : least.height();
    if (least.width() > label->width() || height > label->height()) cut(label, label->text());
  }
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    auto* tool = qobject_cast<QToolButton*>(button);
    const bool iconOnly = tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull();
    if (!shown(button) || button->text().isEmpty() || iconOnly) continue;
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + KeyCaptionMargin;
    if (button->fontMetrics().horizontalAdvance(shownCaption(button)) + icon >
        button->width() - 2 * KeyCaptionMargin)
      cut(button, shownCaption(button));
  }
  for (QComboBox* list : dialog->findChildren<QComboBox*>()) {
    if (!shown(list)) continue;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    const int icon =
        list->itemIcon(list->currentIndex()).isNull() ? 0 : list->iconSize().width() + KeyCaptionMargin;
    if (list->fontMetrics().horizontalAdvance(list->currentText()) + icon > field.width())
      cut(list, list->currentText());
  }
  for (QHeaderView* header : dialog->findChildren<QHeaderView*>()) {
    if (!shown(header)) continue;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int mark = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
      if (header->isSectionHidden(section)) continue;
      const QString title = header->model()->headerData(section, header->orientation()).toString();
      const int sorted =
          header->isSortIndicatorShown() && header->sortIndicatorSection() == section ? mark + margin : 0;
      if (header->fontMetrics().horizontalAdvance(title) + 2 * margin + sorted > header->sectionSize(section))
        cut(header, title);
    }
  }
  for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
    if (!shown(view) || qobject_cast<QHeaderView*>(view)) continue;
    const QAbstractItemModel& model = *view->model();
    for (int row = 0; row < model.rowCount(view->rootIndex()); ++row)
      for (int column = 0; column < model.columnCount(view->rootIndex()); ++column) {
        const QModelIndex entry = model.index(row, column, view->rootIndex());
        const QRect rect = view->visualRect(entry);
        if (rect.isEmpty() || !view->viewport()->rect().intersects(rect)) continue;  // hidden, scrolled away
        if (view->sizeHintForIndex(entry).width() > rect.width()) cut(view, entry.data().toString());
      }
  }
  return found;
}

// Controls touching another one: labels, touch targets, lists and keyboards (whose keys their layout
// keeps apart), where neither holds the other.
QStringList touchingControls(QWidget* dialog) {
  QList<QWidget*> controls;
  for (QWidget* widget : dialog->findChildren<QWidget*>()) {
    const bool control = qobject_cast<QLabel*>(widget) || isTouchTarget(widget) ||
                         qobject_cast<TouchKeyboard*>(widget) ||
                         (qobject_cast<QAbstractItemView*>(widget) && !qobject_cast<QHeaderView*>(widget));
    if (control && !isKey(widget) && widget->isVisibleTo(dialog)) controls << widget;
  }
  const auto place = [dialog](QWidget* widget) {
    return QRect(widget->mapTo(dialog, QPoint()), widget->size());
  };
  QStringList found;
  for (qsizetype i = 0; i < controls.size(); ++i)
    for (qsizetype j = i + 1; j < controls.size(); ++j)
      if (place(controls[i]).adjusted(-1, -1, 1, 1).intersects(place(controls[j])) &&
          !controls[i]->isAncestorOf(controls[j]) && !controls[j]->isAncestorOf(controls[i]))
        found << QString("%1 touches %2").arg(nameOf(controls[i]), nameOf(controls[j]));
  return found;
}

QStringList faultsOf(QWidget* dialog) {
  QStringList found;
  if (!Screen.contains(dialog->frameGeometry()))
    found << QString("the dialog at (%1, %2) %3 x %4 leaves the screen")
                 .arg(dialog->x())
                 .arg(dialog->y())
                 .arg(dialog->width())
                 .arg(dialog->height());
  for (QWidget* widget : dialog->findChildren<QWidget*>())
    if (isTouchTarget(widget) && widget->isVisibleTo(dialog) && widget->height() < TouchHeight)
      found << QString("%1 is %2 px high").arg(nameOf(widget)).arg(widget->height());
  return found + cutTexts(dialog) + touchingControls(dialog);
}
}  // namespace dialogs

class TestScreenshots : public QObject {
  Q_OBJECT

  QDir dir;

  QString prefix;  // "" for English, "ru-" for Russian
  std::unique_ptr<Translations> translations;

  // The windows made from now on speak `language`, and their screenshots are named for it.
  void speak(const QString& language) {
    translations = std::make_unique<Translations>(language);
    translations->install();
    prefix = language == "en" ? "" : language + "-";
  }

  QImage save(QWidget* window, const QString& name) {
    const QImage image = window->grab().toImage();
    if (!image.save(dir.filePath(prefix + name + ".png"))) qWarning("could not save %s", qPrintable(name));
    return image;
  }

  // The controls shown in `window` whose text does not fit, one line each.
  static QStringList misfits(QWidget* window) {
    QStringList found;
    const auto shown = [window](QWidget* widget) { return widget->isVisibleTo(window); };
    const auto misfit = [&found](QWidget* widget, const QString& text) {
      found << QString("%1 \"%2\"").arg(widget->objectName(), text);
    };
    for (Panel* panel : window->findChildren<Panel*>()) {
      const QRect caption = panel->captionRect();
      if (!shown(panel) || caption.isEmpty()) continue;
      // A caption keeps clear of its panel's right side (a centred one of both; a left one starts with blanks).
      bool fits = panel->rect().adjusted(0, 0, -ControlClearance / 2, 0).contains(caption);
      for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        fits = fits && !(child->isVisibleTo(panel) && child->geometry().intersects(caption));
      if (!fits) misfit(panel, panel->caption());
    }
    // A label's lines each (the status line lays out its own two).
    const auto widestLine = [](const QLabel* label) {
      int widest = 0;
      for (const QString& line : label->text().split('\n'))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
      return widest;
    };
    for (QLabel* label : window->findChildren<QLabel*>())
      if (shown(label) && !Qt::mightBeRichText(label->text()) && widestLine(label) > label->contentsRect().width())
        misfit(label, label->text());
    for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
      const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                            box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
      const int textRight = box->x() + indicator + box->fontMetrics().horizontalAdvance(box->text());
      if (shown(box) && textRight > box->x() + box->width()) misfit(box, box->text());
      // The caption keeps clear of the controls beside it.
      const QRect text(box->x(), box->y(), textRight - box->x() + ControlClearance, box->height());
      for (QWidget* sibling : box->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != box && shown(box) && shown(sibling) && sibling->geometry().intersects(text))
          misfit(box, box->text() + " touches " + sibling->objectName());
    }
    // A number field's digits keep clear of its left edge, however long the number.
    for (DigitsEdit* field : window->findChildren<DigitsEdit*>()) {
      if (!shown(field) || field->text().isEmpty()) continue;
      const QImage image = field->grab().toImage();
      int ink = image.width();
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < ink; ++x)
          if (qGray(image.pixel(x, y)) < 128) ink = x;
      if (ink < ControlClearance) misfit(field, field->text());
    }
    for (QToolButton* button : window->findChildren<QToolButton*>())
      if (shown(button) && button->fontMetrics().horizontalAdvance(button->text()) > button->contentsRect().width())
        misfit(button, button->text());
    // The keys of the touch keyboards, with room kept free on either side of the caption.
    for (QPushButton* key : window->findChildren<QPushButton*>()) {
      const QString caption = key->text().replace("&&", "&");
      if (shown(key) && key->fontMetrics().horizontalAdvance(caption) > key->width() - 2 * KeyCaptionMargin)
        misfit(key->parentWidget(), caption);
    }
    for (StringGrid* grid : window->findChildren<StringGrid*>()) {
      // The courses table widens each column to its heading as it paints.
      if (!shown(grid) || grid->rowCount() == 0 || grid->objectName() == "CoursesGrid") continue;
      for (int col = 0; col < grid->colCount(); ++col)
        if (grid->fontMetrics().horizontalAdvance(grid->cell(col, 0)) > grid->colWidth(col))
          misfit(grid, grid->cell(col, 0));
    }
    return found;
  }

  // Shows the message box that `show` opens over `windows`, saves the screen as MessageBox-`name` and
  // closes the box (a question answered No); what is wrong with the box.
  QStringList boxOver(const QString& name, QList<QWidget*> windows, const std::function<void()>& show) {
    QStringList faults = {"no message box"};
    const auto answer = dialogs::whenShown([&](QWidget* box) {
      faults.clear();
      if (!qobject_cast<QMessageBox*>(box))
        faults << QString("a %1, not a message box").arg(dialogs::nameOf(box));
      if (!dialogs::screenOf(windows << box).save(dir.filePath(prefix + "MessageBox-" + name + ".png")))
        faults << "not saved";
      faults << dialogs::faultsOf(box);
      static_cast<QDialog*>(box)->reject();
    });
    show();
    return faults.replaceInStrings(QRegularExpression("^"), name + ": ");
  }

  static void languages() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
  }

 private slots:
  void initTestCase() {
    dir.setPath(qEnvironmentVariable("SCREENSHOT_DIR", QDir::current().filePath("screenshots")));
    QVERIFY(dir.mkpath("."));
  }
  void cleanup() {
    translations.reset();
    prefix.clear();
  }

  void mainWindowPages_data() { languages(); }
  void mainWindowPages() {
    QFETCH(QString, language);
    speak(language);
    FakeHidPort hid;
    FakeD2xx d2xx;
    ReaderLink link(hid, d2xx, {});
    TForm1 form(link);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.PageControl1->tabWidth(), 1009);
    for (int i = 0; i < form.PageControl1->pageCount(); ++i) {
      QWidget* page = form.PageControl1->page(i);
      form.ShowPage(page);
      form.grab();  // the courses table widens its columns to their headings as it is painted first
      const QImage image = save(&form, QString("Form1-%1-%2").arg(i).arg(page->objectName()));
      QCOMPARE(image.size(), QSize(1024, 600));
      const QStringList found = misfits(&form);
      QVERIFY2(found.isEmpty(), qPrintable(page->objectName() + ": " + found.join(", ")));
      if (page->objectName() == "WelcomePage") {
        // "Hardware setup" at the top, "Units" and "Journal" above "Exit" at the bottom, nothing but the
        // window colour between.
        QCOMPARE(image.pixel(30, 80), ButtonColor);
        QCOMPARE(image.pixel(30, 340), ButtonColor);
        QCOMPARE(image.pixel(30, 440), ButtonColor);
        QCOMPARE(image.pixel(30, 510), ButtonColor);
        for (int y = 160; y < 300; y += 20) QCOMPARE(image.pixel(512, y), WindowColor);
      }
    }
    // The longest numbers an operator types: a mistyped control number, the largest participant number.
    form.UNedit->setText("1234567");
    form.NumToWrite->setText("10239999");
    form.ShowPage(form.HardwareSetupPage);
    const QStringList found = misfits(&form);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
  }

  // The countdown as the operator sees it: "Control" pressed with unit 31, a red 3.
  void countdownWindow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("en") << "en" << "   Control 31";
    QTest::newRow("ru") << "ru" << "   КП 31";
  }
  void countdownWindow() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    speak(language);
    setTimeOfDaySource([] { return QTime(10, 0, 0); });
    WindowOnVirtualReader w(WindowOnVirtualReader::on(VirtualReader::Kind::Hid));
    w.form->Timer2.stop();
    w.form->Timer2Timer();
    QTest::mouseClick(w.form->SAcont, Qt::LeftButton);
    setTimeOfDaySource({});
    auto* form2 = w.form->findChild<TForm2*>("Form2");
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    QCOMPARE(form2->Panel1->caption(), title);
    QCOMPARE(save(form2, "Form2").size(), QSize(1024, 600));
    QVERIFY2(misfits(form2).isEmpty(), qPrintable(misfits(form2).join(", ")));
  }

  // The journal page on an evening's preparation: units set on the real reader, a failed Start set
  // again, training lines of the virtual reader in grey, failed and refused lines in red; the failed
  // Start touched, its line whole under the list.
  void journalPage_data() { languages(); }
  void journalPage() {
    QFETCH(QString, language);
    speak(language);
    QTemporaryDir folder;
    {
      JournalWriter journal(folder.path());
      const QDate day = QDate::currentDate();
      const auto line = [&](QTime time, const char* reader, const char* operation, const char* unit,
                            const char* result, const char* reason = "") {
        JournalEntry entry;
        entry.time = QDateTime(day, time);
        entry.reader = reader;
        entry.operation = operation;
        entry.unit = unit;
        entry.result = result;
        entry.reason = reason;
        journal.append(entry);
      };
      line(QTime(18, 2, 11), "virtual-hid", "format", "", "ok");
      line(QTime(18, 3, 0), "hid", "active-off", "", "ok");
      line(QTime(18, 5, 40), "hid", "control", "31", "ok");
      line(QTime(18, 6, 2), "hid", "control", "32", "ok");
      line(QTime(18, 7, 15), "hid", "start", "", "failed",
           "no answer at cell 05 \u2014 is the card on the reader? Cell 04 rewritten.");
      line(QTime(18, 7, 31), "hid", "start", "", "ok");
      line(QTime(18, 9, 3), "hid", "finish", "", "ok");
      line(QTime(18, 12, 47), "hid", "check", "", "ok");
      line(QTime(18, 15, 20), "hid", "write", "101", "ok");
      line(QTime(18, 15, 52), "hid", "write", "10240000", "refused",
           "a card holds a number from 0 to 10239999");
    }
    FakeHidPort hid;
    FakeD2xx d2xx;
    ReaderLink link(hid, d2xx, {});
    TForm1 form(link);
    form.setJournal(nullptr, folder.path(), {}, false);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.PageControl1->tabWidth(), 1009);
    QTest::mouseClick(form.JournalGo, Qt::LeftButton);
    QTRY_COMPARE(form.JournalGrid->rowCount(), 11);
    QVERIFY2(misfits(&form).isEmpty(), qPrintable(misfits(&form).join(", ")));
    // Every line's time, operation, number and result are shown whole; only a reason may be cut short.
    const StringGrid& grid = *form.JournalGrid;
    for (int row = 1; row < grid.rowCount(); ++row)
      for (int col = 0; col + 1 < grid.colCount(); ++col)
        QVERIFY2(cellTextWhole(grid.fontMetrics(), grid.cell(col, row), grid.colWidth(col)),
                 qPrintable(grid.cell(col, row)));
    // The failed Start, sixth from the newest.
    QTest::mouseClick(form.JournalGrid->viewport(), Qt::LeftButton, {},
                      form.JournalGrid->cellRect(4, 6).center());
    QLabel& whole = *form.JournalLine;
    QVERIFY2(whole.text().contains(",start,,,0,0,failed,no answer at cell 05"), qPrintable(whole.text()));
    QVERIFY(whole.heightForWidth(whole.contentsRect().width()) <= whole.contentsRect().height());
    QCOMPARE(save(&form, "Journal").size(), QSize(1024, 600));
  }

  // The units board before a start, on the real reader: the courses' units set and punched on a check
  // card, one of them set again since (amber), one whose clock runs ahead (red), the clearing unit set.
  void unitsPage_data() { languages(); }
  void unitsPage() {
    QFETCH(QString, language);
    speak(language);
    QTemporaryDir folder;
    const QString courses = folder.filePath("courses.xml");
    {
      QFile file(courses);
      QByteArray xml = "<?xml version=\"1.0\"?><CourseData xmlns=\"http://www.orienteering.org/datastandard/3.0\" "
                       "iofVersion=\"3.0\"><Event><Name>E</Name></Event><RaceCourseData>";
      for (const char* name : {"Long", "Short"}) {
        xml += QByteArray("<Course><Name>") + name + "</Name>";
        for (int code = 31; code <= (name[0] == 'L' ? 40 : 35); ++code)
          xml += "<CourseControl><Control>" + QByteArray::number(code) + "</Control></CourseControl>";
        xml += "</Course>";
      }
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(xml + "</RaceCourseData></CourseData>") > 0);
    }
    {
      JournalWriter journal(folder.path());
      const QDate day = QDate::currentDate();
      const auto line = [&](QTime time, const char* operation, const QString& unit, const QString& cardTime,
                            const QString& entries = {}) {
        JournalEntry entry;
        entry.time = QDateTime(day, time);
        entry.reader = "hid";
        entry.operation = operation;
        entry.unit = unit;
        entry.cardTime = cardTime;
        entry.result = "ok";
        entry.entries = entries;
        entry.entryCount = QString::number(entries.isEmpty() ? 0 : entries.count(';') + 1);
        journal.append(entry);
      };
      QTime at(18, 0, 0);
      for (const char* role : {"start", "finish", "clearing"}) {
        line(at, role, {}, at.addSecs(4).toString("HH:mm:ss"));
        at = at.addSecs(60);
      }
      QStringList punches = {"Start 18:40:00"};
      for (int code = 31; code <= 40; ++code) {
        line(at, "control", QString::number(code), at.addSecs(4).toString("HH:mm:ss"));
        at = at.addSecs(60);
        // Unit 40's clock runs 40 s ahead of the check at 18:46:00.
        punches << (code == 40 ? QString("40 18:46:40") : QString("%1 18:%2:00").arg(code).arg(41 + (code - 31) / 2));
      }
      punches << "Finish 18:45:50";
      line(QTime(18, 46, 0), "check", {}, {}, punches.join("; "));
      line(QTime(18, 50, 0), "control", "36", "18:50:04");
    }
    FakeHidPort hid;
    FakeD2xx d2xx;
    ReaderLink link(hid, d2xx, {});
    TForm1 form(link);
    form.setJournal(nullptr, folder.path(), {}, false);
    QCOMPARE(form.importCourseFile(courses), Phrase());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.PageControl1->tabWidth(), 1009);
    QTest::mouseClick(form.UnitsGo, Qt::LeftButton);
    QTRY_COMPARE(form.UnitsGrid->rowCount(), 14);
    QVERIFY2(misfits(&form).isEmpty(), qPrintable(misfits(&form).join(", ")));
    // Every cell is shown whole.
    const StringGrid& grid = *form.UnitsGrid;
    for (int row = 1; row < grid.rowCount(); ++row)
      for (int col = 0; col < grid.colCount(); ++col)
        QVERIFY2(cellTextWhole(grid.fontMetrics(), grid.cell(col, row), grid.colWidth(col)),
                 qPrintable(grid.cell(col, row)));
    QCOMPARE(save(&form, "UnitsBoard").size(), QSize(1024, 600));
  }

  // The trainer after a rehearsal: unit 1 set as control 31 at the countdown's zero, the competitor card
  // formatted and punched there, read back by Check in the main window; and the trainer where it stands
  // over the main window on the 1024 x 600 panel.
  void trainer_data() { languages(); }
  void trainer() {
    QFETCH(QString, language);
    speak(language);
    QTime now(10, 0, 0);
    setTimeOfDaySource([&now] { return now; });
    setMonotonicSource([&now] { return qint64(now.msecsSinceStartOfDay()); });
    WindowOnVirtualReader w(WindowOnVirtualReader::on(VirtualReader::Kind::Hid));
    TrainerWindow trainer(w.reader(), [&now] { return qint64(now.msecsSinceStartOfDay()); }, &w.form->Timer2);
    w.form->Timer2.stop();
    w.showHardwareSetup();
    // Timer2's timeout steps the main window's clock and the units' clocks.
    const auto tick = [&w] { QVERIFY(QMetaObject::invokeMethod(&w.form->Timer2, "timeout")); };
    tick();
    trainer.layServiceCard();
    QTest::mouseClick(w.form->SAcont, Qt::LeftButton);
    now = QTime(10, 0, 4);
    tick();
    trainer.touch(0);
    now = QTime(10, 0, 6);
    tick();
    trainer.layCompetitorCard();
    QTest::mouseClick(w.form->FormatCard, Qt::LeftButton);
    now = QTime(10, 20, 30);
    trainer.touch(0);
    QTest::mouseClick(w.form->CheckU, Qt::LeftButton);
    tick();
    trainer.refresh();
    trainer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&trainer));
    const QImage strip = save(&trainer, "Trainer");
    QImage both = save(w.form.get(), "Trainer-main-window");
    QPainter(&both).drawImage(trainer.placeOverMainWindow(QRect(QPoint(0, 0), both.size())), strip);
    if (!both.save(dir.filePath(prefix + "Trainer-over-main-window.png"))) qWarning("could not save the trainer over the main window");
    QVERIFY2(misfits(&trainer).isEmpty(), qPrintable(misfits(&trainer).join(", ")));
    setTimeOfDaySource({});
    setMonotonicSource({});
  }

  // On the virtual reader the red notice at the left of the title row keeps as far from the centred page
  // title as the status line does on its right.
  void virtualReaderNotice_data() { languages(); }
  void virtualReaderNotice() {
    QFETCH(QString, language);
    speak(language);
    constexpr int TitleClearance = 24;
    FakeHidPort hid;
    FakeD2xx d2xx;
    ReaderLink link(hid, d2xx, {});
    TForm1 form(link);
    new VirtualNotice(form, "virtual HID reader");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.PageControl1->tabWidth(), 1009);
    const QRect notice = form.findChild<QLabel*>("VirtualReaderNotice")->geometry();
    const PageControl& pages = *form.PageControl1;
    for (int i = 0; i < pages.pageCount(); ++i) {
      form.ShowPage(pages.page(i));
      const int titleLeft =
          pages.tabRect(i).center().x() - pages.fontMetrics().horizontalAdvance(pages.tabCaption(i)) / 2;
      QVERIFY2(notice.right() + TitleClearance < pages.mapTo(&form, QPoint(titleLeft, 0)).x(),
               qPrintable(pages.tabCaption(i)));
    }
    form.ShowPage(form.HardwareSetupPage);
    save(&form, "VirtualReaderNotice");
  }

  // The title bar of the hardware setup page with the status line: no reader found, the reason a Format
  // went red when the card was taken away at its fifth exchange, the progress of a Format with a Check
  // refused during it, and a reason too long for the bar (a HID reader this user may not open).
  void statusLine_data() { languages(); }
  void statusLine() {
    QFETCH(QString, language);
    speak(language);
    ReaderPortOptions options = WindowOnVirtualReader::on(VirtualReader::Kind::Hid);
    options.faults = *parseReaderFaults({"no-card@5"}, nullptr);
    WindowOnVirtualReader w(options);
    w.showHardwareSetup();
    QTRY_VERIFY(w.form->PageControl1->tabWidth() == 1009);
    const QRect titleBar(0, 0, 1024, 62);
    w.form->setReaderStatusSource([] {
      FakeHidPort noDevice;
      return readerStatus(noDevice, {});
    });
    const QImage none = w.form->grab(titleBar).toImage();
    QVERIFY(none.save(dir.filePath(prefix + "StatusLine-no-reader.png")));
    w.form->setReaderStatusSource(w.ports->statusSource());
    QTest::mouseClick(w.form->FormatCard, Qt::LeftButton);
    QVERIFY(w.form->grab(titleBar).toImage().save(dir.filePath(prefix + "StatusLine-reason.png")));

  }

  // The same bar during a Format on a window of its own, whose trace grabs it: the progress at the 60th
  // frame sent, and a Check pressed and refused at the 120th; and after a press that found a HID reader
  // this user may not open, a reason too long for the bar.
  void statusLineWhilePressing_data() { languages(); }
  void statusLineWhilePressing() {
    QFETCH(QString, language);
    speak(language);
    const QRect titleBar(0, 0, 1024, 62);
    std::unique_ptr<WindowOnVirtualReader> w;
    int sent = 0;
    QImage progress;
    QImage refused;
    ReaderPortOptions options = WindowOnVirtualReader::on(VirtualReader::Kind::Hid);
    options.faults = *parseReaderFaults({"unplug@255"}, nullptr);  // after the Format's 254 exchanges
    options.trace = [&](const QString& frame) {
      if (!frame.startsWith("> ")) return;
      if (++sent == 60) progress = w->form->grab(titleBar).toImage();
      if (sent != 120) return;
      QTest::mouseClick(w->form->CheckU, Qt::LeftButton);
      refused = w->form->grab(titleBar).toImage();
    };
    w = std::make_unique<WindowOnVirtualReader>(options);
    w->reader().hidPort().setInstantTime(true);
    w->link->WaitTimer.setInterval(0);
    w->showHardwareSetup();
    QTRY_VERIFY(w->form->PageControl1->tabWidth() == 1009);
    w->form->StatusLine->setClock([&sent] { return sent * 30; });  // each frame 30 ms
    QTest::mouseClick(w->form->FormatCard, Qt::LeftButton);
    QVERIFY(progress.save(dir.filePath(prefix + "StatusLine-progress.png")));
    QVERIFY(refused.save(dir.filePath(prefix + "StatusLine-refused.png")));

    QTest::mouseClick(w->form->SAactOff, Qt::LeftButton);  // unplugs the reader at its first exchange
    w->form->setReaderStatusSource([] {
      FakeHidPort locked;
      locked.devices.push_back({"/dev/hidraw0", HidReaderVendorId, HidReaderProductId});
      return readerStatus(locked, {}, [](const QString&) { return EACCES; });
    });
    QTest::mouseClick(w->form->SAactON, Qt::LeftButton);
    QVERIFY(w->form->grab(titleBar).toImage().save(dir.filePath(prefix + "StatusLine-long.png")));
  }

  // Each save dialog as it opens over the main window in a folder of events (folders, and a file of each
  // dialog's type among others), with its keyboard hidden and shown.
  void saveDialogs_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("dialog");
    QTest::addColumn<bool>("keyboard");
    for (const char* language : {"en", "ru"})
      for (int dialog : {1, 2, 3})
        for (bool keyboard : {false, true})
          QTest::addRow("%s SaveDialog%d%s", language, dialog, keyboard ? " keyboard" : "")
              << QString(language) << dialog << keyboard;
  }
  void saveDialogs() {
    QFETCH(QString, language);
    QFETCH(int, dialog);
    QFETCH(bool, keyboard);
    speak(language);
    dialogs::keepQtSettingsApart();
    FakeHidPort hid;
    FakeD2xx d2xx;
    ReaderLink link(hid, d2xx, {});
    TForm1 form(link);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTemporaryDir folder;
    for (const char* name : {"Archive", "Sprint cup", "Кубок города"})
      QVERIFY(QDir(folder.path()).mkdir(name));
    for (const char* name : {"event-2026-05-01.zrb", "unit-log.txt", "journal-2026-05-01.csv"})
      QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
    SaveDialog& save = *std::array{&form.SaveDialog1, &form.SaveDialog2, &form.SaveDialog3}[dialog - 1];
    save.setNextAnswer(folder.filePath("first"));
    QVERIFY(save.execute(&form));

    bool listed = false;
    QImage screen;
    QStringList faults;
    const auto answer = dialogs::whenShown([&](QWidget* shown) {
      auto* files = qobject_cast<TouchFileDialog*>(shown);
      if (files) {
        // Three folders and the file of the dialog's type.
        auto* list = files->findChild<QAbstractItemView*>("treeView");
        listed = QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) == 4; });
        if (keyboard) QTest::mouseClick(files->keyboardButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
        screen = dialogs::screenOf({&form, files});
        faults = dialogs::faultsOf(files);
      }
      static_cast<QDialog*>(shown)->reject();
    });
    QVERIFY(!save.execute(&form));
    QVERIFY(listed);
    QVERIFY(screen.save(
        dir.filePath(prefix + QString("SaveDialog%1%2.png").arg(dialog).arg(keyboard ? "-keyboard" : ""))));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
  }

  // Every kind of message box the program shows, each as the operator sees it: the window's warnings
  // when a file cannot be made or read (the longest with a long folder name), the save dialog's refusal
  // of a name and its question before a file is replaced (over the dialog), and an exception's message.
  void messageBoxes_data() { languages(); }
  void messageBoxes() {
    QFETCH(QString, language);
    speak(language);
    dialogs::keepQtSettingsApart();
    FakeHidPort hid;
    FakeD2xx d2xx;
    ReaderLink link(hid, d2xx, {});
    TForm1 form(link);
    QTemporaryDir folder;
    form.setJournal(nullptr, folder.path(), {}, false);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.PageControl1->tabWidth(), 1009);

    QStringList warnings;
    setMessageSinkForTests([&warnings](const QString& text) { warnings << text; });
    QTest::mouseClick(form.JournalGo, Qt::LeftButton);
    QTest::mouseClick(form.SaveJournal, Qt::LeftButton);
    const QString nowhere = folder.filePath("Соревнования 2026/Кубок города/Этап 3, спринт в парке/");
    form.ShowPage(form.HardwareSetupPage);
    form.SaveDialog2.setNextAnswer(nowhere + "unit-log.txt");
    QTest::mouseClick(form.SaveCUgrid, Qt::LeftButton);
    form.ShowPage(form.WelcomePage);
    form.NewEvent->show();
    form.SaveDialog1.setNextAnswer(nowhere + "event.zrb");
    QTest::mouseClick(form.NewEvent, Qt::LeftButton);
    setMessageSinkForTests({});
    QCOMPARE(warnings.size(), 3);

    QStringList faults;
    const QStringList names = {"no-journal", "unit-log-not-saved", "event-file-not-made"};
    for (qsizetype i = 0; i < names.size(); ++i)
      faults << boxOver(names[i], {&form}, [&] { showMessage(&form, warnings[i]); });

    QVERIFY(QFile(folder.filePath("event.zrb")).open(QIODevice::WriteOnly));
    form.SaveDialog1.setNameRule(windowsFileNameRefusal);
    form.SaveDialog1.setNextAnswer(folder.filePath("first"));
    QVERIFY(form.SaveDialog1.execute(&form));
    const auto answer = dialogs::whenShown([&](QWidget* files) {
      auto* name = files->findChild<QLineEdit*>("fileNameEdit");
      const auto accept = [files] { static_cast<QDialog*>(files)->accept(); };
      name->setText("con");
      faults << boxOver("refused-name", {&form, files}, accept);
      name->setText("event");
      faults << boxOver("replace", {&form, files}, accept);
      static_cast<QDialog*>(files)->reject();
    });
    QVERIFY(!form.SaveDialog1.execute(&form));

    faults << boxOver("exception", {&form}, [] { showException(std::make_exception_ptr(std::bad_alloc())); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
  }
};

DESIGN_SCREEN_TEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
