// The Compare page's folders (Add folder, a dropped folder) and its Checks dialog.
#include "../common/filedrops.h"
#include "../common/modaldialogs.h"
#include "dialogs/appcontext.h"
#include "dialogs/dialogtemplate.h"
#include "dialogs/optionspage.h"
#include "engine/memorysettingsstore.h"
#include "pages/checksdialog.h"
#include "pages/compareids.h"
#include "pages/comparepage.h"
#include "results/filenames.h"
#include "results/pagefolder.h"
#include "results/sitechecks.h"
#include "texts/texts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace zumvo;

namespace {

// Drives a Compare page whose folder scans and dialogs run against a temporary project folder. A
// timer accepts each message box as it opens and keeps its text, so scans and comparisons that
// raise boxes never block the test.
struct FolderFixture
{
    QTemporaryDir dir;
    AnalysisSettings settings;
    MemorySettingsStore store;
    AppContext app;
    std::unique_ptr<CCompare> page;
    // Texts of the boxes the timer has accepted, in the order they opened; tests clear it before
    // counting.
    QStringList messages; // texts of the boxes answered
    QTimer answer;

    FolderFixture()
    {
        app.store = &store;
        settings.Dadarav = "shoes";
        // Sorting is off, so rows keep the order they were added in instead of being sorted after
        // the comparison.
        settings.DisableSorting = 1;
        // The absolute project path ends in a slash, so pages inside it are listed relative to it,
        // for example site/A.htm.
        settings.ProjectPath = QDir(dir.path()).absolutePath().toStdString() + '/';
        // Relative names such as site/A.htm resolve against the temporary folder once it is the
        // current directory.
        QDir::setCurrent(dir.path());
        answer.setInterval(10);
        // Every 10 ms, if the active modal widget is a visible QMessageBox, its text is recorded
        // and the box is accepted. The timer runs for the fixture's whole life.
        QObject::connect(&answer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible()) {
                messages << box->text();
                box->accept();
            }
        });
        answer.start();
    }
    // Parent folders are created first, so nested names like site/sub/c.xhtml can be written. The
    // default body holds the keyword once.
    QString write(const QString &name, const QByteArray &html = "<html><body>shoes</body></html>")
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html);
        return path;
    }
    CCompare &make()
    {
        page = std::make_unique<CCompare>(settings, app);
        return *page;
    }
    // Until the scan and the comparison after it are done.
    void waitDone()
    {
        // Both flags are polled together, because a finished scan starts a comparison of the pages
        // it found.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return !page->isScanningFolder() && !page->isComparing(); }, 20000));
    }
    QPushButton *button(const char *name) const
    {
        return page->findChild<QPushButton *>(QLatin1String(name));
    }
};

TEST(CompareFolders, AddFolderAddsItsPagesInPathOrderAndRefusesRepeatsOnce)
{
    FolderFixture f;
    // A hidden folder, a dot file and a .txt file are written beside the real pages; none of the
    // three may be listed.
    f.write(QStringLiteral("site/b.html"));
    f.write(QStringLiteral("site/A.htm"));
    f.write(QStringLiteral("site/sub/c.xhtml"));
    f.write(QStringLiteral("site/.hidden/d.html"));
    f.write(QStringLiteral("site/.e.html"));
    f.write(QStringLiteral("site/notes.txt"));
    const QString listed = f.write(QStringLiteral("listed.html"));
    f.store.setText(kOptionsSection, kPagePatternsKey, "*.htm;*.html;*.xhtml");
    CCompare &page = f.make();
    // One page is listed before the scan, so the test can see that the folder's pages land above
    // it.
    page.AddFiles({listed});
    f.waitDone();

    page.AddFolders({f.dir.filePath(QStringLiteral("site"))});
    // While the scan runs, the progress bar takes the Add folder button's place.
    EXPECT_TRUE(page.isScanningFolder());
    EXPECT_TRUE(f.page->findChild<QProgressBar *>()->isVisibleTo(&page));
    EXPECT_FALSE(f.button("addFolderButton")->isVisibleTo(&page)) << "the progress in its place";
    f.waitDone();
    EXPECT_EQ(page.fileNames(),
              (QStringList{QStringLiteral("site/A.htm"), QStringLiteral("site/b.html"),
                           QStringLiteral("site/sub/c.xhtml"), QStringLiteral("listed.html")}))
        << "at the top, sorted by path, named after the project folder, hidden ones skipped";
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join(u'|').toStdString();
    EXPECT_TRUE(f.button("addFolderButton")->isVisibleTo(&page));

    // The same folder again: every page is a repeat, told in one box.
    f.write(QStringLiteral("site/new.html"));
    page.AddFolders({f.dir.filePath(QStringLiteral("site"))});
    f.waitDone();
    EXPECT_EQ(page.fileNames().size(), 5);
    EXPECT_EQ(page.fileNames().front(), QStringLiteral("site/new.html"));
    ASSERT_EQ(f.messages.size(), 1);
    EXPECT_EQ(f.messages[0], loadString(22023).arg(3));
}

// The patterns typed on the Options page are those Add folder lists pages by.
TEST(CompareFolders, AddFolderTakesThePagePatternsOfTheOptions)
{
    FolderFixture f;
    f.write(QStringLiteral("site/a.php"));
    f.write(QStringLiteral("site/b.HTML"));
    f.write(QStringLiteral("site/c.htm"));
    {
        // The options page is scoped, so it writes its patterns through OnKillActive and is
        // destroyed before the Compare page is built.
        COptionsPage options(f.settings, f.app);
        options.show();
        qobject_cast<QLineEdit *>(findControl(&options, OptionsIds::kPagePatterns))
            ->setText(QStringLiteral("*.php;*.html"));
        ASSERT_TRUE(options.OnKillActive());
    }
    CCompare &page = f.make();
    page.AddFolders({f.dir.filePath(QStringLiteral("site"))});
    f.waitDone();
    // a.php and b.HTML are listed while c.htm is not, so the typed patterns replace the default
    // ones and *.html matches the upper-case extension.
    EXPECT_EQ(page.fileNames(),
              (QStringList{QStringLiteral("site/a.php"), QStringLiteral("site/b.HTML")}));
}

TEST(CompareFolders, AFolderWithoutPagesOrUnreadableSaysSoInOneBox)
{
    FolderFixture f;
    f.write(QStringLiteral("empty/notes.txt"));
    f.write(QStringLiteral("site/a.html"));
    // More locked folders than the box names. A user who reads any folder (root) reads them
    // too; the command-line test user (nobody) sees them named.
    const auto lockedName = [](int i) {
        return QStringLiteral("site/locked%1").arg(i, 2, 10, QLatin1Char('0'));
    };
    std::vector<std::string> locked;
    // Twelve folders each hold one page and get mode 0. Their full paths are kept in encoded form
    // for chmod.
    for (int i = 0; i < 12; ++i) {
        f.write(lockedName(i) + QStringLiteral("/secret.html"));
        locked.push_back(QFile::encodeName(f.dir.filePath(lockedName(i))).toStdString());
        ASSERT_EQ(::chmod(locked.back().c_str(), 0), 0);
    }
    // If the process can still read a locked folder, all twelve pages are found, giving 13 in all;
    // otherwise only site/a.html is found.
    const bool readsAll = ::access(locked[0].c_str(), R_OK) == 0;
    CCompare &page = f.make();
    const QString empty = f.dir.filePath(QStringLiteral("empty"));
    const QString missing = f.dir.filePath(QStringLiteral("missing"));
    // An empty folder, a readable one and a missing one are passed in a single call, so all their
    // complaints meet in one box.
    page.AddFolders({empty, f.dir.filePath(QStringLiteral("site")), missing});
    f.waitDone();
    for (const std::string &folder : locked)
        ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(page.fileNames().size(), readsAll ? 13 : 1);
    EXPECT_EQ(page.fileNames().front(), QStringLiteral("site/a.html"));
    ASSERT_EQ(f.messages.size(), 1);
    // The box joins its parts with blank lines: the empty folder with the default patterns, then
    // the missing folder with the system text for ENOENT.
    QStringList parts{loadString(22025).arg(empty, QString::fromLatin1(kDefaultPagePatterns)),
                      loadString(22024).arg(missing, QString::fromLocal8Bit(strerror(ENOENT)))};
    if (!readsAll) {
        QStringList named;
        // When the locked folders are unreadable, the first ten are named and one further line
        // gives the count of the rest, here 2.
        for (int i = 0; i < 10; ++i)
            named.append(f.dir.filePath(lockedName(i)));
        named.append(loadString(22027).arg(2));
        parts.append(loadString(22026).arg(named.join(u'\n')));
    }
    EXPECT_EQ(f.messages[0].toStdString(), parts.join(QStringLiteral("\n\n")).toStdString());
}

TEST(CompareFolders, CancelAddsNothingOfTheScan)
{
    FolderFixture f;
    f.write(QStringLiteral("one/a.html"));
    f.write(QStringLiteral("two/b.html"));
    CCompare &page = f.make();
    page.AddFolders({f.dir.filePath(QStringLiteral("one"))});
    ASSERT_TRUE(page.isScanningFolder());
    // A drop is refused while the page is scanning.
    EXPECT_FALSE(zumvo::testing::dropUrls(&page, {QUrl::fromLocalFile(f.dir.filePath("two"))}))
        << "no drop while the page is busy";
    // Cancelling ends the scan at once: the progress bar hides and the Add folder button returns.
    f.button("cancelButton")->click();
    EXPECT_FALSE(page.isScanningFolder());
    EXPECT_FALSE(f.page->findChild<QProgressBar *>()->isVisibleTo(&page));
    EXPECT_TRUE(f.button("addFolderButton")->isVisibleTo(&page));
    // A scan after it completes; the cancelled one's pages never arrive.
    page.AddFolders({f.dir.filePath(QStringLiteral("two"))});
    f.waitDone();
    // Only the second folder's page is listed, so nothing from the cancelled scan arrived
    // afterwards.
    EXPECT_EQ(page.fileNames(), QStringList{QStringLiteral("two/b.html")});
    EXPECT_TRUE(f.messages.isEmpty());
}

TEST(CompareFolders, ADroppedFolderIsAddedAsAddFolderAddsIt)
{
    FolderFixture f;
    f.write(QStringLiteral("site/b.html"));
    f.write(QStringLiteral("site/a.html"));
    const QString page1 = f.write(QStringLiteral("page.html"));
    CCompare &page = f.make();
    // One drag carries a file and a folder. The drop is taken as a copy, and the file comes first,
    // followed by the folder's pages in path order.
    const zumvo::testing::DragOutcome out = zumvo::testing::dragUrls(
        &page, {QUrl::fromLocalFile(page1), QUrl::fromLocalFile(f.dir.filePath("site"))});
    EXPECT_EQ(out.dropped, Qt::CopyAction);
    f.waitDone();
    EXPECT_EQ(page.fileNames(),
              (QStringList{QStringLiteral("page.html"), QStringLiteral("site/a.html"),
                           QStringLiteral("site/b.html")}))
        << "the dropped files, then the folder's pages, compared together";
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join(u'|').toStdString();

    // A folder alone is a drop taken too.
    f.write(QStringLiteral("more/c.html"));
    // A drag holding only a folder is accepted too, and the folder's page lands at the top.
    EXPECT_EQ(
        zumvo::testing::dragUrls(&page, {QUrl::fromLocalFile(f.dir.filePath("more"))}).dropped,
        Qt::CopyAction);
    f.waitDone();
    EXPECT_EQ(page.fileNames().front(), QStringLiteral("more/c.html"));
}

// Runs act on the Checks dialog once it shows, from the page's menu command.
void withChecksDialog(CCompare &page, const std::function<void(ChecksDialog &)> &act)
{
    // The handler is registered before the menu action fires, because the dialog is modal and the
    // trigger returns only after act closes it. acted shows that the dialog opened at all.
    bool acted = false;
    zumvo::testing::whenModalShown([&](QWidget *w) {
        auto *dialog = qobject_cast<ChecksDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        acted = true;
    });
    // The action is found by its commandId property rather than by its position in the menu.
    for (QAction *a : page.popupMenu()->actions())
        if (a->property("commandId").toInt() == CompareIds::kChecksCommand)
            a->trigger();
    EXPECT_TRUE(acted);
}

TEST(CompareFolders, ChecksDialogKeepsTheRulesAndRefusesBadValues)
{
    FolderFixture f;
    // The dialog starts from the stored rules: title on, density on with 1-2, first words off.
    f.store.setText(kOptionsSection, kSiteChecksKey, "title;density=1-2");
    CCompare &page = f.make();
    ASSERT_EQ(page.checks().size(), 2u);
    withChecksDialog(page, [&](ChecksDialog &d) {
        EXPECT_TRUE(d.ruleBox(SiteRule::Title)->isChecked());
        EXPECT_TRUE(d.ruleBox(SiteRule::Density)->isChecked());
        EXPECT_FALSE(d.ruleBox(SiteRule::FirstWords)->isChecked());
        EXPECT_EQ(d.densityEdit()->text(), QStringLiteral("1-2"));
        // The words field shows 100 while its rule is unticked, and becomes editable once the rule
        // is ticked.
        EXPECT_EQ(d.wordsEdit()->text(), QStringLiteral("100")) << "the default shows";
        EXPECT_FALSE(d.wordsEdit()->isEnabled());

        d.ruleBox(SiteRule::Title)->setChecked(false);
        d.ruleBox(SiteRule::UniqueTitle)->setChecked(true);
        d.ruleBox(SiteRule::FirstWords)->setChecked(true);
        EXPECT_TRUE(d.wordsEdit()->isEnabled());
        const struct
        {
            QLineEdit *edit;
            QString bad;
            QString good;
            QString message;
        } cases[] = {
            {d.wordsEdit(), QStringLiteral("-5"), QStringLiteral("50"),
             loadString(22003).arg(QStringLiteral("first-words=-5"))},
            {d.wordsEdit(), QStringLiteral("x"), QStringLiteral("50"),
             loadString(22003).arg(QStringLiteral("first-words=x"))},
            {d.densityEdit(), QStringLiteral("3-1"), QStringLiteral("0.5-3"),
             loadString(22002).arg(QStringLiteral("density=3-1"))},
        };
        // For each bad value, OK leaves the dialog open and raises exactly one box naming the rule
        // as typed. The good value is then put back so the next case fails only on its own field.
        for (const auto &c : cases) {
            c.edit->setText(c.bad);
            f.messages.clear();
            d.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
            EXPECT_TRUE(d.isVisible()) << c.bad.toStdString();
            ASSERT_EQ(f.messages.size(), 1);
            EXPECT_EQ(f.messages[0], c.message);
            c.edit->setText(c.good);
        }
        // The stored order (first words, density, unique title) is not the order the boxes were
        // ticked in, and the unticked title rule is dropped.
        d.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    EXPECT_EQ(f.store.getText(kOptionsSection, kSiteChecksKey),
              std::optional<std::string>("first-words=50;density=0.5-3;unique-title"));
    // The page's own checks match what loadSiteChecks reads from the store.
    EXPECT_EQ(page.checks(), loadSiteChecks(f.store));

    // Cancel keeps what was stored.
    withChecksDialog(page, [](ChecksDialog &d) {
        d.ruleBox(SiteRule::Alt)->setChecked(true);
        d.findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    });
    EXPECT_EQ(f.store.getText(kOptionsSection, kSiteChecksKey),
              std::optional<std::string>("first-words=50;density=0.5-3;unique-title"));
}

TEST(CompareFolders, ReportsIncludeTheChecksOnlyWhenSet)
{
    FolderFixture f;
    const QString a =
        f.write(QStringLiteral("a.html"),
                "<html><head><title>Red shoes</title></head><body>shoes</body></html>");
    const QString b = f.write(QStringLiteral("b.html"), "<html><body>shoes</body></html>");
    CCompare &page = f.make();
    page.AddFiles({a, b});
    f.waitDone();
    // With no checks stored, the text report has no Checks line.
    EXPECT_FALSE(page.BuildTextReport().contains("Checks = "));

    f.store.setText(kOptionsSection, kSiteChecksKey, "title");
    // Pressing OK in the dialog makes the page take up the title check just stored.
    withChecksDialog(page, [](ChecksDialog &d) {
        d.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    const QByteArray text = page.BuildTextReport();
    // b.html has no title and is reported as failing, while a.html's title holds the keyword and
    // no failure line names it.
    EXPECT_TRUE(text.contains("Checks = title\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("b.html: title: not found")) << text.toStdString();
    EXPECT_FALSE(text.contains("a.html: title")) << text.toStdString();
    EXPECT_TRUE(page.BuildCsvReport().contains("Checks = title"));

    const QString json = f.dir.filePath(QStringLiteral("report.json"));
    ASSERT_TRUE(page.WriteReportFile(json));
    QFile written(json);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray data = written.readAll();
    EXPECT_TRUE(data.contains("\"checks\"")) << data.toStdString();
    // Either JSON spacing is accepted, since only the presence of the rule is checked.
    EXPECT_TRUE(data.contains("\"rule\": \"title\"") || data.contains("\"rule\":\"title\""))
        << data.toStdString();
}

} // namespace
