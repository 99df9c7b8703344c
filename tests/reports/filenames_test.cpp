/*
 * Checks how file names move between raw bytes and QString. Bytes that are not UTF-8 must survive
 * a round trip and be displayed with replacement characters. A name that Qt's dialog decoded
 * lossily must be matched back to the real folder entry it came from.
 */
#include "../common/rawfolder.h"
#include "results/filenames.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>

using namespace zumvo;

TEST(FileNames, BytesSurviveTheTripThroughText)
{
    const std::string raw = "/tmp/lat\xe9/\xff\xfe.html";
    // fileNameBytes must give back exactly the bytes handed to fileNameText.
    EXPECT_EQ(fileNameBytes(fileNameText(raw)), raw);
    EXPECT_EQ(shownFileName(fileNameText(raw)), QStringLiteral("/tmp/lat\uFFFD/\uFFFD\uFFFD.html"));
    EXPECT_EQ(fileNameText("/tmp/caf\xc3\xa9"), QStringLiteral("/tmp/caf\u00e9"));
}

TEST(FileNames, ADialogNameIsMatchedToTheFoldersRealEntries)
{
    RawFolder f;
    f.folder("dir\xe9");
    f.file("dir\xe9/lat\xe9.html");
    f.file("twin\xe8.txt");
    f.file("twin\xe9.txt");
    f.file("caf\xc3\xa9.html");
    // What Qt's dialog hands back for a raw name: its lossy decoding.
    const auto shown = [&](const std::string &name) {
        return QFile::decodeName(f.path(name).c_str());
    };
    struct Case
    {
        const char *name;
        QString chosen;
        std::string expected;
    };
    // In the last case two entries decode to the same text, so neither is picked and the expected
    // bytes are those of the decoded text itself.
    const Case cases[] = {
        {"existing file in a folder that is not UTF-8", shown("dir\xe9/lat\xe9.html"),
         f.path("dir\xe9/lat\xe9.html")},
        {"a new name in such a folder keeps what was typed", shown("dir\xe9/new \xe2\x82\xac.txt"),
         f.path("dir\xe9/new \xe2\x82\xac.txt")},
        {"a UTF-8 name is unchanged", shown("caf\xc3\xa9.html"), f.path("caf\xc3\xa9.html")},
        {"two entries decode alike: not guessed", shown("twin\xe8.txt"),
         f.path("twin\xef\xbf\xbd.txt")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fileNameBytes(resolveChosenFileName(c.chosen)), c.expected);
    }
}
