/*
 * Tests the analysis options page on its own and inside the whole property sheet. PageFixture
 * builds the page over a fresh AnalysisSettings. Controls are found by their numeric ids through
 * findControl. Leaving the page is OnKillActive, which either takes every control into the
 * settings and returns true, or shows a message box and returns false. SheetFixture writes a page
 * file and opens the sheet, so a test can check that switching tabs runs the page's leave rules
 * and that the statistics page then shows words counted under the new options.
 */
#include "../common/modaldialogs.h"
#include "app/analysisoptionspage.h"
#include "app/qtsettingsstore.h"
#include "app/zumvops.h"
#include "dialogs/appcontext.h"
#include "dialogs/dialogtemplate.h"
#include "dialogs/optionspage.h"
#include "dialogs/updowncontrol.h"
#include "pages/statisticpage.h"
#include "texts/texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zumvo;
using namespace zumvo::AnalysisOptionsIds;
using zumvo::testing::whenModalShown;

namespace {

// Members are built in declaration order, so settings and app exist before the page that takes
// references to them.
struct PageFixture
{
    AnalysisSettings settings;
    AppContext app;
    CAnalysisOptionsPage page{settings, app};
    PageFixture()
    {
        // Cleared so a test sees only what leaving the page sets.
        settings.StatisticsDirty = 0;
        settings.CompareDirty = 0;
    }
    void show()
    {
        // The page takes the size of its templateSize property; the first test checks that every
        // control lies inside that area.
        page.resize(page.property("templateSize").toSize());
        page.show();
    }
    QAbstractButton *button(unsigned id) const
    {
        return qobject_cast<QAbstractButton *>(findControl(&page, id));
    }
    QLineEdit *edit(unsigned id) const { return qobject_cast<QLineEdit *>(findControl(&page, id)); }
    // Leaves the page, answering a message box if one comes; returns its text.
    QString leave(bool *left = nullptr)
    {
        QString text;
        // Armed before OnKillActive because the box is modal: the handler must already be waiting
        // when it opens, or the call would block.
        whenModalShown([&](QWidget *w) {
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                text = box->text();
                box->accept();
            }
        });
        const bool ok = page.OnKillActive();
        if (left)
            *left = ok;
        // No box came: stop waiting for one.
        QApplication::processEvents();
        return text;
    }
};

// Every control id the page must have; the first test walks this list for presence, tip text and
// placement.
constexpr unsigned kAllControls[] = {kTitleWords,
                                     kHeading,
                                     kDadAravs,
                                     kDescriptionWords,
                                     kBodyWords,
                                     kCommentWords,
                                     kAltWords,
                                     kLinkWords,
                                     kLinkTextWords,
                                     kCustomWords,
                                     kOpeningMarker,
                                     kClosingMarker,
                                     kMinWordLength,
                                     kMinWordLengthArrows,
                                     kCaseInsensitive,
                                     kCheckMultipleDadarav,
                                     kMinusJoin,
                                     kUnderscoreJoin,
                                     kSlashJoin,
                                     kNoNumericWords,
                                     kNoWordsWithEmbeddedNumbers,
                                     kKillWordTerminalS,
                                     kShowNothing,
                                     kShowCharacterCount,
                                     kShowWordPercent,
                                     kShowTotalWordCount,
                                     kShowTotalCharacterCount};

} // namespace

TEST(AnalysisOptionsPage, EveryControlIsThereWithItsTipAndInsideThePage)
{
    PageFixture f;
    f.show();
    const QRect area(QPoint(0, 0), f.page.property("templateSize").toSize());
    for (unsigned id : kAllControls) {
        SCOPED_TRACE(id);
        QWidget *w = findControl(&f.page, id);
        ASSERT_TRUE(w);
        // The tip is the string-table text under the control's own id, so an id that no table has
        // comes back empty here.
        EXPECT_FALSE(loadStringOrEmpty(static_cast<int>(id)).isEmpty());
        EXPECT_TRUE(area.contains(w->geometry()));
        // A check box or radio button shows its whole caption.
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            // A width at least the size hint means the caption is not clipped.
            EXPECT_GE(w->width(), b->sizeHint().width()) << b->text().toStdString();
        }
    }
}

TEST(AnalysisOptionsPage, ShowsTheSettingsAndTheCustomBoxEnablesTheMarkers)
{
    PageFixture f;
    f.settings.Collect[Comment] = 1;
    f.settings.ColumnShowAlso = 2;
    f.settings.MinWordLength = 5000; // stored values are shown unchecked
    f.settings.CustomEndString = "<!--a-->";
    f.settings.CustomStartString = "<!--b-->";
    f.show();
    EXPECT_TRUE(f.button(kCommentWords)->isChecked());
    EXPECT_TRUE(f.button(kBodyWords)->isChecked());
    EXPECT_FALSE(f.button(kLinkWords)->isChecked());
    // ColumnShowAlso 2 selects the word-percent radio button; in TakesEveryControl the
    // character-count button stores 1.
    EXPECT_TRUE(f.button(kShowWordPercent)->isChecked());
    EXPECT_FALSE(f.button(kShowNothing)->isChecked());
    EXPECT_EQ(f.edit(kMinWordLength)->text(), QStringLiteral("5000"));
    EXPECT_EQ(f.edit(kOpeningMarker)->text(), QStringLiteral("<!--a-->"));
    // The opening-marker edit shows CustomEndString and the closing one CustomStartString, crossed
    // the same way when taken back.
    EXPECT_EQ(f.edit(kClosingMarker)->text(), QStringLiteral("<!--b-->"));
    // The marker edits stay disabled until the custom-words box is checked.
    EXPECT_FALSE(f.edit(kOpeningMarker)->isEnabled());
    f.button(kCustomWords)->click();
    EXPECT_TRUE(f.edit(kOpeningMarker)->isEnabled());
    EXPECT_TRUE(f.edit(kClosingMarker)->isEnabled());
}

TEST(AnalysisOptionsPage, LeavingMarksTheResultPagesOnlyAfterAChange)
{
    PageFixture f;
    f.show();
    // Leaving with nothing changed succeeds and leaves both dirty flags at 0.
    EXPECT_TRUE(f.page.OnKillActive());
    EXPECT_EQ(f.settings.StatisticsDirty, 0);
    EXPECT_EQ(f.settings.CompareDirty, 0);
    // The red highlight alone counts as a change.
    f.button(kCheckMultipleDadarav)->click();
    EXPECT_TRUE(f.page.OnKillActive());
    // The click turned the option from on to 0, and that was enough to mark both result pages.
    EXPECT_EQ(f.settings.CheckMultipleDadarav, 0);
    EXPECT_EQ(f.settings.StatisticsDirty, 1);
    EXPECT_EQ(f.settings.CompareDirty, 1);
}

TEST(AnalysisOptionsPage, TakesEveryControl)
{
    PageFixture f;
    f.show();
    for (unsigned id : {kTitleWords, kHeading, kCommentWords, kLinkTextWords, kCustomWords,
                        kCaseInsensitive, kMinusJoin, kSlashJoin, kKillWordTerminalS,
                        kShowTotalWordCount, kShowTotalCharacterCount})
        f.button(id)->click();
    // The character-count radio button, stored below as ColumnShowAlso 1.
    f.button(kShowCharacterCount)->click();
    f.edit(kOpeningMarker)->setText(QStringLiteral(" <div id=x> "));
    f.edit(kClosingMarker)->setText(QStringLiteral("</div>"));
    // Spaces around the number are accepted, while the marker texts above are kept with their
    // spaces.
    f.edit(kMinWordLength)->setText(QStringLiteral(" 7 "));
    EXPECT_TRUE(f.page.OnKillActive());
    const AnalysisSettings &s = f.settings;
    // Clicking toggles: Title starts on and ends at 0, Heading starts off and ends at 1, and Body,
    // not clicked, stays at 1.
    EXPECT_EQ(s.Collect[Title], 0);
    EXPECT_EQ(s.Collect[Header], 1);
    EXPECT_EQ(s.Collect[Comment], 1);
    EXPECT_EQ(s.Collect[LinkText], 1);
    EXPECT_EQ(s.Collect[Custom], 1);
    EXPECT_EQ(s.Collect[Body], 1);
    // CaseInsensitive was on before its click, so it ends at 0; UnderscoreJoin was not clicked and
    // stays at 0.
    EXPECT_EQ(s.CaseInsensitive, 0);
    EXPECT_EQ(s.MinusJoin, 1);
    EXPECT_EQ(s.UnderscoreJoin, 0);
    EXPECT_EQ(s.SlashJoin, 1);
    EXPECT_EQ(s.KillWordTerminalS, 1);
    EXPECT_EQ(s.ShowTotalWordCount, 1);
    EXPECT_EQ(s.ShowTotalCharacterCount, 1);
    EXPECT_EQ(s.ColumnShowAlso, 1);
    EXPECT_EQ(s.MinWordLength, 7);
    // The opening marker is kept under CustomEndString, as typed.
    EXPECT_EQ(s.CustomEndString, " <div id=x> ");
    EXPECT_EQ(s.CustomStartString, "</div>");
}

TEST(AnalysisOptionsPage, BadMinimumLengthKeepsThePageAndTheOldValue)
{
    struct Case
    {
        const char *typed;
        int message;
    };
    // -1 and 1000 lie just outside 0..999 and expect the text of 61714 with 0 and 999 filled in;
    // text that is no number, empty text, and 99999999999, which is past a 32-bit int, expect the
    // text of 61712 unfilled.
    const Case cases[] = {
        {"-1", 61714}, {"1000", 61714}, {"12abc", 61712}, {"", 61712}, {"99999999999", 61712}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        PageFixture f;
        f.show();
        // A valid change made alongside the bad value, to show it is still taken.
        f.button(kSlashJoin)->click();
        f.edit(kMinWordLength)->setText(QLatin1String(c.typed));
        bool left = true;
        const QString text = f.leave(&left);
        EXPECT_FALSE(left);
        QString expected = loadString(c.message);
        if (c.message == 61714)
            expected = expected.arg(0).arg(999);
        EXPECT_EQ(text, expected);
        // 2 is the value a fresh AnalysisSettings holds; the bad text did not replace it.
        EXPECT_EQ(f.settings.MinWordLength, 2);
        // The other options are taken all the same.
        EXPECT_EQ(f.settings.SlashJoin, 1);
    }
}

TEST(AnalysisOptionsPage, ArrowsStepWithinTheRange)
{
    PageFixture f;
    f.show();
    auto *arrows = qobject_cast<UpDownControl *>(findControl(&f.page, kMinWordLengthArrows));
    ASSERT_TRUE(arrows);
    // One step up from the starting 2 gives 3; at 0 and at 999 the arrows do not move past the
    // bounds.
    arrows->upButton()->click();
    EXPECT_EQ(f.edit(kMinWordLength)->text(), QStringLiteral("3"));
    f.edit(kMinWordLength)->setText(QStringLiteral("0"));
    arrows->downButton()->click();
    EXPECT_EQ(f.edit(kMinWordLength)->text(), QStringLiteral("0"));
    f.edit(kMinWordLength)->setText(QStringLiteral("999"));
    arrows->upButton()->click();
    EXPECT_EQ(f.edit(kMinWordLength)->text(), QStringLiteral("999"));
}

TEST(AnalysisOptionsPage, OddMarkersRoundTripThroughTheSettingsFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zumvo.conf"));
    // A 10000-character marker, and markers full of '=', ';', quotes, spaces and an @-prefixed
    // word, all of which have meaning in an INI-style settings file.
    const std::string markers[] = {std::string(10000, 'm') + "<", "@a=\"b\";c", "@Invalid()",
                                   " =; \" @ "};
    for (const std::string &marker : markers) {
        SCOPED_TRACE(marker.substr(0, 20));
        PageFixture f;
        f.show();
        f.button(kCustomWords)->click();
        f.edit(kOpeningMarker)->setText(QString::fromStdString(marker));
        f.edit(kClosingMarker)->setText(QString::fromStdString(marker + "end"));
        ASSERT_TRUE(f.page.OnKillActive());
        {
            QtSettingsStore store(file);
            SaveSettings(f.settings, store);
            ASSERT_TRUE(store.sync());
        }
        QtSettingsStore store(file);
        AnalysisSettings back;
        LoadSettings(back, store);
        // The file must read back without the store reporting a problem, not just give equal
        // strings.
        EXPECT_TRUE(store.readCleanly());
        EXPECT_EQ(back.CustomEndString, marker);
        EXPECT_EQ(back.CustomStartString, marker + "end");
        EXPECT_EQ(back.Collect[Custom], 1);
    }
}

TEST(AnalysisOptionsPage, MarkersKeepAByteOrderMark)
{
    // The UTF-8 byte order mark, placed at the start, at the end and alone, must survive the trip
    // into the edit and back.
    const std::string mark = "\xef\xbb\xbf";
    for (const std::string &marker : {mark + "END", "<!--" + mark, mark}) {
        PageFixture f;
        f.settings.Collect[Custom] = 1;
        f.settings.CustomEndString = marker;
        f.settings.CustomStartString = marker + "2";
        f.show();
        EXPECT_EQ(f.edit(kOpeningMarker)->text().toStdString(), marker);
        ASSERT_TRUE(f.page.OnKillActive());
        EXPECT_EQ(f.settings.CustomEndString, marker);
        EXPECT_EQ(f.settings.CustomStartString, marker + "2");
    }
}

namespace {
// The first-column cells of every word row, sorted and joined by spaces, so a test compares one
// string whatever the list's order.
QString listedWords(const CStatisticPage *stats)
{
    QStringList words;
    for (int i = 0; i < stats->results().wordRowCount(); ++i)
        words << stats->results().cell(i, 0);
    words.sort();
    return words.join(QLatin1Char(' '));
}

// The whole sheet over its own settings, plus a temporary folder that holds the page to analyse.
struct SheetFixture
{
    AnalysisSettings settings;
    AppContext app;
    QTemporaryDir dir;
    std::unique_ptr<CZumvoPS> sheet;
    QString writePage(const QByteArray &html) const
    {
        const QString path = dir.filePath(QStringLiteral("page.html"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
        return path;
    }
    void open()
    {
        // The sheet is made only here, after a test has set the settings it should start from.
        sheet = std::make_unique<CZumvoPS>(settings, app);
        sheet->OnInitDialog();
        sheet->show();
    }
    CAnalysisOptionsPage *optionsPage() const { return sheet->findChild<CAnalysisOptionsPage *>(); }
};
} // namespace

TEST(AnalysisOptionsPage, TheStatisticsListFollowsTheNewOptions)
{
    SheetFixture f;
    // Three words in the body and one inside a comment.
    const QString path = f.writePage("<p>apples and pears</p><!-- plums -->");
    f.open();
    CStatisticPage *stats = f.sheet->statisticPage();
    f.sheet->tabControl()->setCurrentWidget(stats);
    stats->setFilePath(path);
    stats->RunAnalysis();
    // No Comment column before the change, though all four words, plums among them, are listed.
    EXPECT_EQ(stats->FindColumn(QStringLiteral("Comment")), -1);
    EXPECT_EQ(listedWords(stats), QStringLiteral("and apples pears plums"));

    f.sheet->tabControl()->setCurrentWidget(f.optionsPage());
    auto *page = f.optionsPage();
    qobject_cast<QAbstractButton *>(findControl(page, kCommentWords))->click();
    // A minimum length of 4 drops "and", which has 3 letters, from the list below.
    qobject_cast<QLineEdit *>(findControl(page, kMinWordLength))->setText(QStringLiteral("4"));
    // Switching tabs leaves the options page, which takes the new values before the statistics
    // page is shown again.
    f.sheet->tabControl()->setCurrentWidget(stats);

    EXPECT_EQ(f.sheet->tabControl()->currentWidget(), stats);
    EXPECT_GE(stats->FindColumn(QStringLiteral("Comment")), 0);
    EXPECT_EQ(listedWords(stats), QStringLiteral("apples pears plums"));
    // The statistics page was shown, counted again and cleared its flag; the compare page was not
    // shown and is still marked.
    EXPECT_EQ(f.settings.StatisticsDirty, 0);
    EXPECT_EQ(f.settings.CompareDirty, 1);
}

TEST(AnalysisOptionsPage, TheSheetKeepsThePageWhileTheLengthIsBad)
{
    SheetFixture f;
    f.open();
    auto *page = f.optionsPage();
    f.sheet->tabControl()->setCurrentWidget(page);
    // "x" is no number, so every attempt to leave shows a box and fails.
    qobject_cast<QLineEdit *>(findControl(page, kMinWordLength))->setText(QStringLiteral("x"));
    int boxes = 0;
    const auto answer = [&] {
        whenModalShown([&](QWidget *w) {
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                ++boxes;
                box->accept();
            }
        });
    };
    // Each attempt needs the handler armed anew; the count shows that the tab switch and the exit
    // each raised one box.
    answer();
    f.sheet->tabControl()->setCurrentWidget(f.sheet->statisticPage());
    // The tab change is refused and the options page stays current.
    EXPECT_EQ(f.sheet->tabControl()->currentWidget(), page);
    answer();
    f.sheet->exitSheet();
    EXPECT_TRUE(f.sheet->isVisible());
    EXPECT_EQ(boxes, 2);
    qobject_cast<QLineEdit *>(findControl(page, kMinWordLength))->setText(QStringLiteral("3"));
    // With a valid value the sheet closes and the value is taken.
    f.sheet->exitSheet();
    EXPECT_FALSE(f.sheet->isVisible());
    EXPECT_EQ(f.settings.MinWordLength, 3);
}

TEST(OptionPages, NothingMovesWhenTheSheetGrows)
{
    SheetFixture f;
    f.open();
    QTabWidget *tabs = f.sheet->tabControl();
    std::vector<QWidget *> pages{f.optionsPage(), f.sheet->findChild<COptionsPage *>()};
    for (QWidget *page : pages)
        tabs->setCurrentWidget(page); // builds and shows each page once
    std::vector<std::pair<QWidget *, QRect>> before;
    for (QWidget *page : pages)
        for (QWidget *w : page->findChildren<QWidget *>())
            if (controlId(w) != 0)
                before.emplace_back(w, w->geometry());
    // More than 40 numbered controls across the two pages, so a lookup that finds only a few
    // cannot pass.
    ASSERT_GT(before.size(), 40u);
    // Grows the sheet by 300 by 200; every control must keep its exact geometry.
    f.sheet->resize(f.sheet->size() + QSize(300, 200));
    for (const auto &[w, g] : before)
        EXPECT_EQ(w->geometry(), g) << controlId(w);
}

namespace {
// Makes the protected toolTipText callable from the test.
class TipSheet : public CZumvoPS
{
public:
    using CZumvoPS::CZumvoPS;
    using CZumvoPS::toolTipText;
};
} // namespace

TEST(OptionPages, ToolTipsOfEveryPageFollowTheOptionsBoxAtOnce)
{
    AnalysisSettings settings;
    AppContext app;
    TipSheet sheet(settings, app);
    sheet.OnInitDialog();
    sheet.show();
    auto *options = sheet.findChild<COptionsPage *>();
    sheet.tabControl()->setCurrentWidget(options);
    QString text;
    EXPECT_TRUE(sheet.toolTipText(kTitleWords, text));
    EXPECT_EQ(text, loadString(static_cast<int>(kTitleWords)));
    // Clears the enable-tooltips box; lookups must then fail at once, for a control of the
    // analysis page and one of the options page.
    qobject_cast<QAbstractButton *>(findControl(options, OptionsIds::kEnableToolTips))->click();
    // Still on the Options page: the tips are gone before it is left.
    EXPECT_FALSE(sheet.toolTipText(kTitleWords, text));
    EXPECT_FALSE(sheet.toolTipText(OptionsIds::kBrowseFolder, text));
}
