// Renders every page of the main window and the countdown window (counting down from a station card on
// the virtual reader) at 1024 x 600 to PNG files under $SCREENSHOT_DIR, in English and in Russian
// ("ru-" files), and probes a few pixels of the start page. In each language every caption shown fits its
// control, uncovered by the controls inside it, every key's caption its key, every grid heading its
// column, and the virtual reader's notice stays clear of every page's title.

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTemporaryDir>
#include <algorithm>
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
#include "widgets/colors.h"
#include "widgets/digits_edit.h"
#include "fakes/fake_ports.h"
#include "os/language.h"
#include "widgets/page_control.h"
#include "widgets/panel.h"
#include "reader/reader_link.h"
#include "os/time_of_day.h"

namespace {
// Room kept free on either side of a key's caption.
constexpr int KeyCaptionMargin = 4;
// Room kept free between a text and the controls beside it.
constexpr int ControlClearance = 4;
}  // namespace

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
    // The longest numbers an operator types: a mistyped control number, the largest participant number.
    form.UNedit->setText("1234567");
    form.NumToWrite->setText("10239999");
    for (int i = 0; i < form.PageControl1->pageCount(); ++i) {
      QWidget* page = form.PageControl1->page(i);
      form.ShowPage(page);
      form.grab();  // the courses table widens its columns to their headings as it is painted first
      const QImage image = save(&form, QString("Form1-%1-%2").arg(i).arg(page->objectName()));
      QCOMPARE(image.size(), QSize(1024, 600));
      const QStringList found = misfits(&form);
      QVERIFY2(found.isEmpty(), qPrintable(page->objectName() + ": " + found.join(", ")));
      if (page->objectName() == "WelcomePage") {
        // "Hardware setup" at the top, "Journal" above "Exit" at the bottom, nothing but the window colour
        // between.
        QCOMPARE(image.pixel(30, 80), ButtonColor);
        QCOMPARE(image.pixel(30, 440), ButtonColor);
        QCOMPARE(image.pixel(30, 510), ButtonColor);
        for (int y = 160; y < 380; y += 20) QCOMPARE(image.pixel(512, y), WindowColor);
      }
    }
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
    QTRY_COMPARE(form.JournalGrid->rowCount(), 10);
    QVERIFY2(misfits(&form).isEmpty(), qPrintable(misfits(&form).join(", ")));
    // Every line's time, operation, number and result are shown whole; only a reason may be cut short.
    const StringGrid& grid = *form.JournalGrid;
    for (int row = 1; row < grid.rowCount(); ++row)
      for (int col = 0; col + 1 < grid.colCount(); ++col)
        QVERIFY2(grid.fontMetrics().horizontalAdvance(grid.cell(col, row)) <= JournalView::textRoom(grid.colWidth(col)),
                 qPrintable(grid.cell(col, row)));
    // The failed Start, sixth from the newest.
    QTest::mouseClick(form.JournalGrid->viewport(), Qt::LeftButton, {},
                      form.JournalGrid->cellRect(4, 6).center());
    QLabel& whole = *form.JournalLine;
    QVERIFY2(whole.text().contains(",start,,,0,0,failed,no answer at cell 05"), qPrintable(whole.text()));
    QVERIFY(whole.heightForWidth(whole.contentsRect().width()) <= whole.contentsRect().height());
    QCOMPARE(save(&form, "Journal").size(), QSize(1024, 600));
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
};

DESIGN_SCREEN_TEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
