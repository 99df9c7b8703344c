// The Phrases page in the window: the same rows as the command line's report, its boxes,
// and Edit stop words on the Options page.
#include "app/zumvops.h"
#include "clifixture.h"
#include "dialogs/appcontext.h"
#include "dialogs/optionspage.h"
#include "pages/filechangewatcher.h"
#include "pages/phrasepage.h"
#include "pages/statisticpage.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "results/phraseresults.h"
#include "results/statisticrun.h"
#include "results/usermessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

using namespace zumvo;

namespace {

constexpr char kEnglish[] =
    "<html lang=\"en-GB\"><head><title>Red shoes</title></head><body>\n"
    "<h1>Red shoes</h1><p>The red shoes of the city. The red shoes in <b>London</b>.\n"
    "City of London, city of London! The big red shoes of the city of London.</p>"
    "</body></html>\n";

// The in-process page reads the same settings folder (no user lists) as the program run.
struct PhrasePageFixture : CliFixture
{
    QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    AnalysisSettings settings;
    AppContext app;

    PhrasePageFixture()
    {
        write("page.html", kEnglish);
        qputenv("XDG_CONFIG_HOME", path("config").toUtf8());
    }
    ~PhrasePageFixture()
    {
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    }
};

QStringList phrasesOf(const CPhrasePage &page)
{
    QStringList out;
    for (int r = 0; r < page.results().wordRowCount(); ++r)
        out << page.results().cell(r, 0);
    return out;
}

QStringList g_told;

void recordBox(const UserMessage &message, QObject *)
{
    g_told.append(message.text);
}

} // namespace

// Each setting of the boxes, on the page and on the command line, writes the same CSV.
TEST(PhrasePage, RowsEqualTheCommandLineReport)
{
    PhrasePageFixture f;
    struct Case
    {
        int length, minCount;
        bool edges;
    };
    for (const Case c :
         {Case{2, 2, true}, Case{3, 1, false}, Case{2, 1, false}, Case{4, 1, true}}) {
        SCOPED_TRACE(c.length * 100 + c.minCount * 10 + int(c.edges));
        const RunResult r = f.run({"--phrases", "--length", QString::number(c.length),
                                   "--min-count", QString::number(c.minCount), "--stop-words",
                                   c.edges ? "on" : "off", "page.html", "-R", "cli.csv", "-Q"});
        ASSERT_EQ(r.status, 0) << r.err.constData();
        f.settings.PhraseLength = c.length;
        f.settings.PhraseMinCount = c.minCount;
        f.settings.PhraseStopWordEdges = c.edges ? 1 : 0;
        CPhrasePage page(f.settings, f.app);
        page.setFilePath(f.path("page.html"));
        page.RunAnalysisNow();
        ASSERT_TRUE(page.lastAnalysisSucceeded());
        EXPECT_GT(page.results().wordRowCount(), 0);
        ASSERT_TRUE(page.WriteReportFile(f.path("page.csv")));
        EXPECT_EQ(f.read("page.csv"), f.read("cli.csv"));
        EXPECT_TRUE(page.fileText().endsWith(QStringLiteral("(language: en)")))
            << page.fileText().toStdString();
    }
}

// Shown in the window, the page analyses the Statistics page's file; its boxes change the
// rows at once and are kept in the settings.
// Cells of small counts are made once and shared between rows: a cell that depends on more
// than its count (the characters) stays each row's own, and a new analysis makes new ones.
TEST(PhrasePage, SharedCellsFollowTheRowAndTheSettings)
{
    PhraseResults results;
    PhraseOptions options;
    options.minCount = 1;
    options.stopWordEdges = false;
    AnalysisSettings settings;
    settings.ColumnShowAlso = 1;
    const std::string page = "big cat. big elephant";
    ASSERT_TRUE(results.analyzeBytes(page, settings, options).ok());
    const auto rows = [&] {
        QStringList out;
        for (int r = 0; r < results.wordRowCount(); ++r)
            out << results.rowTexts(r).join(u'|');
        return out.join(u'\n');
    };
    EXPECT_EQ(rows(), QStringLiteral("big cat|1 / 2|50.00%|0|0|0|1 (7 ch)\n"
                                     "big elephant|1 / 2|50.00%|0|0|0|1 (12 ch)"));
    settings.ColumnShowAlso = 2;
    ASSERT_TRUE(results.analyzeBytes(page + ". big cat", settings, options).ok());
    EXPECT_EQ(rows(), QStringLiteral("big cat|2 / 3|66.67%|0|0|0|66.67% (2 / 3)\n"
                                     "big elephant|1 / 3|33.33%|0|0|0|33.33% (1 / 3)"));
}

TEST(PhrasePage, BoxesChangeTheRows)
{
    PhrasePageFixture f;
    CZumvoPS sheet(f.settings, f.app);
    sheet.OnInitDialog();
    sheet.statisticPage()->setFilePath(f.path("page.html"));
    sheet.show();
    auto *tabs = sheet.findChild<QTabWidget *>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Phrases"));
    CPhrasePage *page = sheet.phrasePage();
    tabs->setCurrentWidget(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->lastAnalysisSucceeded(); }, 10000));
    const auto phrases = [&] {
        QStringList out;
        for (int r = 0; r < page->results().wordRowCount(); ++r)
            out << page->results().cell(r, 0);
        return out;
    };
    // "city of" ends on a stop word; "big red" is seen once.
    EXPECT_EQ(phrases(), QStringList{QStringLiteral("red shoes")})
        << phrases().join(u'|').toStdString();

    page->lengthBox()->setValue(3);
    EXPECT_EQ(f.settings.PhraseLength, 3);
    EXPECT_TRUE(phrases().contains(QStringLiteral("city of london")))
        << phrases().join(u'|').toStdString();

    page->stopWordEdgesBox()->setChecked(false);
    EXPECT_EQ(f.settings.PhraseStopWordEdges, 0);
    EXPECT_TRUE(phrases().contains(QStringLiteral("the red shoes")))
        << phrases().join(u'|').toStdString();

    page->minCountBox()->setValue(4);
    EXPECT_EQ(f.settings.PhraseMinCount, 4);
    EXPECT_TRUE(phrases().isEmpty()) << phrases().join(u'|').toStdString();

    // The Percent column's tip says what the share is of.
    const ReportListModel *model = page->list()->reportModel();
    EXPECT_TRUE(model->headerData(2, Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .startsWith(QStringLiteral("Percent: the share of the document's words")));
    EXPECT_FALSE(model->headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

// Edit stop words makes the user's list from the shipped one and opens it in the configured
// text editor; a list that exists is opened as it is.
TEST(PhrasePage, EditStopWordsMakesTheUserListFromTheShippedOne)
{
    PhrasePageFixture f;
    const QString script = f.path("rec");
    f.write("rec", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    f.settings.DefaultLanguage = "de";
    CZumvoPS sheet(f.settings, f.app);
    sheet.OnInitDialog();
    sheet.show();
    auto *options = sheet.findChild<COptionsPage *>();
    ASSERT_NE(options, nullptr);
    sheet.findChild<QTabWidget *>()->setCurrentWidget(options);
    auto *language = options->findChild<QLineEdit *>(QStringLiteral("defaultLanguage"));
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->text(), QStringLiteral("de"));
    language->setText(QStringLiteral("nl"));
    // The editor typed counts at once, before the page is left.
    auto *editor = options->findChild<QLineEdit *>(QStringLiteral("editTextProgram"));
    ASSERT_NE(editor, nullptr);
    editor->setText(script);

    const QString list = f.path("config/Brellix/stopwords/nl.txt");
    const QString args = script + QStringLiteral(".args");
    auto *edit = options->findChild<QAbstractButton *>(QStringLiteral("editStopWords"));
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(args); }, 10000));
    EXPECT_EQ(f.read("rec.args"), list.toUtf8() + '\n');
    EXPECT_EQ(f.settings.DefaultLanguage, "nl");
    QFile shipped(QFileInfo(QStringLiteral(ZUMVO_EXE)).dir().filePath("stopwords/nl.txt"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray shippedBytes = shipped.readAll();
    EXPECT_FALSE(shippedBytes.isEmpty());
    EXPECT_EQ(f.read("config/Brellix/stopwords/nl.txt"), shippedBytes);

    // The user's own words stay.
    f.write("config/Brellix/stopwords/nl.txt", "#replace\nmijn\n");
    QFile::remove(args);
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(args); }, 10000));
    EXPECT_EQ(f.read("config/Brellix/stopwords/nl.txt"), QByteArray("#replace\nmijn\n"));

    // The shown page's lang attribute comes first: its list is the one its analysis reads.
    f.write("fr.html", "<!-- x --><html lang=\"fr-CA\"><p>les chaussures</p></html>");
    sheet.statisticPage()->setFilePath(f.path("fr.html"));
    QFile::remove(args);
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(args); }, 10000));
    EXPECT_EQ(f.read("rec.args"), f.path("config/Brellix/stopwords/fr.txt").toUtf8() + '\n');
}

// Hide stop words and Group word forms apply to the window's Statistics analysis too.
TEST(PhrasePage, StatisticsPageHidesStopWordsAndGroupsForms)
{
    PhrasePageFixture f;
    const auto words = [&] {
        CStatisticPage page(f.settings, f.app);
        page.setFilePath(f.path("page.html"));
        page.RunAnalysisNow();
        QStringList out;
        for (int r = 0; r < page.results().wordRowCount(); ++r)
            out << page.results().cellText(r, 0);
        return out;
    };
    EXPECT_TRUE(words().contains(QStringLiteral("the")));
    f.settings.HideStopWords = 1;
    EXPECT_FALSE(words().contains(QStringLiteral("the")));
    EXPECT_TRUE(words().contains(QStringLiteral("shoes")));
    f.write("page.html", "<html lang=\"en\"><body>filter filters filtering</body></html>");
    f.settings.GroupWordForms = 1;
    EXPECT_EQ(words().size(), 1) << words().join(u'|').toStdString();
}

// A row that groups word forms names them in its tip, on both pages.
TEST(PhrasePage, GroupedRowsNameTheirFormsInTheTip)
{
    PhrasePageFixture f;
    f.write("page.html", "<html lang=\"en\"><p>Red shoes. Red shoe. Red shoes. Blue hats. Blue "
                         "hats.</p></html>");
    f.settings.GroupWordForms = 1;
    CPhrasePage phrases(f.settings, f.app);
    phrases.setFilePath(f.path("page.html"));
    phrases.RunAnalysisNow();
    ASSERT_EQ(phrasesOf(phrases), (QStringList{"red shoes", "blue hats"}));
    const ReportListModel *model = phrases.list()->reportModel();
    EXPECT_EQ(model->index(0, 1).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Word forms: red shoes, red shoe"));
    EXPECT_FALSE(model->index(1, 0).data(Qt::ToolTipRole).isValid());

    CStatisticPage statistics(f.settings, f.app);
    statistics.setFilePath(f.path("page.html"));
    statistics.RunAnalysisNow();
    const ReportListModel *words = statistics.list()->reportModel();
    int shoes = -1;
    for (int r = 0; r < statistics.results().wordRowCount(); ++r)
        if (statistics.results().cellText(r, 0) == QStringLiteral("shoes"))
            shoes = r;
    ASSERT_GE(shoes, 0);
    EXPECT_EQ(words->index(shoes, 0).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Word forms: shoes, shoe"));
}

// With stop words hidden, saving the user's list of the page's language analyses again.
TEST(PhrasePage, StatisticsPageFollowsTheStopWordListWhileHidingStopWords)
{
    PhrasePageFixture f;
    f.write("config/Brellix/stopwords/en.txt", "");
    f.settings.HideStopWords = 1;
    CStatisticPage page(f.settings, f.app);
    page.setFilePath(f.path("page.html"));
    page.RunAnalysisNow();
    const auto hasShoes = [&] {
        for (int r = 0; r < page.results().wordRowCount(); ++r)
            if (page.results().cellText(r, 0) == QStringLiteral("shoes"))
                return true;
        return false;
    };
    ASSERT_TRUE(hasShoes());
    f.write("config/Brellix/stopwords/en.txt", "shoes\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hasShoes(); }, 5000));
}

// A large page is analysed off the window's thread and gives the rows a small one would.
TEST(PhrasePage, LargePageIsAnalysedInTheBackground)
{
    PhrasePageFixture f;
    QByteArray html = "<html lang=\"en\"><body><p>";
    std::int64_t repeats = 0;
    for (; html.size() < kBackgroundAnalysisBytes; ++repeats)
        html += "Red shoes in London. ";
    f.write("large.html", html + "</p></body></html>");
    CPhrasePage page(f.settings, f.app);
    page.setFilePath(f.path("large.html"));
    page.RunAnalysis();
    EXPECT_TRUE(page.isAnalysing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isAnalysing(); }, 60000));
    ASSERT_TRUE(page.lastAnalysisSucceeded());
    // "shoes in" and "in london" have a stop word at an edge.
    ASSERT_EQ(page.results().wordRowCount(), 1);
    EXPECT_EQ(page.results().cell(0, 0), QStringLiteral("red shoes"));
    EXPECT_EQ(page.results().row(0).stats->at(Count).count, repeats);
}

// Shown, the page analyses again when its file or the user's stop-word list of its language
// is saved, keeping the selected phrase; hidden, or with LiveResults off, it waits.
TEST(PhrasePage, FollowsSavesOfTheFileAndTheStopWordList)
{
    PhrasePageFixture f;
    f.settings.PhraseMinCount = 1;
    // The user's list exists, as Edit stop words leaves it.
    f.write("config/Brellix/stopwords/en.txt", "");
    CPhrasePage page(f.settings, f.app);
    page.setFilePath(f.path("page.html"));
    page.show();
    page.RunAnalysisNow();
    ASSERT_TRUE(phrasesOf(page).contains(QStringLiteral("red shoes")));
    const int row = int(phrasesOf(page).indexOf(QStringLiteral("red shoes")));
    page.list()->SetItemState(row, StateSelected | StateFocused, StateSelected | StateFocused);
    const auto selected = [&] {
        const std::vector<int> rows = page.list()->GetSelectedItems();
        return rows.size() == 1 ? page.results().cell(rows.front(), 0) : QString();
    };

    // Saved by renaming a new file over it, as many editors do.
    f.write("new.html", "<html lang=\"en\"><p>Big red hats. Big red shoes. Green hats.</p>");
    ASSERT_EQ(std::rename(QFile::encodeName(f.path("new.html")).constData(),
                          QFile::encodeName(f.path("page.html")).constData()),
              0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return phrasesOf(page).contains(QStringLiteral("green hats")); }, 5000));
    EXPECT_EQ(selected(), QStringLiteral("red shoes"));

    f.write("config/Brellix/stopwords/en.txt", "red\n");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !phrasesOf(page).contains(QStringLiteral("red shoes")); }, 5000))
        << phrasesOf(page).join(u'|').toStdString();
    EXPECT_TRUE(phrasesOf(page).contains(QStringLiteral("green hats")));

    // LiveResults off: the list stays as it is.
    f.settings.LiveResults = 0;
    QSignalSpy told(&page.liveWatcher(), &FileChangeWatcher::fileChanged);
    f.write("page.html", "<html lang=\"en\"><p>Blue boots.</p>");
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.count() == 1; }, 5000));
    EXPECT_TRUE(phrasesOf(page).contains(QStringLiteral("green hats")));

    // Hidden: nothing is analysed until the page is shown again.
    f.settings.LiveResults = 1;
    page.hide();
    f.write("page.html", "<html lang=\"en\"><p>Yellow boots.</p>");
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.count() == 2; }, 5000));
    EXPECT_TRUE(phrasesOf(page).contains(QStringLiteral("green hats")));
    page.show();
    EXPECT_EQ(phrasesOf(page), QStringList{QStringLiteral("yellow boots")});
}

// A problem with the user's stop-word list is told once, by whichever page meets it first;
// the details keep naming it. A saved list with a problem again is told again.
TEST(PhrasePage, StopWordProblemIsToldOnce)
{
    PhrasePageFixture f;
    f.write("config/Brellix/stopwords/en.txt", "red\nf\xFCr\n");
    f.settings.HideStopWords = 1;
    const MessagePresenter previous = setMessagePresenter(&recordBox);
    g_told.clear();
    CPhrasePage phrases(f.settings, f.app);
    phrases.setFilePath(f.path("page.html"));
    CStatisticPage statistics(f.settings, f.app);
    statistics.setFilePath(f.path("page.html"));
    for (int run = 0; run < 3; ++run) {
        phrases.RunAnalysisNow();
        statistics.RunAnalysisNow();
    }
    EXPECT_EQ(g_told.size(), 1) << g_told.join(u'|').toStdString();
    const QByteArray problem = "line 2 of the stop-word list " +
                               QFile::encodeName(f.path("config/Brellix/stopwords/en.txt"));
    EXPECT_TRUE(g_told.value(0).toUtf8().startsWith(problem)) << g_told.value(0).toStdString();
    EXPECT_TRUE(QByteArray::fromStdString(phrases.results().details()).contains(problem));
    EXPECT_TRUE(QByteArray::fromStdString(statistics.results().details()).contains(problem));
    // The words that are UTF-8 are used all the same.
    EXPECT_FALSE(phrasesOf(phrases).contains(QStringLiteral("red shoes")));

    f.write("config/Brellix/stopwords/en.txt", "red\nf\xFCr\nmehr\n");
    phrases.RunAnalysisNow();
    phrases.RunAnalysisNow();
    EXPECT_EQ(g_told.size(), 2);
    setMessagePresenter(previous);
}
