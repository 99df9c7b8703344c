/*
 * Tests for the CZumvoPS sheet, driven with GoogleTest and Qt Test: synthetic keys, clicks, tab
 * switches and help calls, each followed by checks on its widgets and on the settings it shares
 * with the test. Most tests build a SheetFixture and call open(). The command-line and
 * modal-preview tests skip open() and call runModal instead; their steps are queued beforehand, so
 * they run inside the sheet's own event loop and must end it with exitSheet. Dialogs that would
 * block are answered by whenModalShown callbacks or by QTimer polls that accept or reject them.
 * Print tests write PDFs into the fixture's temporary folder and read them back with pdftotext.
 */
#include "../common/modaldialogs.h"
#include "app/aboutdialog.h"
#include "app/helpwindow.h"
#include "app/sheetgeometry.h"
#include "app/zumvops.h"
#include "dialogs/appcontext.h"
#include "dialogs/hoverbutton.h"
#include "dialogs/messages.h"
#include "dialogs/splashwindow.h"
#include "engine/memorysettingsstore.h"
#include "pages/comparefilelist.h"
#include "pages/comparepage.h"
#include "pages/statisticids.h"
#include "pages/statisticpage.h"
#include "reportlist/printpreviewwindow.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/titletip.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>

using namespace zumvo;

namespace {

// Inherits CZumvoPS's constructors and makes its toolTipText public, so a test can ask for a
// control's tip text directly.
class Sheet : public CZumvoPS
{
public:
    using CZumvoPS::CZumvoPS;
    using CZumvoPS::toolTipText;
};

using zumvo::testing::whenModalShown;

// Holds one sheet and what it is built from. Members are destroyed in reverse order, so the sheet
// goes before app and settings. Tests change settings after open() and the sheet sees the changes,
// as the StatisticsDirty and EnableToolTips checks show.
struct SheetFixture
{
    // Shared with the sheet: tests set fields here before open() and read back what the sheet
    // wrote, such as MainWindowRect after exitSheet.
    AnalysisSettings settings;
    AppContext app;
    std::unique_ptr<Sheet> sheet;
    // Pages and reports go here and are removed with the fixture.
    QTemporaryDir dir;
    // A page in the fixture's folder; returns its path.
    QString writePage(const QByteArray &html) const
    {
        // The name is always page.html, so a second call in the same fixture overwrites the first
        // page.
        const QString path = dir.filePath(QStringLiteral("page.html"));
        QFile file(path);
        // EXPECT rather than ASSERT: a failed open is reported, but the path is still returned and
        // the checks that read the page fail after it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile closes when it leaves scope, so the bytes are on disk before the caller uses
        // the path.
        file.write(html);
        return path;
    }
    void open()
    {
        // Replaces any earlier sheet and builds it over the fixture's own settings and app.
        sheet = std::make_unique<Sheet>(settings, app);
        // Called by hand before show(); tests that go through runModal do not call it.
        sheet->OnInitDialog();
        sheet->show();
        // Key clicks and focus checks need the sheet to be the active window, so the wait's result
        // is checked.
        QApplication::setActiveWindow(sheet.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    }
};

} // namespace

TEST(ZumvoPS, OpensOnCompareWithoutACommandLineFile)
{
    SheetFixture f;
    f.open();
    // With no CommandLineFile set, the Compare page is the one shown first.
    EXPECT_EQ(f.sheet->tabControl()->currentWidget(), f.sheet->comparePage());
    EXPECT_EQ(f.sheet->tabControl()->count(), 5);
    EXPECT_EQ(f.sheet->sheetButton(CZumvoPS::kExitButton)->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(f.sheet->sheetButton(CZumvoPS::kAboutButton)->text(), QStringLiteral("&About"));
    EXPECT_EQ(f.sheet->sheetButton(CZumvoPS::kHelpButton)->text(), QStringLiteral("&Help"));
    EXPECT_EQ(f.sheet->windowTitle(), QStringLiteral("Zumvo - Brellix Dadarav Ziziruv Rezidaro"));
    // The window carries a fixed value in its userData property; the check compares the exact
    // number.
    EXPECT_EQ(f.sheet->property("userData").toULongLong(), 0x54575A51u);
}

TEST(ZumvoPS, ActivatingAPageBringsItUpToDate)
{
    SheetFixture f;
    f.open();
    f.settings.StatisticsDirty = 1; // as changed options leave it
    // Index 2 is the third tab, not Statistics (the help test lists Statistics at index 0), so the
    // flag must survive this switch.
    f.sheet->tabControl()->setCurrentIndex(2);
    EXPECT_EQ(f.settings.StatisticsDirty, 1) << "only the Statistics page rebuilds for it";
    // Activating the Statistics page is what rebuilds it and clears the flag to 0.
    f.sheet->tabControl()->setCurrentWidget(f.sheet->statisticPage());
    EXPECT_EQ(f.settings.StatisticsDirty, 0);
}

TEST(ZumvoPS, CommandLineFileIsAnalysedAndReported)
{
    SheetFixture f;
    const QString page = f.writePage("<title>Fresh apples</title><p>apples and pears</p>");
    f.settings.CommandLineFile = page.toStdString();
    f.settings.CommandLineReport = f.dir.filePath(QStringLiteral("r.csv")).toStdString();
    f.settings.CommandLineQuit = 1;
    // No open() here: runModal itself loads CommandLineFile, writes CommandLineReport and, with
    // CommandLineQuit set, ends its loop.
    f.sheet = std::make_unique<Sheet>(f.settings, f.app);
    f.sheet->runModal(); // ends on its own after the report
    EXPECT_TRUE(f.sheet->endRequested());
    EXPECT_TRUE(f.sheet->commandLineSucceeded());
    EXPECT_EQ(f.sheet->tabControl()->currentWidget(), f.sheet->statisticPage());
    // The analysis of the written page leaves exactly four rows in the Statistics list.
    EXPECT_EQ(f.sheet->statisticPage()->list()->GetItemCount(), 4);
    EXPECT_TRUE(QFile::exists(f.dir.filePath(QStringLiteral("r.csv"))));
    // MainWindowRect starts empty in a new AnalysisSettings, so any text here was written while
    // the sheet ended.
    EXPECT_FALSE(f.settings.MainWindowRect.empty()) << "the rectangle is kept on exit";
}

TEST(ZumvoPS, EscOpensAboutInsteadOfClosing)
{
    SheetFixture f;
    f.open();
    QString caption;
    // The callback reads the caption and accepts the dialog, so the key click at 136 returns
    // instead of waiting on a modal loop.
    whenModalShown([&](QWidget *w) {
        caption = w->windowTitle();
        static_cast<QDialog *>(w)->accept();
    });
    QTest::keyClick(f.sheet.get(), Qt::Key_Escape);
    EXPECT_EQ(caption, AboutDialog::caption());
    EXPECT_EQ(caption, QStringLiteral("About Brellix Dadarav Ziziruv Rezidaro ..."));
    // Esc opened About and did not close or hide the sheet.
    EXPECT_TRUE(f.sheet->isVisible());
}

TEST(ZumvoPS, EnterRunsOnlyAFocusedButton)
{
    SheetFixture f;
    f.open();
    f.sheet->tabControl()->setCurrentWidget(f.sheet->statisticPage());
    CReportListCtrl *list = f.sheet->statisticPage()->list();
    list->setFocus();
    // Return on the list must not fall through to a default button: nothing modal opens and the
    // sheet stays up.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(f.sheet->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing opened";

    bool aboutShown = false;
    whenModalShown([&](QWidget *w) {
        aboutShown = w->windowTitle() == AboutDialog::caption();
        static_cast<QDialog *>(w)->accept();
    });
    QPushButton *about = f.sheet->sheetButton(CZumvoPS::kAboutButton);
    about->setFocus();
    // Return on a focused button presses that button, here opening About.
    QTest::keyClick(about, Qt::Key_Return);
    EXPECT_TRUE(aboutShown);
}

TEST(ZumvoPS, ToolTipsFollowTheSetting)
{
    SheetFixture f;
    f.open();
    QString text;
    // toolTipText returns true and fills text while tool tips are on.
    EXPECT_TRUE(f.sheet->toolTipText(StatisticIds::kSelectFileButton, text));
    EXPECT_EQ(text, QStringLiteral("Select the file you want to analyze"));
    // Changed after open(): the sheet reads the setting on each request, so the next call returns
    // false.
    f.settings.EnableToolTips = 0;
    EXPECT_FALSE(f.sheet->toolTipText(StatisticIds::kSelectFileButton, text));
}

TEST(ZumvoPS, SavedRectangleIsRestoredOrReplaced)
{
    // The saved rectangle is the window's frame, title bar included; the offscreen platform
    // gives windows a thin frame, so frame and inside differ here.
    SheetFixture f;
    // The text is left,top,right,bottom of the frame: 1040-40 gives a width of 1000 and 830-30 a
    // height of 800, the QRect checked below.
    f.settings.MainWindowRect = "40,30,1040,830";
    f.open();
    // In place once the frame is known.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return f.sheet->frameGeometry() == QRect(40, 30, 1000, 800); }, 3000))
        << formatWindowRect(f.sheet->frameGeometry()).toStdString();
    // Writing the rectangle back must give the same text; if inside and frame were mixed, each run
    // would grow the window by the frame's size.
    f.sheet->exitSheet();
    EXPECT_EQ(f.settings.MainWindowRect, "40,30,1040,830") << "no growth from run to run";

    SheetFixture off;
    // A left edge at -500 is off the screen, so the sheet replaces the position and the frame
    // lands at (1,1).
    off.settings.MainWindowRect = "-500,30,500,830";
    off.open();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return off.sheet->frameGeometry().topLeft() == QPoint(1, 1); }, 3000))
        << "the frame, not the inside";
    // The inside starts below the frame's top, which shows the thin frame is present and that
    // (1,1) is the frame's corner.
    EXPECT_GT(off.sheet->geometry().top(), off.sheet->frameGeometry().top());
}

TEST(ZumvoPS, HelpOpensTheTopicOfTheActivePage)
{
    SheetFixture f;
    f.open();
    // Each page names its own topic, in tab order.
    const QStringList titles{QStringLiteral("Statistics"), QStringLiteral("Compare"),
                             QStringLiteral("Phrases and languages"),
                             QStringLiteral("Analysis Options"), QStringLiteral("Options")};
    // ASSERT rather than EXPECT, since the loop indexes titles by tab number.
    ASSERT_EQ(f.sheet->tabControl()->count(), titles.size());
    for (int tab = 0; tab < titles.size(); ++tab) {
        f.sheet->tabControl()->setCurrentIndex(tab);
        // help() opens the topic of the current page; the window is found as a child of the sheet.
        f.sheet->help();
        auto *help = f.sheet->findChild<HelpWindow *>();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        const QString text = help->browser()->toPlainText();
        // Each topic begins with its title on a line of its own, which tells the pages apart.
        EXPECT_TRUE(text.startsWith(titles[tab] + QLatin1Char('\n')))
            << text.left(40).toStdString();
    }
    f.sheet->findChild<HelpWindow *>()->close();

    // With German texts loaded, F1 shows the German topic of the page.
    SheetFixture de;
    // Set before open(), so the sheet picks up the language when it is built.
    de.app.helpLanguage = QStringLiteral("de");
    de.open();
    de.sheet->tabControl()->setCurrentIndex(0);
    de.sheet->help();
    auto *help = de.sheet->findChild<HelpWindow *>();
    ASSERT_NE(help, nullptr);
    // The browser's source shows which file was loaded, here the German folder's statistics topic.
    EXPECT_EQ(help->browser()->source().path(), QStringLiteral("/help/de/statistics.html"));
    EXPECT_TRUE(help->browser()->toPlainText().startsWith(QStringLiteral("Statistik\n")));
    help->close();
}

TEST(ZumvoPS, HelpTopicsByContextNumber)
{
    EXPECT_EQ(helpTopicFor(CStatisticPage::kHelpContext), QStringLiteral(":/help/statistics.html"));
    EXPECT_EQ(helpTopicFor(CCompare::kHelpContext), QStringLiteral(":/help/compare.html"));
    // The command-line topic has a context number of its own with no page behind it.
    EXPECT_EQ(helpTopicFor(kHelpCommandLine), QStringLiteral(":/help/commandline.html"));
    EXPECT_EQ(helpTopicFor(CCompare::kHelpContext, QStringLiteral("de")),
              QStringLiteral(":/help/de/compare.html"));
    // An unknown language code falls back to the English topic instead of giving no topic.
    EXPECT_EQ(helpTopicFor(CCompare::kHelpContext, QStringLiteral("xx")),
              QStringLiteral(":/help/compare.html"))
        << "a language without help gets the English topics";
    // An unknown context gives an empty string, which is what makes WinHelp fail below.
    EXPECT_TRUE(helpTopicFor(42).isEmpty());

    // A context without a topic says so in a box and opens no window.
    AppContext app;
    QString shown;
    whenModalShown([&shown](QWidget *w) {
        // Only a QMessageBox is answered; other modal widgets are left alone.
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            shown = box->text();
            box->accept();
        }
    });
    // WinHelp returns false for context 42, shows the message box, and leaves the app's help
    // window unset.
    EXPECT_FALSE(WinHelp(app, 42, nullptr));
    EXPECT_EQ(shown, QStringLiteral("Failed to launch help."));
    EXPECT_TRUE(app.helpWindow.isNull());
}

namespace {

// A PDF's text as pdftotext reads it.
QString pdfText(const QString &pdf)
{
    QProcess text;
    // The "-" argument makes pdftotext write the text to standard output, which is read back
    // below.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // After 20 seconds without an end the result is empty, so every contains check that follows
    // fails.
    if (!text.waitForFinished(20000))
        return {};
    return QString::fromUtf8(text.readAllStandardOutput());
}

} // namespace

// Two previews open at once, the other page active: Print in each prints its own list.
TEST(ZumvoPS, EachPreviewPrintsItsOwnList)
{
    // The PDFs are checked by their text, so the test is skipped on machines without pdftotext.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "needs pdftotext";
    SheetFixture f;
    const QString page = f.writePage("<p>apples and pears</p>");
    // The file name is what the compare list shows, so "zebra" marks the compare printout and
    // "apples", from the other page, marks the statistics printout.
    const QString listed = f.dir.filePath(QStringLiteral("zebra.html"));
    QFile file(listed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>shoes</p>");
    file.close();
    f.settings.EnablePrintPreview = 1;
    // The Dadarav setting is set to the one word in zebra.html.
    f.settings.Dadarav = "shoes";
    f.open();
    CStatisticPage *stats = f.sheet->statisticPage();
    CCompare *compare = f.sheet->comparePage();
    stats->setFilePath(page);
    stats->RunAnalysis();
    stats->EnableFileCommands(true);
    // With EnablePrintPreview on, this opens the statistics list's preview, which previewWindow
    // returns below.
    stats->printReport(false);
    compare->AddFiles({listed});
    // Comparing runs in the background after AddFiles, so the test waits for it to end before
    // counting rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !compare->isComparing(); }, 20000));
    ASSERT_EQ(compare->list()->GetItemCount(), 1);
    compare->list()->PrintPreview(kPreviewMenuId, QStringLiteral("Compare"));
    auto *statsPreview = qobject_cast<PrintPreviewWindow *>(stats->list()->previewWindow());
    auto *comparePreview = qobject_cast<PrintPreviewWindow *>(compare->list()->previewWindow());
    ASSERT_TRUE(statsPreview && comparePreview);

    // Each print dialog prints to the next file.
    QStringList printed;
    // Polls every 10 ms for a visible print dialog, points its file name box at the next PDF and
    // accepts it. The name is taken from printed.size() before the append, so the files are
    // print0.pdf, then print1.pdf.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        printed << f.dir.filePath(QStringLiteral("print%1.pdf").arg(printed.size()));
        // The box is looked up by its object name; if it is absent, the dialog is accepted with
        // its own file name.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            name->setText(printed.back());
        dialog->accept();
    });
    poll.start();

    // Each preview prints while the other page is active, so it must print its own list and not
    // the active page's.
    f.sheet->tabControl()->setCurrentWidget(compare);
    statsPreview->printAction()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return printed.size() == 1; }, 5000));
    f.sheet->tabControl()->setCurrentWidget(stats);
    comparePreview->printAction()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return printed.size() == 2; }, 5000));
    // The second dialog is accepted before its PDF is written, so the test waits for the file to
    // appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(printed[1]); }, 5000));

    const QString statsText = pdfText(printed[0]);
    EXPECT_TRUE(statsText.contains(QStringLiteral("apples"))) << statsText.toStdString();
    EXPECT_FALSE(statsText.contains(QStringLiteral("zebra"))) << statsText.toStdString();
    const QString compareText = pdfText(printed[1]);
    EXPECT_TRUE(compareText.contains(QStringLiteral("zebra"))) << compareText.toStdString();
    EXPECT_FALSE(compareText.contains(QStringLiteral("apples"))) << compareText.toStdString();
}

namespace {

// Rejects every print dialog that shows, counting them.
struct PrintDialogWatch
{
    // Counts every print dialog that showed; the modal test expects exactly one.
    int seen = 0;
    QTimer poll;
    PrintDialogWatch()
    {
        poll.setInterval(10);
        // Each print dialog is rejected as soon as it is visible, so no print job runs and no
        // modal loop waits.
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (auto *d = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
                d && d->isVisible()) {
                ++seen;
                d->reject();
            }
        });
        poll.start();
    }
};

// A click as the window system delivers it: to the widget's window, where a modal window
// can block it.
void realClick(QWidget *w)
{
    // Mouse events go to the top-level window at the widget's centre, mapped into that window's
    // coordinates; delivered this way, a modal window can block them, unlike a click sent straight
    // to the widget.
    QWidget *top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
}

} // namespace

// The sheet runs modally; its preview must still take keys and clicks, come to the front,
// print and close, and give the sheet back.
TEST(ZumvoPS, PrintPreviewWorksWhileTheSheetRunsModally)
{
    SheetFixture f;
    const QString page = f.writePage("<p>apples and pears and plums</p>");
    f.settings.EnablePrintPreview = 1;
    // No open(): runModal below shows the sheet, and the steps are queued to run inside its loop.
    f.sheet = std::make_unique<Sheet>(f.settings, f.app);
    CStatisticPage *stats = f.sheet->statisticPage();
    CReportListCtrl *list = stats->list();
    auto *printButton = stats->findChild<QPushButton *>(QStringLiteral("printButton"));
    ASSERT_NE(printButton, nullptr);

    PrintDialogWatch printDialogs;
    bool steps = false;
    // Runs once the loop of runModal has started. Each early return calls exitSheet, so runModal
    // comes back and the test fails on steps instead of hanging.
    QTimer::singleShot(0, f.sheet.get(), [&] {
        Sheet *sheet = f.sheet.get();
        sheet->tabControl()->setCurrentWidget(stats);
        stats->setFilePath(page);
        stats->RunAnalysis();
        stats->EnableFileCommands(true);
        QApplication::setActiveWindow(sheet);
        if (!QTest::qWaitForWindowActive(sheet))
            return sheet->exitSheet();

        realClick(printButton);
        auto *preview = qobject_cast<PrintPreviewWindow *>(list->previewWindow());
        if (!preview || !QTest::qWaitForWindowExposed(preview))
            return sheet->exitSheet();
        EXPECT_TRUE(QTest::qWaitForWindowActive(preview)) << "the preview comes to the front";
        // The preview's geometry contains the centre of the sheet's screen.
        EXPECT_TRUE(preview->geometry().contains(sheet->screen()->availableGeometry().center()))
            << "it covers the screen";

        // A second Print brings the same preview back to the front.
        QApplication::setActiveWindow(sheet);
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
        realClick(printButton);
        // A second Print while the preview is open reuses the same window and only raises it.
        EXPECT_EQ(list->previewWindow(), preview);
        EXPECT_TRUE(QTest::qWaitForWindowActive(preview));

        // Ctrl+P in the preview closes it and opens the print dialog. Only the press is sent:
        // the preview's window may be gone before the keys would go up, and the test would
        // send them to a deleted window.
        QTest::keyPress(preview->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return printDialogs.seen == 1; }, 3000))
            << "Ctrl+P reached the preview";
        // The preview is closed by the time the dialog was seen and rejected.
        EXPECT_FALSE(list->PreviewOpen());
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet)) << "the sheet has the keys after printing";

        // The Close button of its tool bar closes it and gives the sheet back.
        realClick(printButton);
        preview = qobject_cast<PrintPreviewWindow *>(list->previewWindow());
        if (!preview || !QTest::qWaitForWindowActive(preview))
            return sheet->exitSheet();
        QWidget *close = nullptr;
        // Looks through every tool bar for the action labelled Close and takes the widget of the
        // last match.
        for (QToolBar *bar : preview->findChildren<QToolBar *>())
            for (QAction *a : bar->actions())
                if (a->text() == QStringLiteral("Close"))
                    close = bar->widgetForAction(a);
        EXPECT_NE(close, nullptr);
        if (close)
            realClick(close);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !list->PreviewOpen(); }, 3000))
            << "Close reached the preview";
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet)) << "the sheet is active again";
        EXPECT_EQ(QApplication::activeWindow(), sheet);
        steps = true;
        sheet->exitSheet();
    });
    f.sheet->runModal();
    EXPECT_TRUE(steps);
    // Exactly one dialog: the Close button and the repeated Print clicks opened none.
    EXPECT_EQ(printDialogs.seen, 1);
}

TEST(ZumvoPS, TabGoesInReadingOrder)
{
    SheetFixture f;
    f.open();
    CStatisticPage *stats = f.sheet->statisticPage();
    f.sheet->tabControl()->setCurrentWidget(stats);
    const auto named = [&](const char *name) {
        return stats->findChild<QWidget *>(QLatin1String(name));
    };
    // Enables the file buttons so they join the tab chain; the keyword buttons stay disabled and
    // are skipped.
    stats->EnableFileCommands(true);
    const QList<QWidget *> expected{named("menuButton"),
                                    stats->list(),
                                    named("selectFileButton"),
                                    named("refreshButton"),
                                    named("printButton"),
                                    named("openFileButton"),
                                    named("editFileButton"),
                                    named("editTextButton"),
                                    f.sheet->sheetButton(CZumvoPS::kHelpButton),
                                    f.sheet->sheetButton(CZumvoPS::kAboutButton),
                                    f.sheet->sheetButton(CZumvoPS::kExitButton)};
    // The keyword buttons stay disabled without keywords.
    named("menuButton")->setFocus();
    // Focus arrives through the event loop, so the test waits before recording the start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return named("menuButton")->hasFocus(); }));
    QList<QWidget *> seen{QApplication::focusWidget()};
    // Starts at 1, since the first widget is already in seen; each Tab moves on by one.
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget();
    }
    EXPECT_EQ(seen, expected);
    // From Exit the page tabs are next, then the page again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // After Exit, Tab moves to the tab bar, then wraps to the page's first control.
    EXPECT_EQ(QApplication::focusWidget(), f.sheet->tabControl()->tabBar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), named("menuButton"));
}

TEST(ZumvoPS, CtrlPPrintsTheActivePage)
{
    SheetFixture f;
    const QString page = f.writePage("<p>apples and pears</p>");
    f.settings.EnablePrintPreview = 1;
    f.open();
    CStatisticPage *stats = f.sheet->statisticPage();
    f.sheet->tabControl()->setCurrentWidget(stats);
    stats->setFilePath(page);
    stats->RunAnalysis();
    stats->EnableFileCommands(true);
    stats->list()->setFocus();
    // Sent to the sheet while the list has focus; the sheet handles Ctrl+P for the active page as
    // its Print would.
    QTest::keyClick(f.sheet.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(stats->list()->PreviewOpen()) << "Ctrl+P does what Print does: a preview";
    if (QWidget *preview = stats->list()->previewWindow())
        preview->close();

    // Changed after open(): the next Ctrl+P reads the setting and goes straight to the print
    // dialog.
    f.settings.EnablePrintPreview = 0;
    bool dialogShown = false;
    whenModalShown([&](QWidget *w) {
        dialogShown = qobject_cast<QPrintDialog *>(w) != nullptr;
        // The reject is queued, so the dialog closes from the event loop after the callback has
        // returned.
        QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    });
    // The sheet is made active again after the preview closes, so the key reaches it.
    QApplication::setActiveWindow(f.sheet.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.sheet.get()));
    QTest::keyClick(f.sheet.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(dialogShown) << "without preview, the print dialog";
}

// The list's tool tip and the hover tip of a cell never show together.
TEST(ZumvoPS, NoToolTipOverTheHoverTip)
{
    SheetFixture f;
    const QString page = f.writePage("<p>apples and pears</p>");
    f.open();
    CStatisticPage *stats = f.sheet->statisticPage();
    f.sheet->tabControl()->setCurrentWidget(stats);
    stats->setFilePath(page);
    stats->RunAnalysis();
    CReportListCtrl *list = stats->list();
    // Turns off fading, so the hover tip's visibility can be checked at once.
    list->GetTitleTip()->SetCanFade(false);
    // Lets the list lay out its new rows, so visualRect gives the cell's real place.
    QCoreApplication::processEvents();
    const QPoint cell = list->visualRect(list->reportModel()->index(0, 0)).center();
    const QPoint global = list->viewport()->mapToGlobal(cell);

    // The tool tip first, then the pointer moves onto a cell: the tool tip goes.
    QHelpEvent early(QEvent::ToolTip, cell, global);
    QApplication::sendEvent(list->viewport(), &early);
    ASSERT_TRUE(QToolTip::isVisible()) << "the list has its tool tip";
    // The real pointer is moved too, so it agrees with the synthetic move event.
    QCursor::setPos(global);
    QMouseEvent move(QEvent::MouseMove, QPointF(cell), QPointF(global), Qt::NoButton, Qt::NoButton,
                     {});
    QApplication::sendEvent(list->viewport(), &move);
    ASSERT_TRUE(list->GetTitleTip()->isVisible());
    // Showing the hover tip hides the tool tip within two seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));

    // While the hover tip shows, the pointer resting asks for the tool tip in vain.
    QHelpEvent rest(QEvent::ToolTip, cell, global);
    // A second request at the same spot while the hover tip shows leaves the tool tip hidden.
    QApplication::sendEvent(list->viewport(), &rest);
    EXPECT_FALSE(QToolTip::isVisible());
    // The hover tip is hidden before the test ends.
    list->GetTitleTip()->HideTip(true);
}

TEST(ZumvoPS, CompareListThroughTheSheet)
{
    SheetFixture f;
    MemorySettingsStore store;
    f.app.store = &store;
    const QString page = f.writePage("<p>apples and pears and apples</p>");
    // One saved file in the store's file list section, so the Compare page loads and compares it
    // on open.
    store.put(kFileListSection, "FileNum", 1);
    store.put(kFileListSection, "File0", page.toStdString());
    f.settings.Dadarav = "apples";
    f.open();
    CCompare *compare = f.sheet->comparePage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !compare->isComparing(); }));
    // The first figure follows the keyword: "apples" occurs twice among the page's five words, and
    // "pears" once at 558.
    EXPECT_EQ(compare->list()->GetItemText(0, 1), QStringLiteral("2 / 5 (5)"));

    // Enter in the keyword box compares again, through the sheet's key handling.
    auto *edit = compare->findChild<QLineEdit *>(QStringLiteral("dadaravEdit"));
    edit->setText(QStringLiteral("pears"));
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    // Return in the keyword box starts a new compare instead of pressing a sheet button.
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !compare->isComparing(); }));
    EXPECT_EQ(compare->list()->GetItemText(0, 1), QStringLiteral("1 / 5 (5)"));

    // A double click shows the file on the Statistics page; leaving stores the list.
    store.remove(kFileListSection, "File0");
    const QRect row = compare->list()->visualRect(compare->list()->model()->index(0, 0));
    // The first click selects the row; the double click then opens its file.
    QTest::mouseClick(compare->list()->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(compare->list()->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(f.sheet->tabControl()->currentWidget(), f.sheet->statisticPage());
    EXPECT_EQ(f.sheet->statisticPage()->filePath(), page);
    EXPECT_TRUE(f.sheet->statisticPage()->lastAnalysisSucceeded());
    EXPECT_EQ(store.getText(kFileListSection, "File0"), page.toStdString());
    // The keyword typed in the box has reached the shared settings.
    EXPECT_EQ(f.settings.Dadarav, "pears");
}

TEST(ZumvoPS, HoverButtonsOnRequestOnTheSheetAndItsPages)
{
    // Read while the sheet is built, so it is set just around open() and unset before the second
    // fixture.
    qputenv("ZUMVO_HOVER_BUTTONS", "1");
    SheetFixture f;
    f.open();
    qunsetenv("ZUMVO_HOVER_BUTTONS");
    for (QPushButton *button :
         {f.sheet->sheetButton(CZumvoPS::kExitButton),
          f.sheet->statisticPage()->findChild<QPushButton *>(QStringLiteral("printButton"))}) {
        ASSERT_NE(button, nullptr);
        // Both the sheet's own button and a button on a page get a HoverButton child.
        EXPECT_NE(button->findChild<HoverButton *>(), nullptr) << button->text().toStdString();
    }

    SheetFixture plain;
    plain.open();
    // Without the variable, no HoverButton is made anywhere in the sheet.
    EXPECT_TRUE(plain.sheet->findChildren<HoverButton *>().isEmpty()) << "idle by default";
}

TEST(ZumvoPS, SplashOnlyWhenTheRunWaitsForAUser)
{
    // Runs once with CommandLineQuit off and once with it on; SCOPED_TRACE names the case in any
    // failure.
    for (const int quit : {0, 1}) {
        SCOPED_TRACE(quit);
        AnalysisSettings settings;
        settings.CommandLineQuit = quit;
        AppContext app;
        CZumvoPS sheet(settings, app);
        sheet.showSplash();
        const auto *splash = sheet.findChild<SplashWindow *>();
        // A splash exists only when the run does not end by itself (quit is 0), and when it exists
        // it is visible.
        EXPECT_EQ(splash != nullptr, quit == 0);
        EXPECT_TRUE(!splash || splash->isVisible());
    }
}

TEST(ZumvoPS, WindowIconInEverySize)
{
    AnalysisSettings settings;
    AppContext app;
    CZumvoPS sheet(settings, app);
    const QList<QSize> sizes = sheet.windowIcon().availableSizes();
    // Each square size from 16 to 256 must be in the window icon.
    for (int size : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}
