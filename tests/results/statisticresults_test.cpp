/*
 * Builds a StatisticResults from one analysed page and checks what a report and the list read from
 * it. That covers the columns and header ids, per-word counts and keyword marks, the total rows,
 * the analyser's details, and byte-exact cells for a word that is not well-formed UTF-8. It also
 * covers how settings change columns, totals and marks, how sorting follows the list's text order
 * while keeping totals last, and the typed numbers behind the cells. Each fixture analyses the
 * page, sets the columns from the settings, then builds the rows; changed settings need setColumns
 * and then build again.
 */
#include "engine/wordrezidaro.h"
#include "results/bytestext.h"
#include "results/reportsort.h"
#include "results/statisticresults.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace zumvo;

namespace {

// The body ends with a word that is not well-formed UTF-8, for the byte-preserving checks.
constexpr char kPage[] =
    "<html><head><title>Shop for shoes</title>\n"
    "<meta name=\"keywords\" content=\"shoes, shop, shoes online\">\n"
    "<meta name=\"description\" content=\"The shoe shop\"></head>\n"
    "<body><h1>Shoes</h1><p>Buy shoes in our shop. Shoes, boots and sandals.\xE9t\xC3\xA9</p>\n"
    "</body></html>\n";

// Holds the analyser beside the results so tests can compare against its counts and details.
struct Analysed
{
    AnalysisSettings settings;
    CWordRezidaro rezidaro;
    StatisticResults results;

    // Both totals are switched on, so build appends a words row and a characters row after the
    // word rows. The analysis is case-insensitive unless caseSensitive is passed.
    explicit Analysed(const char *html = kPage, bool caseSensitive = false)
    {
        settings.ShowTotalWordCount = 1;
        settings.ShowTotalCharacterCount = 1;
        settings.CaseInsensitive = caseSensitive ? 0 : 1;
        EXPECT_TRUE(rezidaro.AnalyzeBytes(html, AnalysisMode::Statistics, settings).ok());
        results.setColumns(settings);
        // true says the analysis succeeded. The two labels become the first cells of the total
        // rows.
        results.build(rezidaro, settings, true, QStringLiteral("Words"), QStringLiteral("Chars"));
    }
    // Searches the word rows only, comparing raw bytes; -1 when the word has no row.
    int rowOf(std::string_view word) const
    {
        for (int r = 0; r < results.wordRowCount(); ++r)
            if (results.row(r).word == word)
                return r;
        return -1;
    }
    // Covers every row, total rows included.
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < results.rowCount(); ++r)
            texts.append(results.cell(r, c));
        return texts;
    }
};

} // namespace

TEST(StatisticResults, ColumnsRowsFlagsTotalsAndDetails)
{
    Analysed a;
    const StatisticResults &r = a.results;
    std::vector<int> columnSlots;
    std::vector<int> headers;
    for (const ColumnInfo &c : r.columns()) {
        columnSlots.push_back(c.slot);
        headers.push_back(c.headerId);
    }
    EXPECT_EQ(columnSlots,
              (std::vector<int>{Word, Count, Percent, Title, MetaDadarav, Description, Body}));
    EXPECT_EQ(headers, (std::vector<int>{157, 141, 142, 143, 146, 147, 148}));

    // The document's word count is the denominator shown in each Count cell.
    const QString d = QString::number(a.rezidaro.DocumentWordCount);
    const int shoes = a.rowOf("shoes");
    ASSERT_GE(shoes, 0);
    const ResultRow &row = r.row(shoes);
    EXPECT_EQ((*row.stats)[Count].count, 5);
    EXPECT_EQ((*row.stats)[MetaDadarav].count, 2);
    EXPECT_EQ(r.rowTexts(shoes),
              (QStringList{QStringLiteral("shoes"), QStringLiteral("5 / ") + d,
                           formatPercentCell(5, a.rezidaro.DocumentWordCount), QStringLiteral("1"),
                           QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("2")}));
    EXPECT_TRUE(row.keyword);
    // "shoes" occurs twice in the keyword tag ("shoes" and "shoes online"), so it is red; "shop"
    // occurs once and is not.
    EXPECT_TRUE(row.red) << "twice in the keyword tag";
    EXPECT_TRUE(r.row(a.rowOf("shop")).keyword);
    EXPECT_FALSE(r.row(a.rowOf("shop")).red);
    EXPECT_FALSE(r.row(a.rowOf("buy")).keyword);
    // The keyword tag holds three distinct words: shoes, shop and online.
    EXPECT_EQ(r.keywordRowCount(), 3);

    // A word that is not well-formed UTF-8 keeps its bytes beside its display text.
    const int odd = a.rowOf("\xE9t\xC3\xA9");
    ASSERT_GE(odd, 0);
    // The display text keeps the stray byte apart from the well-formed character after it.
    EXPECT_EQ(r.cell(odd, 0), QStringView(u"\xDCE9t\u00E9").toString());
    // Reports read every cell as the bytes its text stands for.
    std::string scratch;
    EXPECT_EQ(r.cellBytes(odd, 0, scratch), "\xE9t\xC3\xA9");
    // Every cell's bytes must equal what bytesFromText recovers from its text.
    for (int i = 0; i < r.rowCount(); ++i)
        for (int c = 0; c <= r.columnCount(); ++c)
            ASSERT_EQ(r.cellBytes(i, c, scratch), bytesFromText(r.cell(i, c)).toStdString())
                << i << ',' << c;
    // A word's percentage as a number prints as its Percent cell.
    for (int i = 0; i < r.wordRowCount(); ++i)
        EXPECT_EQ(QString::asprintf("%05.2f%%", r.percent(i)), r.cell(i, 2)) << i;

    // Exactly two rows follow the word rows, one for each total switched on.
    ASSERT_EQ(r.rowCount(), r.wordRowCount() + 2);
    const ResultRow &words = r.row(r.rowCount() - 2);
    const ResultRow &chars = r.row(r.rowCount() - 1);
    EXPECT_EQ(words.kind, ResultRowKind::TotalWords);
    EXPECT_EQ(chars.kind, ResultRowKind::TotalCharacters);
    EXPECT_EQ(r.cell(r.rowCount() - 2, 0), QStringLiteral("Words"));
    EXPECT_EQ(r.cell(r.rowCount() - 2, 1),
              formatCountCell(a.rezidaro.CategoryWordTotal[Count], r.documentWords()));
    EXPECT_EQ(r.cell(r.rowCount() - 1, 0), QStringLiteral("Chars"));
    // Total rows carry no per-category stats.
    EXPECT_EQ(words.stats, nullptr);

    EXPECT_EQ(r.documentWords(), a.rezidaro.DocumentWordCount);
    EXPECT_EQ(r.documentCharacters(), a.rezidaro.DocumentCharCount);
    EXPECT_EQ(r.categoryWords(), a.rezidaro.CategoryWordTotal);
    std::string details;
    a.rezidaro.FormatDetails(details);
    EXPECT_FALSE(details.empty());
    EXPECT_EQ(r.details(), details);
}

TEST(StatisticResults, SettingsChooseColumnsTotalsAndMarks)
{
    Analysed a;
    // Dropping the keyword column and adding Comment changes the shown columns. setColumns clears
    // the rows, so build must run again.
    a.settings.Collect[MetaDadarav] = 0;
    a.settings.Collect[Comment] = 1;
    a.settings.ShowTotalWordCount = 0;
    a.results.setColumns(a.settings);
    EXPECT_EQ(a.results.rowCount(), 0) << "new columns drop the rows";
    a.results.build(a.rezidaro, a.settings, true, QStringLiteral("Words"), QStringLiteral("Chars"));
    // Word, Count, Percent, Title, Description, Body and Comment give seven columns, with
    // Description at 4 and Comment at 6.
    EXPECT_EQ(a.results.columnCount(), 7);
    EXPECT_EQ(a.results.columns()[4].slot, Description);
    EXPECT_EQ(a.results.columns()[6].slot, Comment);
    EXPECT_EQ(a.results.keywordRowCount(), 0) << "no keyword column, no keyword rows";
    // With the word total off, only the characters row follows the words.
    EXPECT_EQ(a.results.rowCount(), a.results.wordRowCount() + 1);
    EXPECT_EQ(a.results.row(a.results.rowCount() - 1).kind, ResultRowKind::TotalCharacters);

    a.settings.Collect[MetaDadarav] = 1;
    // With repeats unchecked, a keyword word is still marked but never red.
    a.settings.CheckMultipleDadarav = 0;
    a.results.setColumns(a.settings);
    a.results.build(a.rezidaro, a.settings, true, QString(), QString());
    EXPECT_TRUE(a.results.row(a.rowOf("shoes")).keyword);
    EXPECT_FALSE(a.results.row(a.rowOf("shoes")).red) << "repeats not marked";

    // A failed analysis: no rows, but the totals and details of the analyser.
    a.results.build(a.rezidaro, a.settings, false, QString(), QString());
    EXPECT_EQ(a.results.rowCount(), 0);
    EXPECT_EQ(a.results.keywordRowCount(), 0);
    EXPECT_FALSE(a.results.details().empty());
}

TEST(StatisticResults, SortsWordRowsAsTheListDoesAndKeepsTotalsBelow)
{
    // Case-sensitive, so "aaa" and "Aaa" are separate rows; there are seven distinct words in all.
    Analysed a("bbb bbb bbb aaa ccc ccc Aaa \xC3\xA4\xC3\xA4\xC3\xA4 \xB0xy ddd ddd ddd", true);
    StatisticResults &r = a.results;
    const QStringList before = a.column(0);
    const int words = r.wordRowCount();
    ASSERT_EQ(words, 7);

    // order[i] is the former index of the row now at i.
    std::vector<int> order = r.sort(0, true);
    ASSERT_EQ(order.size(), 7u);
    // Text order is byte order, case-sensitive: a byte outside UTF-8 before a two-byte
    // character.
    EXPECT_EQ(a.column(0).mid(0, words),
              (QStringList{QStringLiteral("Aaa"), QStringLiteral("aaa"), QStringLiteral("bbb"),
                           QStringLiteral("ccc"), QStringLiteral("ddd"),
                           QStringView(u"\xDCB0xy").toString(),
                           QStringView(u"\u00E4\u00E4\u00E4").toString()}));
    for (int i = 0; i < words; ++i)
        EXPECT_EQ(a.column(0)[i], before[order[static_cast<std::size_t>(i)]])
            << "order tells the moves";
    // Totals stay after the sorted word rows.
    EXPECT_EQ(r.row(words).kind, ResultRowKind::TotalWords);
    EXPECT_EQ(r.row(words + 1).kind, ResultRowKind::TotalCharacters);

    // By count, descending: the numbers the cells start with.
    ASSERT_FALSE(r.sort(1, false).empty());
    const QStringList counts = a.column(1);
    for (int i = 1; i < words; ++i)
        EXPECT_GE(counts[i - 1].section(u' ', 0, 0).toInt(), counts[i].section(u' ', 0, 0).toInt());
    // ddd and bbb both occur three times, so the top row by count has 3.
    EXPECT_EQ((*r.row(0).stats)[Count].count, 3);
    EXPECT_EQ(r.row(words).kind, ResultRowKind::TotalWords);

    // Every column in both directions sorts as the list's sort of the shown texts does,
    // ties included.
    for (int c = 0; c < r.columnCount(); ++c) {
        for (bool ascending : {true, false}) {
            const QStringList texts = a.column(c);
            // The reference order over the shown texts. The flag marks the word column, which
            // sorts as text.
            const std::vector<int> expected = reportSortOrder(
                words, c == 0, ascending, [&](int row) -> const QString & { return texts[row]; });
            EXPECT_EQ(r.sort(c, ascending), expected) << c << ',' << ascending;
        }
    }

    // A column that does not exist and a single word row both give an empty order: nothing moves.
    EXPECT_TRUE(r.sort(99, true).empty()) << "no such column";
    Analysed one("only");
    EXPECT_TRUE(one.results.sort(0, true).empty()) << "one word row: nothing to sort";
}

// The typed numbers a report writes say what the cells show, in every display of the
// category cells, for word rows and total rows alike; the flags are the rows' own.
TEST(StatisticResults, CellNumbersAndFlagsAgreeWithTheCells)
{
    for (const int showAlso : {0, 1, 2}) {
        SCOPED_TRACE(showAlso);
        Analysed a;
        a.settings.ColumnShowAlso = showAlso;
        // DensityBars is switched on, so word rows get a bar fraction and total rows a negative
        // one.
        a.settings.DensityBars = 1;
        a.results.setColumns(a.settings);
        a.results.build(a.rezidaro, a.settings, true, QStringLiteral("Words"),
                        QStringLiteral("Chars"));
        const StatisticResults &r = a.results;
        for (int row = 0; row < r.rowCount(); ++row) {
            for (int c = 0; c < r.columnCount(); ++c) {
                const ResultColumn column = r.column(c);
                const std::optional<CellNumber> n = r.cellNumber(row, c);
                // Every column except a text column has a number behind its cells.
                ASSERT_EQ(n.has_value(), column.kind != CellKind::Text) << row << ',' << c;
                if (!n)
                    continue;
                const QString shown = r.cell(row, c);
                if (column.kind == CellKind::Count)
                    EXPECT_EQ(shown, formatCountCell(n->count, n->total));
                else if (column.kind == CellKind::Percent)
                    EXPECT_EQ(shown, formatPercentCell(n->count, n->total));
                else
                    EXPECT_EQ(shown,
                              formatCategoryCell(showAlso, n->count, n->characters, n->total));
            }
            const RowFlags flags = r.rowFlags(row);
            const bool word = r.row(row).kind == ResultRowKind::Word;
            EXPECT_EQ(flags.kind == RowKind::Total, !word);
            EXPECT_EQ(flags.keyword, r.row(row).keyword);
            EXPECT_EQ(flags.red, r.row(row).red);
            EXPECT_EQ(flags.density >= 0, word) << "words have bars, totals none";
        }
        const int shoes = a.rowOf("shoes");
        // The bar is relative to the most frequent word, so "shoes" has the full bar.
        EXPECT_FLOAT_EQ(r.rowFlags(shoes).density, 1.0f) << "the most frequent word";
        EXPECT_EQ(r.column(r.densityColumn()).slot, Percent);
        // Column 2 is Percent; its number is the same double that percent() returns.
        EXPECT_DOUBLE_EQ(r.cellNumber(shoes, 2)->percent, r.percent(shoes));
    }
}
