#include "dialogs/appcontext.h"
#include "pages/filenames.h"
#include "pages/statisticpage.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace zumvo;

namespace {

// A folder for names Qt cannot encode; it removes them itself, as QTemporaryDir cannot.
struct RawFolder
{
    QTemporaryDir dir;
    std::vector<std::string> made;

    std::string path(const std::string &name) const
    {
        return QFile::encodeName(dir.path()).toStdString() + '/' + name;
    }
    void file(const std::string &name, const char *text = "<title>Red apple</title>")
    {
        std::FILE *f = std::fopen(path(name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
        made.push_back(path(name));
    }
    void folder(const std::string &name)
    {
        ASSERT_EQ(::mkdir(path(name).c_str(), 0700), 0);
        made.push_back(path(name));
    }
    ~RawFolder()
    {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            ::remove(it->c_str());
    }
};

} // namespace

TEST(FileNames, BytesSurviveTheTripThroughText)
{
    const std::string raw = "/tmp/lat\xe9/\xff\xfe.html";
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

TEST(FileNames, StatisticPageAnalysesAndReportsUnderTheRealName)
{
    RawFolder f;
    f.file("lat\xe9.html");
    AnalysisSettings settings;
    const AppContext app;
    CStatisticPage page(settings, app);
    page.setFilePath(fileNameText(f.path("lat\xe9.html")));
    page.RunAnalysis();
    EXPECT_TRUE(page.lastAnalysisSucceeded());
    const auto *label = page.findChild<QLabel *>(QStringLiteral("fileName"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().endsWith(QStringLiteral("/lat\uFFFD.html")))
        << label->text().toStdString();

    ASSERT_TRUE(page.WriteReportFile(fileNameText(f.path("r\xe9.txt"))));
    f.made.push_back(f.path("r\xe9.txt"));
    QFile report;
    std::FILE *in = std::fopen(f.path("r\xe9.txt").c_str(), "rb");
    ASSERT_NE(in, nullptr);
    ASSERT_TRUE(report.open(in, QIODevice::ReadOnly));
    const QByteArray text = report.readAll();
    report.close();
    std::fclose(in);
    EXPECT_TRUE(
        text.contains("File name = " + QByteArray::fromStdString(f.path("lat\xe9.html")) + "\r\n"));
}
