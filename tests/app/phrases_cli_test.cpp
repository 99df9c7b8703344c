// The phrase report from the command line, run as a user would: every report format, the
// language choice, the user's stop-word lists and wrong command lines.
#include "clifixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The lang attribute carries a region, en-GB, yet every report below names the language en; "red
// shoes" sits in the title, the heading and the body, and "city of London" repeats in the body.
constexpr char kEnglish[] =
    "<html lang=\"en-GB\"><head><title>Red shoes</title></head><body>\n"
    "<h1>Red shoes</h1><p>The red shoes of the city. The red shoes in <b>London</b>.\n"
    "City of London, city of London!</p></body></html>\n";

// The German page gives its language as plain de; the language test reads only its language, not
// its rows.
constexpr char kGerman[] = "<html lang=\"de\"><body><p>Die roten Schuhe und die roten Schuhe. "
                           "Der Hut und der Hut.</p></body></html>\n";

// Each run picks its report format from the extension of the file after -R: a padded table for
// .txt, comma-separated values for .csv and an object for .json.
TEST(PhrasesCli, WritesEachReportFormat)
{
    CliFixture f;
    f.write("page.html", kEnglish);
    // Every run passes -Q, which the wrong-command-line test shows --phrases cannot go without.
    RunResult r = f.run({"--phrases", "page.html", "-R", "out.txt", "-Q"});
    ASSERT_EQ(r.status, 0) << r.err.constData();
    const QByteArray text = f.read("out.txt");
    // Text report lines end in CR LF, so each expected line carries "\r\n".
    EXPECT_TRUE(text.contains("page.html (language: en)\r\n")) << text.constData();
    EXPECT_TRUE(text.contains("Language: en (from the page's lang attribute)\r\n"));
    EXPECT_TRUE(text.contains("Phrase   |Count |Percent|Title|Dadarav|Description|Body|\r\n"))
        << text.constData();
    // "red shoes" in the title and twice in the body (the heading's column is not shown),
    // of 17 words (those of three letters and more): 3 x 2 / 17.
    EXPECT_TRUE(text.contains("red shoes|3 / 14|35.29% |1    |0      |0          |2   |"))
        << text.constData();
    EXPECT_FALSE(text.contains("city of")); // "of" is a stop word at its edge

    // With three-word phrases "city of london" counts, because "of" sits inside it and not at an
    // edge; it occurs twice with three words each, so 2 x 3 / 17 gives the same 35.29% as "red
    // shoes".
    r = f.run({"--phrases", "--length", "3", "page.html", "-R", "out.csv", "-Q"});
    ASSERT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(f.read("out.csv").startsWith(
        "Phrase,Count,total cnt,Percent,Title,Dadarav,Description,Body,\r\n"
        "city of london,2,9,35.29%,0,0,0,2,\r\n"))
        << f.read("out.csv").constData();

    // Turning stop words off lets phrases with a stop word at an edge through, and --min-count 1
    // keeps phrases seen once, so "city of" must appear.
    r = f.run({"--phrases", "--stop-words", "off", "--min-count", "1", "page.html", "-R",
               "out.json", "-Q"});
    ASSERT_EQ(r.status, 0) << r.err.constData();
    const QJsonObject json = QJsonDocument::fromJson(f.read("out.json")).object();
    EXPECT_EQ(json["report"].toString(), "phrases");
    EXPECT_EQ(json["language"].toString(), "en");
    EXPECT_EQ(json["languageSource"].toString(), "page");
    // No --length was given, so the length reported is the default, 2.
    EXPECT_EQ(json["length"].toInt(), 2);
    EXPECT_FALSE(json["stopWordEdges"].toBool());
    EXPECT_EQ(json["document"].toObject()["words"].toInt(), 17);
    const QJsonArray rows = json["rows"].toArray();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0].toObject()["phrase"].toString(), "red shoes");
    EXPECT_EQ(rows[0].toObject()["count"].toInt(), 3);
    // The percent is given rounded to two places, so the parsed JSON number equals 35.29.
    EXPECT_DOUBLE_EQ(rows[0].toObject()["percent"].toDouble(), 35.29);
    // Rows after the first come in no checked order, so every row is scanned for "city of".
    bool cityOf = false;
    for (const QJsonValue &row : rows)
        cityOf |= row.toObject()["phrase"].toString() == "city of";
    EXPECT_TRUE(cityOf);
}

// Together these runs show the order of sources: the command line over the page's lang attribute,
// and for a page without one, the default setting over the locale and the locale over plain
// English.
TEST(PhrasesCli, ChoosesTheLanguage)
{
    CliFixture f;
    f.write("de.html", kGerman);
    f.write("plain.html", "<html><body>die roten Schuhe, die roten Schuhe</body></html>");
    // Each call appends the report file and -Q, then joins language and source with a space, so
    // one comparison checks both.
    const auto language = [&](const QStringList &args) {
        const RunResult r = f.run(args + QStringList{"-R", "out.json", "-Q"});
        EXPECT_EQ(r.status, 0) << r.err.constData();
        const QJsonObject json = QJsonDocument::fromJson(f.read("out.json")).object();
        return json["language"].toString() + ' ' + json["languageSource"].toString();
    };
    EXPECT_EQ(language({"--phrases", "de.html"}), "de page");
    // The tag is lowercased and its region dropped: "FR-ca" becomes fr.
    EXPECT_EQ(language({"--phrases", "--language", "FR-ca", "de.html"}), "fr commandLine");
    EXPECT_EQ(language({"--phrases", "plain.html"}), "en english"); // C.UTF-8 names none
    // The locale stays set for the remaining runs, so the next run still has sv in its locale and
    // the setting has to win over it.
    f.locale = {"LANG=sv_SE.UTF-8"};
    EXPECT_EQ(language({"--phrases", "plain.html"}), "sv locale");
    f.settings("DefaultLanguage=de\n");
    EXPECT_EQ(language({"--phrases", "plain.html"}), "de defaultSetting");
    // German stop words leave "roten schuhe" alone.
    const QJsonArray rows = QJsonDocument::fromJson(f.read("out.json")).object()["rows"].toArray();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()["phrase"].toString(), "roten schuhe");
}

TEST(PhrasesCli, UsesTheUsersStopWords)
{
    CliFixture f;
    f.write("page.html", kEnglish);
    // With --min-count 1 every phrase without a stop word at an edge gets a row; sorting and
    // joining with commas makes the result independent of row order.
    const auto phrases = [&] {
        const RunResult r =
            f.run({"--phrases", "--min-count", "1", "page.html", "-R", "out.json", "-Q"});
        EXPECT_EQ(r.status, 0) << r.err.constData();
        QStringList listed;
        for (const QJsonValue &row :
             QJsonDocument::fromJson(f.read("out.json")).object()["rows"].toArray())
            listed.append(row.toObject()["phrase"].toString());
        listed.sort();
        return listed.join(',');
    };
    EXPECT_EQ(phrases(), "red shoes");
    // Added to the shipped list, with a BOM, CRLF and stray bytes.
    f.write("config/Brellix/stopwords/en.txt", "\xEF\xBB\xBFRED\r\n\xFF\xFE\r\n");
    // "RED" in capitals still matches "red" and takes "red shoes" away; the BOM, the CR LF and the
    // stray bytes must neither stop the run nor change the result.
    EXPECT_EQ(phrases(), "");
    // Replacing it: only "the" is a stop word now.
    f.write("config/Brellix/stopwords/en.txt", "#replace\nthe\n");
    // With "the" as the only stop word, "of" and "in" may stand at edges, which gives the six
    // phrases, while every phrase touching "the" is still dropped.
    EXPECT_EQ(phrases(), "city of,in london,of london,red shoes,shoes in,shoes of");
    // Empty: the shipped list alone.
    f.write("config/Brellix/stopwords/en.txt", "");
    EXPECT_EQ(phrases(), "red shoes");
    // 100,000 lines and about a megabyte.
    QByteArray big;
    // The word that matters, "shoes", comes after all 100,000 filler lines, so the whole file must
    // be read for "red shoes" to disappear.
    for (int i = 0; i < 100000; ++i)
        big += "word" + QByteArray::number(i) + "\n";
    big += "shoes\n";
    f.write("config/Brellix/stopwords/en.txt", big);
    EXPECT_EQ(phrases(), "");
    // A folder where the list would be is no list.
    QFile::remove(f.path("config/Brellix/stopwords/en.txt"));
    // A folder in the list's place is passed over, and the shipped list alone applies, as it does
    // with an empty file.
    QDir().mkpath(f.path("config/Brellix/stopwords/en.txt"));
    EXPECT_EQ(phrases(), "red shoes");
}

TEST(PhrasesCli, RefusesAWrongCommandLine)
{
    CliFixture f;
    f.write("page.html", kEnglish);
    const struct
    {
        QStringList args;
        const char *message;
    } cases[] = {
        {{"--phrases", "--length", "1", "page.html"},
         "--length takes a phrase length from 2 to 5, not '1'"},
        {{"--phrases", "--length", "6", "page.html"}, "not '6'"},
        {{"--phrases", "--length", "2x", "page.html"}, "not '2x'"},
        {{"--phrases", "--min-count", "0", "page.html"},
         "--min-count takes a number from 1 to 1000000, not '0'"},
        {{"--phrases", "--min-count", "1000001", "page.html"}, "not '1000001'"},
        {{"--phrases", "--language", "x1", "page.html"}, "--language takes a language tag"},
        {{"--phrases", "--stop-words", "yes", "page.html"},
         "--stop-words takes on or off, not 'yes'"},
        {{"--phrases", "--min-count", "-1", "page.html"}, "not '-1'"},
        {{"--length", "3", "page.html"}, "--length needs --phrases"},
        {{"--phrases", "-R", "out.txt"}, "--phrases needs a FILE and -Q"},
        {{"--phrasse", "page.html"}, "unknown option --phrasse"},
    };
    // Every case gets "-R out.txt -Q" appended, so the case "--phrases -R out.txt" fails for
    // lacking a FILE rather than -Q; status 2 marks a refused command line.
    for (const auto &c : cases) {
        const RunResult r = f.run(c.args + QStringList{"-R", "out.txt", "-Q"});
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.constData();
    }
    // A file that is not there: exit 1, the report says so.
    const RunResult r = f.run({"--phrases", "gone.html", "-R", "out.txt", "-Q"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(f.read("out.txt").contains("gone.html - Not found!"))
        << f.read("out.txt").constData();
}

} // namespace

namespace {

// Without --phrases the program writes word statistics; the first run uses default settings, and
// the second turns on HideStopWords and GroupWordForms, which stay on for every later run in this
// test.
TEST(StatisticsCli, HidesStopWordsAndGroupsWordForms)
{
    CliFixture f;
    f.write("page.html", "<html lang=\"en\"><title>Filters</title><p>The filter and the filters. "
                         "Filtering filtered water with a filter.</p>");
    RunResult r = f.run({"page.html", "-R", "plain.txt", "-Q"});
    ASSERT_EQ(r.status, 0) << r.err.constData();
    // By default stop words keep their rows, so "the" starts a padded row, and the text report has
    // no Language line.
    EXPECT_TRUE(f.read("plain.txt").contains("\r\nthe   ")) << f.read("plain.txt").constData();
    EXPECT_FALSE(f.read("plain.txt").contains("Language:"));

    f.settings("HideStopWords=1\nGroupWordForms=1\n");
    r = f.run({"page.html", "-R", "out.json", "-Q"});
    ASSERT_EQ(r.status, 0) << r.err.constData();
    const QJsonObject json = QJsonDocument::fromJson(f.read("out.json")).object();
    const QJsonArray rows = json["rows"].toArray();
    // Only the filter group and "water" remain; the text report further down counts the three
    // hidden stop-word rows.
    ASSERT_EQ(rows.size(), 2);
    const QJsonObject filter = rows[0].toObject();
    EXPECT_EQ(filter["word"].toString(), "filter");
    // The count of 6 is the title's "Filters" plus the body's filter, filters, Filtering, filtered
    // and filter, grouped under one stem with four distinct forms.
    EXPECT_EQ(filter["count"].toInt(), 6);
    EXPECT_EQ(filter["forms"].toArray().size(), 4);
    EXPECT_EQ(filter["forms"].toArray()[1].toString(), "filters");
    EXPECT_EQ(rows[1].toObject()["word"].toString(), "water");

    r = f.run({"page.html", "-R", "out.txt", "-Q"});
    const QByteArray text = f.read("out.txt");
    EXPECT_TRUE(text.contains("Stop words hidden: 3 rows")) << text.constData();
    EXPECT_TRUE(text.contains("Word forms: grouped by Snowball's stemmer for en"));

    // Phrases group alike: "red shoes" and "red shoe" are one row.
    f.write("shoes.html", "<html lang=\"en\"><p>Red shoes. Red shoe. Red shoes.</p>");
    r = f.run({"--phrases", "shoes.html", "-R", "out.json", "-Q"});
    ASSERT_EQ(r.status, 0) << r.err.constData();
    const QJsonObject phrases = QJsonDocument::fromJson(f.read("out.json")).object();
    EXPECT_TRUE(phrases["groupedWordForms"].toBool());
    const QJsonArray phraseRows = phrases["rows"].toArray();
    ASSERT_EQ(phraseRows.size(), 1);
    EXPECT_EQ(phraseRows[0].toObject()["phrase"].toString(), "red shoes");
    EXPECT_EQ(phraseRows[0].toObject()["count"].toInt(), 3);
    EXPECT_EQ(phraseRows[0].toObject()["forms"].toArray().size(), 2);

    // A language Snowball has no stemmer for is not grouped, and the details say so.
    f.write("page.html", "<html lang=\"xx\"><p>filter filters</p>");
    r = f.run({"page.html", "-R", "out.txt", "-Q"});
    EXPECT_TRUE(
        f.read("out.txt").contains("Word forms: not grouped, Snowball has no stemmer for xx"))
        << f.read("out.txt").constData();
    EXPECT_TRUE(f.read("out.txt").contains("\r\nfilters|"));
}

} // namespace
