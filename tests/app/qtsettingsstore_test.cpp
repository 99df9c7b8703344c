#include "app/qtsettingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zumvo;

TEST(QtSettingsStore, EveryFieldRoundTrips)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zumvo.conf"));
    AnalysisSettings written;
    written.Collect = {1, 1, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1};
    written.CustomStartString = "<!-- end -->";
    written.CustomEndString = "a,b;c \"quoted\" \\ back";
    written.MinWordLength = 5000;
    written.ColumnShowAlso = 2;
    written.Dadarav = "caf\xC3\xA9 shop";
    written.EnableToolTips = 0;
    written.ProjectPath = "/home/me/my site";
    written.PrintFontName = "DejaVu Sans";
    written.PrintFontHeight = -13;
    written.MainWindowRect = "1,2,803,604";
    {
        QtSettingsStore store(file);
        SaveSettings(written, store);
        ASSERT_TRUE(store.sync());
    }
    AnalysisSettings read;
    QtSettingsStore store(file);
    LoadSettings(read, store);
    EXPECT_EQ(read.Collect, written.Collect);
    EXPECT_EQ(read.CustomStartString, written.CustomStartString);
    EXPECT_EQ(read.CustomEndString, written.CustomEndString);
    EXPECT_EQ(read.MinWordLength, 5000) << "no range check on load";
    EXPECT_EQ(read.ColumnShowAlso, 2);
    EXPECT_EQ(read.Dadarav, written.Dadarav);
    EXPECT_EQ(read.EnableToolTips, 0);
    EXPECT_EQ(read.ProjectPath, written.ProjectPath);
    EXPECT_EQ(read.PrintFontName, written.PrintFontName);
    EXPECT_EQ(read.PrintFontHeight, -13);
    EXPECT_EQ(read.MainWindowRect, written.MainWindowRect);

    QFile conf(file);
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
    const QByteArray text = conf.readAll();
    EXPECT_TRUE(text.contains("[Options]"));
    EXPECT_TRUE(text.contains("\nTitleWords=0\n")) << "flags as integers";
}

// A run that changes nothing leaves the file as the user wrote it; one changed value writes
// it again.
TEST(QtSettingsStore, RewritesTheFileOnlyWhenAValueChanged)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zumvo.conf"));
    AnalysisSettings settings;
    settings.Dadarav = "apple, pie";
    {
        QtSettingsStore store(file);
        SaveSettings(settings, store);
        ASSERT_TRUE(store.sync());
    }
    const auto readFile = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("; my note\n");
    }
    const QByteArray before = readFile();
    {
        QtSettingsStore store(file);
        AnalysisSettings read;
        LoadSettings(read, store);
        SaveSettings(read, store);
        ASSERT_TRUE(store.sync());
    }
    EXPECT_EQ(readFile(), before);
    {
        QtSettingsStore store(file);
        AnalysisSettings read;
        LoadSettings(read, store);
        read.MinWordLength = 7;
        SaveSettings(read, store);
        ASSERT_TRUE(store.sync());
    }
    const QByteArray after = readFile();
    EXPECT_TRUE(after.contains("\nMinWordLength=7\n")) << after.constData();
    EXPECT_TRUE(after.contains("Dadarav=\"apple, pie\"")) << after.constData();
}

TEST(QtSettingsStore, GarbageGivesDefaults)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zumvo.conf"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF[Options]\nMinWordLength=many\nTitleWords=true\nDadarav=a,b\n"
            "BodyWords= 0 \n\x01\x02\xFF garbage = = =\n[Options\nColumnShowAlso=1\n");
    f.close();
    AnalysisSettings read;
    QtSettingsStore store(file);
    LoadSettings(read, store);
    const AnalysisSettings defaults;
    EXPECT_EQ(read.MinWordLength, defaults.MinWordLength);
    EXPECT_EQ(read.Collect[Title], 1) << "\"true\" is not an integer";
    EXPECT_EQ(read.Dadarav, "") << "an unquoted list is not a text";
    EXPECT_EQ(read.Collect[Body], 0);
    EXPECT_EQ(read.StatisticsDirty, 1);
}

TEST(QtSettingsStore, TellsAFileItCannotReadWithoutLoss)
{
    struct Case
    {
        const char *name;
        QByteArray text;
        bool clean;
    };
    const Case cases[] = {
        {"as the program writes it", "[Options]\nTabWidth=4\nName=\"a,b\"\n", true},
        {"comments, blank lines, CR LF", "; mine\r\n\r\n# too\r\n[Options]\r\nA=1\r\n", true},
        {"UTF-8 text", "[Options]\nDadarav=caf\xC3\xA9\n", true},
        {"empty file", "", true},
        {"a Latin-1 byte", "[Options]\nDadarav=caf\xE9\n", false},
        {"a byte-order mark", "\xEF\xBB\xBF[Options]\nA=1\n", false},
        {"a line without '='", "[Options]\nA=1\njust words\n", false},
        {"an unclosed section", "[Options\nA=1\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(settingsTextIsClean(c.text), c.clean);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("zumvo.conf"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.text);
        f.close();
        AnalysisSettings read;
        QtSettingsStore store(file);
        LoadSettings(read, store);
        EXPECT_EQ(store.readCleanly(), c.clean);
    }
}

TEST(QtSettingsStore, KeepsAnUnreadableFileAsideAndGoesOnFromWhatItRead)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zumvo.conf"));
    const QByteArray original = "; my notes\n[Options]\nMinWordLength=abc\nTabWidth=7\n"
                                "Dadarav=caf\xE9\n[FileList]\nFileNum=1\nFile0=/a.html\n";
    for (const QString &name : {file, file + QStringLiteral(".bad")}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name == file ? original : QByteArray("older copy"));
    }
    AnalysisSettings read;
    QtSettingsStore store(file);
    LoadSettings(read, store);
    EXPECT_FALSE(store.readCleanly());
    QString error;
    EXPECT_EQ(store.keepUnreadableFile(&error), file + QStringLiteral(".bad"));
    QFile bad(file + QStringLiteral(".bad"));
    ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
    EXPECT_EQ(bad.readAll(), original) << "kept byte for byte, replacing the older copy";

    SaveSettings(read, store);
    ASSERT_TRUE(store.sync());
    QFile fresh(file);
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    const QByteArray written = fresh.readAll();
    EXPECT_TRUE(settingsTextIsClean(written)) << written.constData();
    EXPECT_TRUE(written.contains("File0=/a.html")) << written.constData();
    QtSettingsStore again(file);
    AnalysisSettings reread;
    LoadSettings(reread, again);
    EXPECT_TRUE(again.readCleanly());
    EXPECT_EQ(reread.MinWordLength, AnalysisSettings().MinWordLength);
}
