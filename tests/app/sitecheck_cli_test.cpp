// Whole sites from the command line: folders among the --compare arguments and --check
// rules, run as a build pipeline runs the program.
#include "clifixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A page whose title (in another case) and meta description both contain the keyword apple, so the
// title and description checks pass on it.
const QByteArray kGood = "<html><head><title>Apple pie</title>"
                         "<meta name=\"description\" content=\"apple pie recipes\"></head>"
                         "<body><h1>Apple pie</h1><p>A pie of apples, a crust, sugar and butter; "
                         "bake the apple pie for an hour until golden brown.</p></body></html>";
// Its title lacks the keyword and it has no description, so it fails both checks with "not found";
// its body still holds apple once.
const QByteArray kNoTitle =
    "<html><head><title>Pies</title></head>"
    "<body><p>Our pies: cherry, plum, pear, and one apple.</p></body></html>";

// Turns C string literals, read as UTF-8, into an argument list.
QStringList args(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *a : list)
        out.append(QString::fromUtf8(a));
    return out;
}

// Two pages the walk reports, a .txt file holding the keyword and a page under a hidden folder,
// both of which the first test expects left out.
struct Site : CliFixture
{
    Site()
    {
        write("site/index.html", kGood);
        write("site/pies/pie.html", kNoTitle);
        write("site/pies/notes.txt", "apple");
        write("site/.drafts/draft.html", kNoTitle);
    }
};

} // namespace

// A page or folder named several times, under a different spelling such as ./site, still yields
// one row, in the position where it was first reached.
TEST(SiteCli, FoldersExpandInTheOrderGivenEachPageOnce)
{
    Site f;
    f.write("other/extra.htm", kGood);
    f.settings("DisableSorting=1\n"); // rows in list order
    // The folder, a page inside it named again, another folder, the first folder again.
    const RunResult r =
        f.run(args({"--compare", "--keywords", "apple", "site/", "site/pies/pie.html", "other",
                    "./site", "site/index.html", "-R", "r.csv", "-Q"}));
    // A clean run ends with status 0 and writes nothing to standard error.
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_EQ(r.err, "");
    QList<QByteArray> names;
    // Each CSV line naming a page contributes its first field, the file name; this holds because
    // none of these names contains a comma.
    for (const QByteArray &line : f.read("r.csv").split('\n'))
        if (line.contains(".htm"))
            names.append(line.left(line.indexOf(',')));
    // Every page once, named below the folder as it was written, hidden ones left out.
    EXPECT_EQ(names,
              (QList<QByteArray>{"site/index.html", "site/pies/pie.html", "other/extra.htm"}))
        << f.read("r.csv").constData();
}

// Failed checks end the run with status 3 and one standard error line per failure, in the form
// file, rule, reason; density, first-words and unique-title pass here, so only pie.html's two
// failures appear.
TEST(SiteCli, ChecksFailWithStatusThreeAndOneLineEach)
{
    Site f;
    const QStringList checks =
        args({"--check", "title", "--check", "description", "--check", "density=0.5-30", "--check",
              "first-words=100", "--check", "unique-title"});
    RunResult r = f.run(args({"--compare", "--keywords", "apple"}) + checks +
                        args({"site", "-R", "r.json", "-Q"}));
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "site/pies/pie.html: title: not found\n"
                     "site/pies/pie.html: description: not found\n");
    const QJsonObject report = QJsonDocument::fromJson(f.read("r.json")).object();
    // Pages are counted, not failures: pie.html fails two checks and counts once.
    EXPECT_EQ(report[u"failedPages"].toInt(), 1);
    // One entry for each --check given.
    EXPECT_EQ(report[u"checks"].toArray().size(), 5);
    for (const QJsonValue &row : report[u"rows"].toArray()) {
        const QJsonObject o = row.toObject();
        const QJsonArray rowChecks = o[u"checks"].toArray();
        // Every row carries all five results in the order the checks were given, so index 0 is
        // title and index 3 is first-words.
        ASSERT_EQ(rowChecks.size(), 5);
        const QJsonObject title = rowChecks[0].toObject();
        EXPECT_EQ(title[u"rule"].toString(), QStringLiteral("title"));
        const bool mended = o[u"file"].toString() == QStringLiteral("site/index.html");
        EXPECT_EQ(title[u"passed"].toBool(), mended);
        // Going by the two pages, the title's value is 1 when the title holds the keyword and 0
        // when it does not.
        EXPECT_EQ(title[u"value"].toInt(), mended ? 1 : 0);
        EXPECT_TRUE(rowChecks[3].toObject()[u"value"].isDouble()); // the first match's word
    }

    // The text report names the checks and the failures above the table.
    r = f.run(args(
        {"--compare", "--keywords", "apple", "--check", "title", "site", "-R", "r.txt", "-Q"}));
    // The header lines end in CRLF, the page count covers only the two pages the walk reports, and
    // a blank line separates the failures from the table.
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(f.read("r.txt").contains("Dadarav = apple\r\nChecks = title\r\nFailed checks: 1 "
                                         "of 2 pages\r\nsite/pies/pie.html: title: not "
                                         "found\r\n\r\n"))
        << f.read("r.txt").constData();

    // Mended, the pipeline passes.
    f.write("site/pies/pie.html", kGood);
    // With no -R no report is written; status 0 alone tells the pipeline the site passes.
    r = f.run(args({"--compare", "--keywords", "apple", "--check", "title", "--check",
                    "description", "site", "-Q"}));
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_EQ(r.err, "");
    // Two titles now hold the keyword.
    r = f.run(args({"--compare", "--keywords", "apple", "--check", "unique-title", "site", "-Q"}));
    // A clash between two titles gives one line for each page, each naming the other.
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "site/index.html: unique-title: also in site/pies/pie.html\n"
                     "site/pies/pie.html: unique-title: also in site/index.html\n");
}

// Malformed check arguments end with status 2 before any page is read; a run that cannot start on
// its input ends with status 1, as it does without checks.
TEST(SiteCli, WrongChecksAndMissingKeywords)
{
    Site f;
    struct Case
    {
        QStringList arguments;
        int status;
        const char *err;
    };
    const Case cases[] = {
        {args({"--compare", "--keywords", "apple", "--check", "density=3-1", "site", "-Q"}), 2,
         "zumvo: wrong density range density=3-1"},
        {args({"--compare", "--keywords", "apple", "--check", "first-words=-5", "site", "-Q"}), 2,
         "zumvo: wrong word count first-words=-5"},
        {args({"--compare", "--keywords", "apple", "--check", "titel", "site", "-Q"}), 2,
         "zumvo: unknown check titel"},
        {args({"--compare", "--keywords", "apple", "site", "-Q", "--check"}), 2, "zumvo: --check"},
        {args({"--check", "title", "site/index.html", "-Q"}), 2, "zumvo: --check needs --compare"},
        // No keywords: the run fails as without checks, and no page is judged.
        {args({"--compare", "--keywords", "", "--check", "title", "site", "-Q"}), 1,
         "zumvo: --keywords: no keywords to search for\n"},
        {args({"--compare", "--keywords", "apple", "--check", "title", "missing", "-Q"}), 1,
         "zumvo: missing: "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const RunResult r = f.run(c.arguments);
        EXPECT_EQ(r.status, c.status) << r.err.constData();
        // Only the start of the message is fixed, so the reason after "zumvo: missing: " may be
        // anything.
        EXPECT_TRUE(r.err.startsWith(c.err)) << r.err.constData();
        // No case gets as far as judging a page.
        EXPECT_FALSE(r.err.contains(": title: ")) << "no page judged";
    }
}

// Root reads folders whatever their mode, so as root the whole tree is given to uid and gid 65534
// and the program is run as that user.
TEST(SiteCli, OddNamesUnreadableFoldersAndFifosAsNobody)
{
    Site f;
    f.write("site/locked/secret.html", kGood);
    f.write("site/deep/locked2/x.html", kGood);
    const QByteArray root = QFile::encodeName(f.dir.path());
    // A FIFO named like a page: it appears neither on standard error nor among the rows.
    ASSERT_EQ(::mkfifo((root + "/site/pipe.html").constData(), 0600), 0);
    // A link back up to site: the row list below holds each page once, so following it repeats no
    // page.
    ASSERT_EQ(::symlink("..", (root + "/site/pies/up").constData()), 0);
    QDir().mkpath(f.path("config"));
    if (::geteuid() == 0) {
        // The empty name is the temporary folder itself.
        for (const char *name :
             {"", "/config", "/site", "/site/index.html", "/site/pies", "/site/pies/pie.html",
              "/site/pies/notes.txt", "/site/locked", "/site/locked/secret.html", "/site/deep",
              "/site/deep/locked2", "/site/deep/locked2/x.html", "/site/pipe.html"})
            ASSERT_EQ(::lchown((root + name).constData(), 65534, 65534), 0) << name;
        // setpriv sets the real and effective user and group to 65534 and drops the supplementary
        // groups.
        f.runAsNobody = args({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
        // A run of --version shows whether that user can start the program at all before anything
        // is judged.
        if (f.run(args({"--version"})).status != 0)
            GTEST_SKIP() << "nobody cannot start the program here";
    }
    // Mode 0 on one folder directly under site and on one a level deeper, so both depths of the
    // walk meet an unreadable folder.
    ASSERT_EQ(::chmod((root + "/site/locked").constData(), 0), 0);
    ASSERT_EQ(::chmod((root + "/site/deep/locked2").constData(), 0), 0);
    // A user who can still read a mode-0 folder would get no error, so the expectations below
    // cannot hold.
    if (::geteuid() != 0 && ::access((root + "/site/locked").constData(), R_OK) == 0)
        GTEST_SKIP() << "this user reads folders without read permission";

    // A name with a line break and one that is not UTF-8, written by the shell.
    const RunResult made = f.start(QStringLiteral("/bin/sh"),
                                   {QStringLiteral("-c"),
                                    QStringLiteral("cd \"$0\" && printf '<title>x</title>' > "
                                                   "\"$(printf 'site/new\\nline.html')\" && "
                                                   "printf '<title>x</title>' > \"$(printf "
                                                   "'site/lat\\351.html')\""),
                                    f.dir.path()});
    // Both odd names must exist before the run.
    ASSERT_EQ(made.status, 0) << made.err.constData();

    const RunResult r = f.run(args(
        {"--compare", "--keywords", "apple", "--check", "title", "site", "-R", "r.json", "-Q"}));
    ::chmod((root + "/site/locked").constData(), 0700);
    ::chmod((root + "/site/deep/locked2").constData(), 0700);
    // QTemporaryDir cannot remove a name that is not UTF-8.
    ::unlink((root + "/site/lat\351.html").constData());
    // A folder it cannot read fails the run (status 1 over 3), named once each.
    EXPECT_EQ(r.status, 1);
    // Each unreadable folder is reported once, and the pages that can be read are still judged.
    EXPECT_EQ(r.err.count("site/locked: folder not readable, skipped\n"), 1) << r.err.constData();
    EXPECT_EQ(r.err.count("site/deep/locked2: folder not readable, skipped\n"), 1);
    // The line break stays raw inside the file name on standard error.
    EXPECT_TRUE(r.err.contains("site/new\nline.html: title: not found\n")) << r.err.constData();
    // On standard error the byte that is not UTF-8 is written unchanged, while the JSON row
    // carries U+FFFD in its place.
    EXPECT_TRUE(r.err.contains("site/lat\351.html: title: not found\n")) << r.err.constData();
    EXPECT_FALSE(r.err.contains("pipe.html"));
    const QJsonArray rows = QJsonDocument::fromJson(f.read("r.json")).object()[u"rows"].toArray();
    QStringList files;
    for (const QJsonValue &row : rows)
        files.append(row.toObject()[u"file"].toString());
    // Sorted, because the order of the walk is not what this test checks.
    files.sort();
    EXPECT_EQ(
        files,
        (QStringList{QStringLiteral("site/index.html"), QStringLiteral("site/lat\uFFFD.html"),
                     QStringLiteral("site/new\nline.html"), QStringLiteral("site/pies/pie.html")}));
}
