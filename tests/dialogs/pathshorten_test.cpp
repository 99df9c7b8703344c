#include "dialogs/pathshorten.h"

#include <gtest/gtest.h>

using namespace zumvo;

TEST(PathShorten, EachStepAsTheFieldNarrows)
{
    // Each row: a path and what one step makes of it (empty: not shortened).
    const std::pair<const char *, const char *> steps[] = {
        {"/a/b/c/d", "/a/.../c/d"},     // 1
        {"/a/b/c/d/e", "/a/.../c/d/e"}, // 1
        {"/a/b/c", "/.../b/c"},         // 2
        {"/a/b", "/.../b"},             // 2
        {"/a/.../c/d/e", "/a/.../d/e"}, // 3: a name after "..." goes
        {"/a/.../d/e", "/.../d/e"},     // 3: the part before "..." goes
        {"/.../c/d/e", "/.../d/e"},     // 3
        {"/.../d/e", "/.../e"},         // 4
        {"/.../e", ""},                 // nothing left to cut
        {"/a", ""},
        {"/", ""},
        {"ab", ""},
        {"sites/a/b/c", ""}, // not a full path
        {"/home/user name/my sites/x", "/home/.../my sites/x"},
    };
    for (const auto &[in, out] : steps) {
        const std::optional<QString> next = shortenPathOnce(QString::fromUtf8(in));
        EXPECT_EQ(next.value_or(QString()), QString::fromUtf8(out)) << in;
    }
}

TEST(PathShorten, ShortensOnlyUntilItFits)
{
    const QString path = QStringLiteral("/alpha/beta/gamma/delta/");
    const auto upTo = [](qsizetype n) { return [n](const QString &t) { return t.size() <= n; }; };
    EXPECT_EQ(shortenPathToFit(path, upTo(100)), QStringLiteral("/alpha/beta/gamma/delta"));
    EXPECT_EQ(shortenPathToFit(path, upTo(22)), QStringLiteral("/alpha/.../gamma/delta"));
    EXPECT_EQ(shortenPathToFit(path, upTo(21)), QStringLiteral("/.../gamma/delta"));
    EXPECT_EQ(shortenPathToFit(path, upTo(15)), QStringLiteral("/.../delta"));
    // Nothing fits: the last step's result stays.
    EXPECT_EQ(shortenPathToFit(path, upTo(1)), QStringLiteral("/.../delta"));
    EXPECT_EQ(shortenPathToFit(QStringLiteral("/"), upTo(0)), QStringLiteral("/"));
}
