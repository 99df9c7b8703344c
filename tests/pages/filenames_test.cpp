/*
 * Checks that file names whose bytes are not UTF-8 keep those bytes through the pages and the
 * watcher, while `fileNameText` gives them a displayable QString. The Statistics page analyses
 * such a file and writes its report under the real bytes, though its label shows U+FFFD.
 * `FileChangeWatcher` reports changes to such names written in place, renamed over or removed, in
 * a folder that is not UTF-8 too, and when given relative to the working folder. The Compare page
 * reads such a name from a settings store, compares it, marks its row on change and stores the
 * same bytes back.
 */
#include "../common/rawfolder.h"
#include "dialogs/appcontext.h"
#include "engine/memorysettingsstore.h"
#include "pages/comparefilelist.h"
#include "pages/comparepage.h"
#include "pages/filechangewatcher.h"
#include "pages/statisticpage.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "results/filenames.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

using namespace zumvo;

TEST(FileNames, StatisticPageAnalysesAndReportsUnderTheRealName)
{
    RawFolder f;
    f.file("lat\xe9.html");
    AnalysisSettings settings;
    const AppContext app;
    CStatisticPage page(settings, app);
    // The label shows the replacement character, yet the analysis succeeded, so the page opened
    // the file under its original bytes.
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
    // The report is opened with fopen on the raw path and wrapped in QFile, so reading it does not
    // depend on how Qt encodes the name.
    std::FILE *in = std::fopen(f.path("r\xe9.txt").c_str(), "rb");
    ASSERT_NE(in, nullptr);
    ASSERT_TRUE(report.open(in, QIODevice::ReadOnly));
    const QByteArray text = report.readAll();
    report.close();
    std::fclose(in);
    // The report line must hold the raw bytes of the path, ending in CRLF.
    EXPECT_TRUE(
        text.contains("File name = " + QByteArray::fromStdString(f.path("lat\xe9.html")) + "\r\n"));
}

namespace {

// ASSERT_NE needs a void function. On failure it returns only from this helper, not from the
// calling test.
void writeRaw(const std::string &path, const char *text)
{
    std::FILE *out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs(text, out);
    std::fclose(out);
}

} // namespace

// Qt's watcher would watch the name re-encoded, another file: such a file was analysed but
// never watched.
TEST(FileNames, ANameThatIsNotUtf8IsWatched)
{
    enum class Change { InPlace, RenameOver, Removed };
    const struct
    {
        const char *what;
        std::string folder;
        Change change;
        bool relative;
    } cases[] = {
        {"written in place", "", Change::InPlace, false},
        {"renamed over", "", Change::RenameOver, false},
        {"removed", "", Change::Removed, false},
        {"in a folder that is not UTF-8", "dir\xe9/", Change::InPlace, false},
        {"named relative to the working folder", "", Change::InPlace, true},
    };
    // The working folder is restored right after `setFiles`, so the relative case changes only how
    // that one name is resolved.
    const QString working = QDir::currentPath();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RawFolder f;
        if (!c.folder.empty())
            f.folder("dir\xe9");
        const std::string file = c.folder + "caf\xe9.html";
        f.file(file);
        const std::string path = f.path(file);
        const QString name = fileNameText(path);
        FileChangeWatcher watcher;
        QSignalSpy told(&watcher, &FileChangeWatcher::fileChanged);
        if (c.relative) {
            ASSERT_TRUE(QDir::setCurrent(f.dir.path()));
        }
        watcher.setFiles({c.relative ? fileNameText(file) : name});
        QDir::setCurrent(working);
        // In the relative case too, `files()` must give the absolute name, so the watch does not
        // depend on the current folder.
        EXPECT_EQ(watcher.files(), QStringList{name});
        switch (c.change) {
        case Change::InPlace:
            writeRaw(path, "<p>changed</p>");
            break;
        case Change::RenameOver:
            // The new content is written beside the file and then renamed over it, as an editor's
            // save does.
            writeRaw(path + "~", "<p>changed</p>");
            ASSERT_EQ(std::rename((path + "~").c_str(), path.c_str()), 0);
            break;
        case Change::Removed:
            ASSERT_EQ(std::remove(path.c_str()), 0);
            break;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000));
        // The signal must carry the same QString as the listed name, which the pages can match
        // against their own lists.
        EXPECT_EQ(told.at(0).at(0).toString(), name);
    }
}

// The Compare page loads such a name from the stored list, compares it, marks its row when
// the file changes, and stores it back as its bytes.
TEST(FileNames, ComparePageKeepsAndWatchesAStoredNameThatIsNotUtf8)
{
    RawFolder f;
    f.file("caf\xe9.html", "<html><body>shoes</body></html>");
    f.file("a.html", "<html><body>shoes shoes</body></html>");
    const std::string latin1 = f.path("caf\xe9.html");
    MemorySettingsStore store;
    store.put(kFileListSection, "FileNum", 2);
    // File0 is stored as raw bytes, not as text.
    store.put(kFileListSection, "File0", latin1);
    store.put(kFileListSection, "File1", f.path("a.html"));
    AnalysisSettings settings;
    settings.Dadarav = "shoes";
    settings.LiveResults = 1;
    settings.DisableSorting = 1;
    AppContext app;
    app.store = &store;
    CCompare page(settings, app);
    const QString name = fileNameText(latin1);
    EXPECT_EQ(page.fileNames(), (QStringList{name, fileNameText(f.path("a.html"))}));
    page.RunComparison();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isComparing(); }, 20000));
    EXPECT_EQ(page.list()->GetItemText(0, 1), QStringLiteral("1 / 1 (1)"));

    const ReportListModel *model = page.list()->reportModel();
    // Collects the column-0 text of every row flagged with ChangedRole.
    const auto marked = [&] {
        QStringList files;
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data(ReportListModel::ChangedRole).toBool())
                files.append(model->text(r, 0));
        return files;
    };
    writeRaw(latin1, "<html><body>shoes shoes shoes</body></html>");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !marked().isEmpty(); }, 5000));
    // Exactly one row is marked, the one for the name that is not UTF-8, shown as its QString.
    EXPECT_EQ(marked(), QStringList{name});

    // Leaving the page writes the list back, and File0 must be the original bytes, not bytes
    // re-encoded from the displayed text.
    page.OnKillActive();
    EXPECT_EQ(store.getText(kFileListSection, "File0"), latin1);
}
