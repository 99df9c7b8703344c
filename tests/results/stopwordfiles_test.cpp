// The language an analysis uses, and the user's stop-word lists: their problems, told once.
#include "results/stopwordfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

using namespace zumvo;

namespace {

const char *sourceName(LanguageSource source)
{
    switch (source) {
    case LanguageSource::CommandLine:
        return "command line";
    case LanguageSource::Page:
        return "page";
    case LanguageSource::DefaultSetting:
        return "setting";
    case LanguageSource::Locale:
        return "locale";
    case LanguageSource::English:
        return "english";
    }
    return "?";
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

// Each source in turn: one that names no language (garbage, a region code alone, an empty
// tag, the C locale) is passed over; an unknown but well-formed language is taken.
TEST(LanguageChoice, FirstSourceThatNamesALanguage)
{
    const struct
    {
        const char *forced, *page, *setting, *locale;
        const char *expected;
    } cases[] = {
        {"", "", "", "", "en english"},
        {"", "", "", "C", "en english"},
        {"", "", "", "POSIX", "en english"},
        {"", "", "", "de_DE", "de locale"},
        {"", "", "sv", "de_DE", "sv setting"},
        {"", "", "pt-BR", "", "pt setting"},
        {"", "", "  ", "de_DE", "de locale"},
        {"", "", "english", "de_DE", "de locale"},
        {"", "fr", "sv", "de_DE", "fr page"},
        {"", "xx", "sv", "", "xx page"}, // no list for it: no stop words
        {"it", "fr", "sv", "de_DE", "it command line"},
        {"NB-no", "fr", "", "", "no command line"},
        {"", "", "-de", "", "en english"},
        {"", "", "de-", "", "en english"},
        {"", "", "1x", "nl_BE.UTF-8", "nl locale"},
    };
    for (const auto &c : cases) {
        const LanguageChoice choice = chooseLanguage(c.forced, c.page, c.setting, c.locale);
        EXPECT_EQ(choice.language + ' ' + sourceName(choice.source), c.expected)
            << c.forced << '|' << c.page << '|' << c.setting << '|' << c.locale;
    }
}

// A list that cannot be read, or is not UTF-8 text, is a problem told once: another
// analysis of the same file tells nothing new, a saved file is told again. The words of a
// list that is not UTF-8 are still used.
TEST(StopWordProblems, ToldOncePerFileAndContent)
{
    QTemporaryDir dir;
    const QString user = dir.filePath(QStringLiteral("user"));
    ASSERT_TRUE(QDir().mkpath(user));
    const QString list = user + QStringLiteral("/en.txt");
    write(list, "fine\nf\xFCr\n");

    ToldStopWordProblems told;
    const auto load = [&] { return loadStopWords("en", {}, user); };
    LoadedStopWords loaded = load();
    ASSERT_EQ(loaded.problems.size(), 1);
    EXPECT_TRUE(loaded.words.contains("f\xFCr"));
    EXPECT_TRUE(loaded.problems[0].text.contains(QStringLiteral("line 2 of the stop-word list")))
        << loaded.problems[0].text.toStdString();
    EXPECT_EQ(told.untold(loaded.problems).size(), 1);
    EXPECT_TRUE(told.untold(load().problems).isEmpty());
    EXPECT_TRUE(told.untold(load().problems).isEmpty());

    // Saved again with the same fault elsewhere: a new problem.
    write(list, "f\xFCr\nfine\n");
    const QStringList again = told.untold(load().problems);
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(again[0].contains(QStringLiteral("line 1 "))) << again[0].toStdString();

    // Mended: nothing to tell, and the list reads cleanly.
    write(list, "fine\nf\xC3\xBCr\n");
    EXPECT_TRUE(load().problems.isEmpty());

    // Too large to read: told once, and its words are not used.
    QFile big(list);
    ASSERT_TRUE(big.resize(kMaxStopWordFile + 1));
    loaded = load();
    ASSERT_EQ(loaded.problems.size(), 1);
    EXPECT_TRUE(loaded.problems[0].text.contains(QStringLiteral("larger than 16 MB")));
    EXPECT_FALSE(loaded.words.contains("fine"));
    EXPECT_EQ(told.untold(loaded.problems).size(), 1);
    EXPECT_TRUE(told.untold(load().problems).isEmpty());

    // A shipped list is no user's list, but an unreadable one is told all the same.
    const QString shipped = dir.filePath(QStringLiteral("shipped"));
    ASSERT_TRUE(QDir().mkpath(shipped));
    write(shipped + QStringLiteral("/de.txt"), "der\n");
    ASSERT_TRUE(QFile(shipped + QStringLiteral("/de.txt")).resize(kMaxStopWordFile + 1));
    EXPECT_EQ(loadStopWords("de", {shipped}, user).problems.size(), 1);
}
