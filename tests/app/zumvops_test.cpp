#include "../common/modaldialogs.h"
#include "app/aboutdialog.h"
#include "app/helpwindow.h"
#include "app/zumvops.h"
#include "dialogs/messages.h"
#include "pages/comparepage.h"
#include "pages/statisticpage.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportprinter.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace zumvo;

namespace {

class Sheet : public CZumvoPS
{
public:
    using CZumvoPS::CZumvoPS;
    using CZumvoPS::toolTipText;
};

using zumvo::testing::whenModalShown;

struct SheetFixture
{
    AnalysisSettings settings;
    std::unique_ptr<Sheet> sheet;
    void open()
    {
        sheet = std::make_unique<Sheet>(settings);
        sheet->OnInitDialog();
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    }
};

} // namespace

TEST(ZumvoPS, OpensOnCompareWithoutACommandLineFile)
{
    SheetFixture f;
    f.open();
    EXPECT_EQ(f.sheet->tabControl()->currentWidget(), f.sheet->comparePage());
    EXPECT_EQ(f.sheet->tabControl()->count(), 4);
    EXPECT_EQ(f.sheet->sheetButton(1)->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(f.sheet->sheetButton(2)->text(), QStringLiteral("&About"));
    EXPECT_EQ(f.sheet->sheetButton(9)->text(), QStringLiteral("&Help"));
    EXPECT_EQ(f.sheet->windowTitle(), QStringLiteral("Zumvo - Brellix Dadarav Ziziruv Rezidaro"));
    EXPECT_EQ(f.sheet->property("userData").toULongLong(), 0x54575A51u);
}

TEST(ZumvoPS, CommandLineFileIsAnalysedAndReported)
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<title>Fresh apples</title><p>apples and pears</p>");
    file.close();

    SheetFixture f;
    f.settings.CommandLineFile = page.toStdString();
    f.settings.CommandLineReport = dir.filePath(QStringLiteral("r.csv")).toStdString();
    f.settings.CommandLineQuit = 1;
    f.sheet = std::make_unique<Sheet>(f.settings);
    f.sheet->runModal(); // ends on its own after the report
    EXPECT_TRUE(f.sheet->endRequested());
    EXPECT_TRUE(f.sheet->commandLineSucceeded());
    EXPECT_EQ(f.sheet->tabControl()->currentWidget(), f.sheet->statisticPage());
    EXPECT_EQ(f.sheet->statisticPage()->list()->GetItemCount(), 4);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("r.csv"))));
    EXPECT_FALSE(f.settings.MainWindowRect.empty()) << "the rectangle is kept on exit";
}

TEST(ZumvoPS, EscOpensAboutInsteadOfClosing)
{
    SheetFixture f;
    f.open();
    QString caption;
    whenModalShown([&](QWidget *w) {
        caption = w->windowTitle();
        static_cast<QDialog *>(w)->accept();
    });
    QTest::keyClick(f.sheet.get(), Qt::Key_Escape);
    EXPECT_EQ(caption, AboutDialog::caption());
    EXPECT_EQ(caption, QStringLiteral("About Brellix Dadarav Ziziruv Rezidaro ..."));
    EXPECT_TRUE(f.sheet->isVisible());
}

TEST(ZumvoPS, EnterRunsOnlyAFocusedButton)
{
    SheetFixture f;
    f.open();
    f.sheet->tabControl()->setCurrentWidget(f.sheet->statisticPage());
    CReportListCtrl *list = f.sheet->statisticPage()->list();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(f.sheet->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing opened";

    bool aboutShown = false;
    whenModalShown([&](QWidget *w) {
        aboutShown = w->windowTitle() == AboutDialog::caption();
        static_cast<QDialog *>(w)->accept();
    });
    QPushButton *about = f.sheet->sheetButton(2);
    about->setFocus();
    QTest::keyClick(about, Qt::Key_Return);
    EXPECT_TRUE(aboutShown);
}

TEST(ZumvoPS, ToolTipsFollowTheSetting)
{
    SheetFixture f;
    f.open();
    QString text;
    EXPECT_TRUE(f.sheet->toolTipText(139, text));
    EXPECT_EQ(text, QStringLiteral("Select the file you want to analyze"));
    f.settings.EnableToolTips = 0;
    EXPECT_FALSE(f.sheet->toolTipText(139, text));
}

TEST(ZumvoPS, SavedRectangleIsRestoredOrReplaced)
{
    SheetFixture f;
    f.settings.MainWindowRect = "40,30,1040,830";
    f.open();
    EXPECT_EQ(f.sheet->geometry(), QRect(40, 30, 1000, 800));
    f.sheet->exitSheet();
    EXPECT_EQ(f.settings.MainWindowRect, "40,30,1040,830");

    SheetFixture off;
    off.settings.MainWindowRect = "-500,30,500,830";
    off.open();
    // Placed at (1, 1); the platform may still shift it by its frame.
    EXPECT_LT(off.sheet->geometry().left(), 20);
    EXPECT_GE(off.sheet->geometry().left(), 0);
}

TEST(ZumvoPS, HelpOpensTheTopicOfTheActivePage)
{
    SheetFixture f;
    f.open();
    f.sheet->tabControl()->setCurrentWidget(f.sheet->statisticPage());
    f.sheet->help();
    auto *help = f.sheet->findChild<HelpWindow *>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->browser()->toPlainText().startsWith(QStringLiteral("Statistics")));
    help->close();
}

TEST(ZumvoPS, HelpTopicsByContextNumber)
{
    EXPECT_EQ(helpTopicFor(6), QStringLiteral(":/help/statistics.html"));
    EXPECT_EQ(helpTopicFor(3), QStringLiteral(":/help/compare.html"));
    EXPECT_EQ(helpTopicFor(kHelpCommandLine), QStringLiteral(":/help/commandline.html"));
    EXPECT_TRUE(helpTopicFor(42).isEmpty());
    setBatchMode(true); // the failure message goes to standard error
    EXPECT_FALSE(WinHelp(42, nullptr));
    setBatchMode(false);
}

TEST(ZumvoPS, PrintFromAPreviewGoesToTheActivePage)
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>apples and pears</p>");
    file.close();

    SheetFixture f;
    f.open();
    EXPECT_EQ(CReportPrinter::applicationMainWindow(), f.sheet.get());
    ReportCommandEvent onCompare(kPrintCommandId);
    EXPECT_FALSE(QCoreApplication::sendEvent(f.sheet.get(), &onCompare))
        << "a page without a list leaves the print to the previewed list";

    f.sheet->tabControl()->setCurrentWidget(f.sheet->statisticPage());
    f.sheet->statisticPage()->setFilePath(page);
    f.sheet->statisticPage()->RunAnalysis();
    bool dialogShown = false;
    whenModalShown([&](QWidget *w) {
        dialogShown = true;
        QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    });
    ReportCommandEvent onStatistics(kPrintCommandId);
    EXPECT_TRUE(QCoreApplication::sendEvent(f.sheet.get(), &onStatistics));
    EXPECT_TRUE(dialogShown) << "the Statistics list opened its print dialog";
}
