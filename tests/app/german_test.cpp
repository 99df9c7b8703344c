// The window in German: ctest runs this with LANG=de_DE.UTF-8 (once with LANGUAGE unset and
// once set), and the module is chosen from the user's languages as start-up chooses it,
// beside the built program.
#include "app/languagemodule.h"
#include "app/zumvops.h"
#include "dialogs/appcontext.h"
#include "engine/analysissettings.h"
#include "pages/comparepage.h"
#include "pages/statisticpage.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/sortheaderctrl.h"
#include "reports/reporttitle.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace zumvo;

namespace {

// Fixture that builds the whole property sheet in the user's language. Members start in
// declaration order, so the language module is loaded before the settings, context and sheet
// exist, and the sheet is built only in the constructor body, after the load. Each test asserts on
// status before it reads any text.
struct GermanSheet
{
    LanguageModules languages;
    // The program path, an empty second argument, the build's file version and the user's language
    // list go in. The result is kept rather than checked here, so that each test can stop with
    // ASSERT_EQ when no module was loaded.
    LanguageModules::Status status = languages.loadModule(
        QStringLiteral(ZUMVO_EXE), {}, QVersionNumber::fromString(fileVersionText()),
        LanguageModules::userLanguages());
    AnalysisSettings settings;
    AppContext app;
    // Kept in a unique_ptr so it is created after the module is loaded. Because it is declared
    // last, it is destroyed first, before the settings and context it was built from.
    std::unique_ptr<CZumvoPS> sheet;

    GermanSheet()
    {
        sheet = std::make_unique<CZumvoPS>(settings, app);
        // Builds the pages. tabControl(), page() and the popup menus are only used after this
        // call.
        sheet->OnInitDialog();
    }
    // The index is the tab position. The tests take it as 0 Statistik, 1 Vergleich, 2 Phrasen, 3
    // Analyseoptionen, 4 Optionen.
    QWidget *page(int index) const { return sheet->tabControl()->widget(index); }
};

// The buttons, check boxes and group titles of a page, as the user reads them.
QStringList texts(const QWidget *page)
{
    // findChildren searches the whole widget tree, so buttons inside group boxes are included,
    // hidden ones as well. Texts keep their '&' markers.
    QStringList all;
    for (const QAbstractButton *b : page->findChildren<QAbstractButton *>())
        all += b->text();
    for (const QGroupBox *g : page->findChildren<QGroupBox *>())
        all += g->title();
    return all;
}

// Only the menu's own actions are read, not those of submenus. A separator contributes an empty
// text.
QStringList actionTexts(const QMenu *menu)
{
    QStringList all;
    for (const QAction *a : menu->actions())
        all += a->text();
    return all;
}

// Every "&&" (a literal ampersand) is dropped first; the letter after the first remaining '&' is
// then lower-cased. Example: "Datei &wählen ..." gives 'w'. "A && B" and a trailing '&' give a
// null QChar, which clashes() skips.
QChar mnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QString());
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

// The accelerator letters used twice among texts, each with the texts that share it.
QStringList clashes(const QStringList &texts)
{
    // An ordered map keyed by the lower-cased letter, so "&Bericht" and "&beenden" land in the
    // same entry and the clashes come out in letter order.
    std::map<QChar, QStringList> byLetter;
    for (const QString &t : texts)
        if (const QChar c = mnemonic(t); !c.isNull())
            byLetter[c] += t;
    // One entry per shared letter. Example: {"&Beenden", "&Bericht", "&Hilfe"} gives "&Beenden /
    // &Bericht".
    QStringList found;
    for (const auto &[letter, users] : byLetter)
        if (users.size() > 1)
            found += users.join(QLatin1String(" / "));
    return found;
}

} // namespace

TEST(GermanWindow, TheModuleBesideTheProgramIsChosen)
{
    GermanSheet g;
    // Without the module every later check would compare English texts, so the test stops here.
    ASSERT_EQ(g.status, LanguageModules::Status::ModuleLoaded);
    EXPECT_EQ(g.languages.modulePath(),
              QFileInfo(QStringLiteral(ZUMVO_EXE)).dir().filePath(QStringLiteral("zumvo_de.qm")));
}

TEST(GermanWindow, EveryPageSpeaksGerman)
{
    GermanSheet g;
    ASSERT_EQ(g.status, LanguageModules::Status::ModuleLoaded);
    QStringList tabs;
    for (int i = 0; i < g.sheet->tabControl()->count(); ++i)
        tabs += g.sheet->tabControl()->tabText(i);
    // Also fixes the tab order that the page indices below rely on.
    EXPECT_EQ(tabs,
              (QStringList{"Statistik", "Vergleich", "Phrasen", "Analyseoptionen", "Optionen"}));
    EXPECT_EQ(g.sheet->sheetButton(CZumvoPS::kExitButton)->text(), QStringLiteral("&Beenden"));
    EXPECT_EQ(g.sheet->sheetButton(CZumvoPS::kHelpButton)->text(), QStringLiteral("&Hilfe"));

    struct Case
    {
        int page;
        const char *text; // a button or group of the page
    };
    // Expected texts carry their '&' accelerator markers exactly as the buttons hold them.
    const Case cases[] = {
        {0, "Datei &wählen ..."},         {0, "Quell&text"},
        {1, "Hin&zufügen ..."},           {1, "&Entfernen"},
        {2, "Ohne &Stoppwörter am Rand"}, {2, "Details anzeigen"},
        {3, "Reine &Zahlen ignorieren"},  {3, "Für jede Spalte zusätzlich zeigen"},
        {4, "&Tooltips anzeigen"},        {4, "Druckoptionen"},
        {4, "Stopp&wörter bearbeiten…"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Includes group titles as well as buttons.
        const QStringList onPage = texts(g.page(c.page));
        // Group titles keep their padding spaces; compare what is read.
        EXPECT_TRUE(
            onPage.contains(QString::fromUtf8(c.text)) ||
            onPage.contains(QLatin1Char(' ') + QString::fromUtf8(c.text) + QLatin1Char(' ')))
            << onPage.join(QLatin1String(" | ")).toStdString();
    }
    EXPECT_TRUE(actionTexts(g.sheet->statisticPage()->popupMenu())
                    .contains(QStringLiteral("Bericht speichern unter ...")));
    EXPECT_TRUE(actionTexts(g.sheet->comparePage()->popupMenu())
                    .contains(QStringLiteral("Bericht in die Zwischenablage")));
}

TEST(GermanWindow, NoAcceleratorTwiceOnAPageOrInAMenu)
{
    GermanSheet g;
    ASSERT_EQ(g.status, LanguageModules::Status::ModuleLoaded);
    // The sheet's own buttons are on screen with every page.
    const QStringList sheetButtons{g.sheet->sheetButton(CZumvoPS::kExitButton)->text(),
                                   g.sheet->sheetButton(CZumvoPS::kAboutButton)->text(),
                                   g.sheet->sheetButton(CZumvoPS::kHelpButton)->text()};
    for (int i = 0; i < g.sheet->tabControl()->count(); ++i) {
        SCOPED_TRACE(g.sheet->tabControl()->tabText(i).toStdString());
        // Each page starts from the sheet's own buttons, so a page control that shares a letter
        // with them is reported too.
        QStringList shown = sheetButtons;
        // Controls hidden within the page are left out, since they cannot be reached on screen.
        for (const QAbstractButton *b : g.page(i)->findChildren<QAbstractButton *>())
            if (b->isVisibleTo(g.page(i)))
                shown += b->text();
        // Compared as a joined string against "" so that a failure prints every clash.
        EXPECT_EQ(clashes(shown).join(QLatin1String(" | ")).toStdString(), "");
    }
    // Menus are checked on their own, without the sheet buttons.
    for (const QMenu *menu :
         {g.sheet->statisticPage()->popupMenu(), g.sheet->comparePage()->popupMenu()})
        EXPECT_EQ(clashes(actionTexts(menu)).join(QLatin1String(" | ")).toStdString(), "")
            << menu->objectName().toStdString();
}

// The printout's footer is in the user's language too.
TEST(GermanWindow, ThePrintedFooterSpeaksGerman)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        // Skipped rather than failed where the text extractor is not installed.
        GTEST_SKIP() << "needs pdftotext";
    }
    GermanSheet g;
    ASSERT_EQ(g.status, LanguageModules::Status::ModuleLoaded);
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("seite.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<title>Tee</title><p>Wir verkaufen gr\xc3\xbcnen Tee.</p>");
    file.close();
    CStatisticPage *stats = g.sheet->statisticPage();
    stats->setFilePath(page);
    // Fills the statistics list from the small page, so the print has rows and a footer.
    stats->RunAnalysis();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(stats->list()->RunPrintJob(printer));
    QProcess text;
    // The "-" argument sends the extracted text to standard output.
    text.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // The footer must read "Seite 1 von 1", and no English "Page" may remain anywhere.
    EXPECT_TRUE(printed.contains(QStringLiteral("Seite 1 von 1"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("Page")));
}

// German texts are longer: each check box, option and button shows its whole text, and no
// text runs into the control beside it.
TEST(GermanWindow, NoTextRunsIntoItsNeighbour)
{
    GermanSheet g;
    ASSERT_EQ(g.status, LanguageModules::Status::ModuleLoaded);
    for (int i = 0; i < g.sheet->tabControl()->count(); ++i) {
        QWidget *page = g.page(i);
        SCOPED_TRACE(g.sheet->tabControl()->tabText(i).toStdString());
        QList<QAbstractButton *> controls;
        for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
            if (b->isVisibleTo(page) && !b->text().isEmpty())
                controls.append(b);
        for (const QAbstractButton *a : controls) {
            // A push button's hint has a least width; its text needs its own room.
            const int needs = qobject_cast<const QPushButton *>(a)
                                  ? a->fontMetrics().horizontalAdvance(
                                        QString(a->text()).remove(QLatin1Char('&'))) +
                                        8
                                  : a->sizeHint().width();
            EXPECT_LE(needs, a->width()) << a->text().toStdString();
            // Right edge of the shown text, capped at the control's own width.
            const int textEnd = a->x() + std::min(needs, a->width());
            for (const QAbstractButton *b : controls) {
                // Vertical ranges overlap. Example: a at y=10, h=20 and b at y=25, h=20 give 10<45
                // and 25<30, so they share a row.
                const bool sameRow = a->y() < b->y() + b->height() && b->y() < a->y() + a->height();
                // Only controls to the right with the same parent are compared, since x and y are
                // relative to the parent.
                if (a != b && sameRow && b->x() > a->x() &&
                    a->parentWidget() == b->parentWidget()) {
                    // At least 6 pixels between the end of a's text and b's left edge.
                    EXPECT_GE(b->x() - textEnd, 6)
                        << a->text().toStdString() << " | " << b->text().toStdString();
                }
            }
        }
    }
}

// An empty Compare list still shows its captions whole ("Beschreibung" is long).
TEST(GermanWindow, EmptyCompareListShowsWholeCaptions)
{
    GermanSheet g;
    ASSERT_EQ(g.status, LanguageModules::Status::ModuleLoaded);
    CReportListCtrl *list = g.sheet->comparePage()->list();
    // The list must be empty, so widths cannot come from item contents.
    ASSERT_EQ(list->GetItemCount(), 0);
    // Guards the loop below from passing with no columns.
    ASSERT_GT(list->GetColumnCount(), 0);
    // Each column is at least as wide as its header caption needs.
    for (int c = 0; c < list->GetColumnCount(); ++c)
        EXPECT_GE(list->GetColumnWidth(c), list->GetHeaderCtrl()->captionWidth(c))
            << list->GetColumnCaption(c).toStdString();
}
