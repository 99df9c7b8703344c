/*
 * Checks elidePath against a table of paths and widths, measuring with a function that counts
 * characters so each expected result can be checked by eye.
 */
#include "pages/pathlabel.h"

#include <gtest/gtest.h>

using namespace zumvo;

// Widths in characters keep the cases readable; the label measures pixels the same way.
TEST(ElidePath, DropsMiddleDirectoriesFirst)
{
    const auto chars = [](const QString &s) { return static_cast<int>(s.size()); };
    struct Case
    {
        const char *path;
        int width;
        const char *shown;
    };
    // By these cases, a path that fits is kept whole, middle folders give way to one ellipsis, the
    // file name and any " - Not found!" suffix stay, and a bare name wider than the width is still
    // shown whole.
    const Case cases[] = {
        {"/home/ann/site/index.html", 40, "/home/ann/site/index.html"},
        {"/home/ann/projects/web/site/index.html", 27, "/home/ann/\u2026/site/index.html"},
        {"/home/ann/projects/web/site/index.html", 23, "/home/\u2026/site/index.html"},
        {"/home/ann/projects/web/site/index.html", 22, "/home/ann/\u2026/index.html"},
        {"/home/ann/projects/web/site/index.html", 5, "/\u2026/index.html"},
        {"docs/a/b/c/page.html - Not found!", 31, "docs/a/\u2026/page.html - Not found!"},
        {"page.html", 4, "page.html"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const QString shown = elidePath(QString::fromUtf8(c.path), c.width, chars);
        EXPECT_EQ(shown, QString::fromUtf8(c.shown));
    }
}
