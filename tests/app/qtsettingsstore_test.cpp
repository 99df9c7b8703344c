/*
 * Tests the INI settings store that QtSettingsStore puts over QSettings, through SaveSettings and
 * LoadSettings, the stored file list, the compare page, the recent files and the end of a run.
 * Most tests write with one store, call sync, and then read with a second store, often on a copy
 * made by copyForNextStart, since QSettings serves a file written in the same process from memory.
 * A file counts as clean when every line reads back as it is written; readCleanly reports that
 * after a load, and keepUnreadableFile copies an unclean file to a .bad name before a rewrite.
 * Texts that QSettings' string form would alter are stored in its @ByteArray form, and a path that
 * is not a regular file of bounded size is refused and left untouched.
 */
#include "app/batchreport.h"
#include "app/programstart.h"
#include "app/qtsettingsstore.h"
#include "dialogs/appcontext.h"
#include "pages/comparefilelist.h"
#include "pages/comparepage.h"
#include "pages/recentfiles.h"
#include "programenvironment.h"
#include "results/filenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace zumvo;

// Every field gets a value unlike its default, each chosen to stress the INI form: separators and
// quotes, UTF-8, spaces in a path, a negative number and a comma-separated rectangle.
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
        // The inner scope destroys the writing store before a second store reads the same file.
        QtSettingsStore store(file);
        SaveSettings(written, store);
        // sync reports whether the write reached the file, and the reading store depends on that.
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
    // Values go under an [Options] section, and a cleared flag is written as the integer 0, not as
    // false.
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
    // A comma and a blank make this a value that must be quoted, which the last check looks for
    // after the rewrite.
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
        // A comment line added by hand would be lost if QSettings wrote the file again, so it
        // shows whether a rewrite happened.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("; my note\n");
    }
    const QByteArray before = readFile();
    {
        // Loading and saving the same values must leave sync with nothing to write.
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
        // One changed value is enough for the whole file to be written again.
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
    // A BOM before the section makes the file unclean; "many" and "true" are not integers and
    // "a,b" is an unquoted list, so those keys are not taken from the file, while " 0 " reads as 0
    // once its blanks are trimmed.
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

// A file is clean only when every value reads back as its line holds it by the store's
// escaping; a file QSettings would read otherwise is damaged and is kept aside before a
// rewrite.
TEST(QtSettingsStore, AFileIsCleanOnlyWhenEveryValueReadsAsItsLineHoldsIt)
{
    // dadarav, when set, is the text getText must give for that key, so decoding is checked as
    // well as the verdict.
    struct Case
    {
        const char *name;
        QByteArray text;
        bool clean;
        std::optional<std::string> dadarav = std::nullopt;
    };
    const Case cases[] = {
        {"as the program writes it", "[Options]\nTabWidth=4\nName=\"a,b\"\n", true},
        {"comments, blank lines, CR LF", "; mine\r\n\r\n# too\r\n[Options]\r\nA=1\r\n", true},
        {"UTF-8 text", "[Options]\nDadarav=caf\xC3\xA9\n", true, "caf\xC3\xA9"},
        {"empty file", "", true},
        {"escapes inside quotes", "[Options]\nDadarav=\"  say \\\"hi\\\"; a,b=c \\\\ \\x41\\t\"\n",
         true, "  say \"hi\"; a,b=c \\ A\t"},
        {"blanks around a plain text", "[Options]\nDadarav=   x y \t\n", true, "x y"},
        {"an escaped '@'", "[Options]\nDadarav=@@home\n", true, "@home"},
        {"the byte-array form", "[Options]\nDadarav=@ByteArray(caf\\xe9)\n", true, "caf\xE9"},
        {"a raw U+FEFF first, which QSettings alone would drop",
         "[Options]\nDadarav=\xEF\xBB\xBF"
         "apple\n",
         true,
         "\xEF\xBB\xBF"
         "apple"},
        {"a Latin-1 byte", "[Options]\nDadarav=caf\xE9\n", false},
        {"a byte-order mark", "\xEF\xBB\xBF[Options]\nA=1\n", false},
        {"a line without '='", "[Options]\nA=1\njust words\n", false},
        {"an unclosed section", "[Options\nA=1\n", false},
        {"an unbalanced quote", "[Options]\nDadarav=say \"hi\nMinWordLength=7\n", false},
        {"a final backslash", "[Options]\nProjectPath=/home/me/site\\\nMinWordLength=7\n", false},
        {"a ';' outside quotes", "[Options]\nDadarav=apple;pear\n", false},
        {"an unknown escape", "[Options]\nDadarav=back\\slash\n", false},
        {"text after a closing quote", "[Options]\nDadarav=\"quoted\" tail\n", false},
        {"another typed form", "[Options]\nDadarav=@Variant(garbage)\n", false},
        {"a list", "[Options]\nDadarav=apple, pear\n", false},
        {"a code past 16 bits", "[Options]\nDadarav=\\x10041\n", false},
        {"a lone surrogate", "[Options]\nDadarav=\\xd800\n", false},
        {"a key given twice", "[Options]\nDadarav=a\nDadarav=b\n", false},
        {"a CR inside a line", "[Options]\nDadarav=a\rb\n", false},
        {"a quote in a '#' note", "# say \"hi\n[Options]\nA=1\n", false},
    };
    // Each case is judged twice, from the bytes by settingsTextIsClean and by a store after a
    // load, and both must match the case's verdict.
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
        if (c.dadarav) {
            EXPECT_EQ(store.getText("Options", "Dadarav"), c.dadarav);
        }
    }
}

TEST(QtSettingsStore, KeepsAnUnreadableFileAsideAndGoesOnFromWhatItRead)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zumvo.conf"));
    // MinWordLength=abc and the Latin-1 byte make the file unclean, while the note, TabWidth and
    // the [FileList] entries are lines a rewrite could lose.
    const QByteArray original = "; my notes\n[Options]\nMinWordLength=abc\nTabWidth=7\n"
                                "Dadarav=caf\xE9\n[FileList]\nFileNum=1\nFile0=/a.html\n";
    // A stale .bad file is written first, so the test shows that the kept copy replaces it.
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

    // Saving after the file was kept aside writes it afresh from what was read; the result must be
    // clean itself and still hold the file list.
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
    // The value that could not be read falls back to the default and stays that way after the
    // rewrite.
    EXPECT_EQ(reread.MinWordLength, AnalysisSettings().MinWordLength);
}

namespace {

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    // A missing file reads as "<missing>", so a comparison shows it instead of matching an empty
    // expectation.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // Parent folders are made first; a failed open ends only this helper, with the test marked as
    // failed.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// QSettings reads a file it wrote in this process from memory; a copy under a name not
// used before is read from the disk, as the next start reads it.
QString copyForNextStart(const QString &file)
{
    // The counter gives each copy a name new to the process, so QSettings has nothing cached for
    // it.
    static int copies = 0;
    const QString copy = file + QStringLiteral(".start%1").arg(++copies);
    writeBytes(copy, readBytes(file));
    return copy;
}

// The stored names found and vanished, for lists whose names are all one or the other.
QStringList storedNames(const StoredFileList &list)
{
    // Found names come first and vanished ones after, each in stored order, so a list mixing both
    // could come back in another order.
    QStringList names = list.files;
    for (const VanishedFile &file : list.vanished)
        names.append(file.name);
    return names;
}

} // namespace

// Texts and names that QSettings' string form would not give back (a U+FEFF, which its
// reader drops at the start of a value, or bytes that are not UTF-8) go through every
// stored path byte for byte; other texts are stored as text, as before.
TEST(QtSettingsStore, EveryTextAndNameReadsBackByteForByte)
{
    struct Case
    {
        const char *name;
        std::string text;
        // asBytes says whether the stored line must take the @ByteArray form; valid UTF-8 without
        // a U+FEFF stays readable text, even when it looks like that form.
        bool asBytes;
    };
    const Case cases[] = {
        {"plain", "apple pie", false},
        {"UTF-8", "caf\xC3\xA9 shop", false},
        {"begins with U+FEFF",
         "\xEF\xBB\xBF"
         "apple",
         true},
        {"ends with U+FEFF", "END\xEF\xBB\xBF", true},
        {"only U+FEFF", "\xEF\xBB\xBF", true},
        {"U+FEFF after an escaped character",
         "\n\xEF\xBB\xBF"
         "x",
         true},
        {"not UTF-8", "caf\xE9.html", true},
        {"looks like the byte-array form", "@ByteArray(x)", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("zumvo.conf"));
        AnalysisSettings written;
        // The same text goes through four text fields and, turned into a file name, through the
        // file list.
        written.Dadarav = c.text;
        written.CustomStartString = c.text;
        written.CustomEndString = c.text;
        written.PrintFontName = c.text;
        // The second name is plain, so each list holds one name under test beside an ordinary one.
        const QStringList names{fileNameText(c.text), QStringLiteral("/b.html")};
        {
            QtSettingsStore store(file);
            SaveSettings(written, store);
            saveFileList(store, names);
            ASSERT_TRUE(store.sync());
        }
        const QByteArray text = readBytes(file);
        // Both the option and the first file-list name must use the byte form exactly when the
        // case calls for it.
        EXPECT_EQ(text.contains("\nDadarav=@ByteArray("), c.asBytes) << text.constData();
        EXPECT_EQ(text.contains("\nFile0=@ByteArray("), c.asBytes) << text.constData();

        // The values are read from a copy, so they come from the disk and not from QSettings'
        // memory of the write.
        QtSettingsStore next(copyForNextStart(file));
        AnalysisSettings read;
        LoadSettings(read, next);
        EXPECT_TRUE(next.readCleanly());
        EXPECT_EQ(read.Dadarav, c.text);
        EXPECT_EQ(read.CustomStartString, c.text);
        EXPECT_EQ(read.CustomEndString, c.text);
        EXPECT_EQ(read.PrintFontName, c.text);
        // Neither name exists: both are read back as vanished.
        EXPECT_EQ(storedNames(loadFileList(next)), names);
    }
}

// An older file holds a U+FEFF raw, which QSettings' reader drops: the store takes the text
// from the line and saves it in the form that reads back.
TEST(QtSettingsStore, ARawByteOrderMarkOfAnOlderFileIsKept)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zumvo.conf"));
    // The raw BOM appears unquoted, inside quotes and at the start of a file-list name, each a
    // place where the store must take the text from the line itself.
    writeBytes(file, "[Options]\nDadarav=\xEF\xBB\xBF"
                     "apple\nCustomStartString=\"\xEF\xBB\xBF"
                     "END\"\n[FileList]\nFileNum=1\nFile0=\xEF\xBB\xBF"
                     "a.html\n");
    {
        QtSettingsStore store(file);
        AnalysisSettings read;
        LoadSettings(read, store);
        // A raw U+FEFF is no damage: the file still counts as clean.
        EXPECT_TRUE(store.readCleanly());
        EXPECT_EQ(read.Dadarav, "\xEF\xBB\xBF"
                                "apple");
        EXPECT_EQ(read.CustomStartString, "\xEF\xBB\xBF"
                                          "END");
        EXPECT_EQ(storedNames(loadFileList(store)),
                  QStringList{QChar(0xFEFF) + QStringLiteral("a.html")});
        // Saving writes the recovered texts again, now in the form that survives QSettings'
        // reader.
        SaveSettings(read, store);
        ASSERT_TRUE(store.sync());
    }
    EXPECT_TRUE(readBytes(file).contains("\nDadarav=@ByteArray(")) << readBytes(file).constData();
    QtSettingsStore next(copyForNextStart(file));
    // On the next start's copy, getText gives the BOM back for both the option and the file name.
    EXPECT_EQ(next.getText("Options", "Dadarav"), "\xEF\xBB\xBF"
                                                  "apple");
    EXPECT_EQ(next.getText("FileList", "File0"), "\xEF\xBB\xBF"
                                                 "a.html");
}

// QSettings opens and reads whatever the name gives; the store looks first, so a FIFO does
// not block the start. Such a file is neither read nor replaced. (A device, which a faulty
// store would read until memory runs out, is left to the program's test, whose run has a
// memory bound.)
TEST(QtSettingsStore, RefusesWhatIsNotARegularFileOfSaneSize)
{
    QTemporaryDir dir;
    struct Case
    {
        const char *name;
        std::function<bool(const QByteArray &)> make;
    };
    // Each case makes something at the settings path that is not a regular file within
    // kMaxSettingsFileSize.
    const Case cases[] = {
        {"a FIFO", [](const QByteArray &p) { return ::mkfifo(p.constData(), 0600) == 0; }},
        {"a folder", [](const QByteArray &p) { return ::mkdir(p.constData(), 0700) == 0; }},
        {"a file over the size limit",
         [](const QByteArray &p) {
             const int fd = ::open(p.constData(), O_WRONLY | O_CREAT, 0600);
             // ftruncate sets the size one byte past the limit without writing the data.
             const bool made = fd >= 0 && ::ftruncate(fd, kMaxSettingsFileSize + 1) == 0;
             ::close(fd);
             return made;
         }},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own numbered folder, so the three paths never meet.
        const QString file = dir.filePath(QStringLiteral("%1/zumvo.conf").arg(++n));
        QDir().mkpath(QFileInfo(file).absolutePath());
        const QByteArray path = QFile::encodeName(file);
        ASSERT_TRUE(c.make(path));
        struct stat before;
        // lstat records mode and inode, so the end of the case can show that the path was neither
        // changed nor replaced.
        ASSERT_EQ(::lstat(path.constData(), &before), 0);

        // Readers blocked on the FIFO are let go after a while, so a hang fails the case.
        std::unique_ptr<QtSettingsStore> store;
        {
            // The watchdog waits five seconds for a stop; the jthread's destructor at the end of
            // this block requests the stop and joins once the store is built.
            std::jthread watchdog([&path](std::stop_token stop) {
                std::mutex m;
                std::condition_variable_any wake;
                std::unique_lock lock(m);
                // wait_for with the stop token wakes on a stop request as well as on the timeout,
                // and returns whether a stop was requested.
                const auto stopped = [&](auto wait) {
                    return wake.wait_for(lock, stop, wait, [&] { return stop.stop_requested(); });
                };
                if (stopped(std::chrono::seconds(5)))
                    return;
                ADD_FAILURE() << "opening the store waits on the file";
                // Opening the FIFO for writing without blocking lets a reader stuck in its own
                // open go on, and closing at once gives it end of file; this repeats every 100 ms
                // until the stop.
                while (!stopped(std::chrono::milliseconds(100)))
                    ::close(::open(path.constData(), O_WRONLY | O_NONBLOCK));
            });
            // The store is built inside the block, so the watchdog is stopped and joined right
            // after.
            store = std::make_unique<QtSettingsStore>(file);
        }

        EXPECT_TRUE(store->refusal().contains(file)) << store->refusal().toStdString();
        AnalysisSettings read;
        // A refused store loads nothing, so the defaults stand, and saving a changed value must
        // not touch the path.
        LoadSettings(read, *store);
        EXPECT_EQ(read.MinWordLength, AnalysisSettings().MinWordLength);
        read.MinWordLength = 9;
        SaveSettings(read, *store);
        EXPECT_TRUE(store->sync()) << "writing nothing is no failure";
        // The store is destroyed before the check, so any write made as it closes would show.
        store.reset();
        struct stat after;
        ASSERT_EQ(::lstat(path.constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino) << "not replaced";
        // A refused path is not kept aside either.
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".bad")));
    }
}

// The program's store is the file QSettings keeps for the organization and application: the
// store looks at it before QSettings is made.
TEST(QtSettingsStore, TheProgramsStoreIsTheFileQSettingsNames)
{
    // The organization name is changed for this test and put back at its end.
    const QString organization = QCoreApplication::organizationName();
    QCoreApplication::setOrganizationName(QStringLiteral("Brellix"));
    // The expected name is the one QSettings itself gives for the native format in user scope.
    const QString expected =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brellix"),
                  QCoreApplication::applicationName())
            .fileName();
    EXPECT_EQ(QtSettingsStore().fileName(), expected);
    QCoreApplication::setOrganizationName(organization);
}

// The end of a run that cannot write its settings says so, with the system's reason.
TEST(QtSettingsStore, TheEndOfARunTellsSettingsItCouldNotWrite)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Brellix"));
    ProgramStart start;
    start.startFolder = QFile::encodeName(QDir::currentPath()).toStdString();
    // The store is made while the folder is still free; the file written next takes its place.
    start.store = std::make_unique<QtSettingsStore>(folder + QStringLiteral("/zumvo.conf"));
    // The folder's place is taken by a file, which stops root too.
    writeBytes(folder, "not a folder");
    // A changed value gives finishProgram something to write.
    start.settings.MinWordLength = 9;
    const QString message = finishProgram(start);
    EXPECT_TRUE(message.contains(folder + QStringLiteral("/zumvo.conf"))) << message.toStdString();
    // "Not a directory" is the system's text for a path whose folder part is a file.
    EXPECT_TRUE(message.contains(QStringLiteral("Not a directory"))) << message.toStdString();

    ProgramStart fine;
    fine.startFolder = start.startFolder;
    fine.store = std::make_unique<QtSettingsStore>(dir.filePath(QStringLiteral("ok/zumvo.conf")));
    // A store whose folder does not exist yet ends the run with no message.
    EXPECT_EQ(finishProgram(fine), QString());
}

// A name that is not UTF-8, or that begins with U+FEFF, is the name of another file once it
// is decoded: through the list the page saves, the recent files, the next start's page and
// a comparison of the stored list, each row is its own file.
TEST(QtSettingsStore, ACompareListNameKeepsItsBytesThroughSaveStartAndCompare)
{
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + '/';
    // The number beside each name is how many times its page holds "shoe", so each report row's
    // count shows which file it belongs to; the names differ by Latin-1, a leading BOM or UTF-8.
    const std::pair<std::string, int> files[] = {
        {"caf\xE9.html", 3},
        {"\xEF\xBB\xBF"
         "a.html",
         2},
        {"a.html", 1},
        {"caf\xC3\xA9.html", 4},
    };
    // QTemporaryDir removes only the names Qt can decode.
    struct Unlinker
    {
        std::vector<std::string> paths;
        ~Unlinker()
        {
            // The paths are removed with unlink, which takes the bytes as they are.
            for (const std::string &path : paths)
                ::unlink(path.c_str());
        }
    } cleanup;
    QStringList names;
    for (const auto &[name, shoes] : files) {
        std::string body = "<html><body>";
        for (int i = 0; i < shoes; ++i)
            body += " shoe";
        const std::string path = folder + name;
        cleanup.paths.push_back(path);
        // The file is made with POSIX calls, so its name is exactly these bytes.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, body.data(), body.size()), static_cast<ssize_t>(body.size()));
        ::close(fd);
        names.append(fileNameText(path));
    }
    const QString conf = dir.filePath(QStringLiteral("config/Brellix/zumvo.conf"));
    AnalysisSettings settings;
    settings.Dadarav = "shoe";
    settings.DisableSorting = 1;
    {
        // Saved as the page leaves it, with the names on the Statistics page's recent list.
        QtSettingsStore store(conf);
        AppContext app;
        app.store = &store;
        CCompare page(settings, app);
        page.AddFiles(names);
        // The comparison is waited for, up to 20 seconds, while events are processed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isComparing(); }, 20000));
        page.OnKillActive();
        RecentFiles recent;
        for (const QString &name : names)
            recent.add(name);
        recent.save(store);
        ASSERT_TRUE(store.sync());
    }
    const QByteArray text = readBytes(conf);
    // File0 is the Latin-1 name, so it takes the byte form, while the UTF-8 name stays text.
    EXPECT_TRUE(text.contains("\nFile0=@ByteArray(")) << text.constData();
    EXPECT_TRUE(
        text.contains("\nFile3=" + QByteArray::fromStdString(folder) + "caf\xC3\xA9.html\n"))
        << "a UTF-8 name stays text: " << text.constData();

    QtSettingsStore next(copyForNextStart(conf));
    AppContext app;
    app.store = &next;
    const CCompare page(settings, app);
    // The next start's page shows the same names in the same order.
    EXPECT_EQ(page.fileNames(), names);
    RecentFiles recent;
    recent.load(next);
    // The recent list gives the newest first, the reverse of the order the names were added.
    QStringList newestFirst(names.crbegin(), names.crend());
    EXPECT_EQ(recent.files(), newestFirst);

    QProcess p;
    // XDG_CONFIG_HOME points the program at the config folder where the store was written, and
    // LANG=C.UTF-8 keeps the locale fixed.
    p.setProcessEnvironment(programEnvironment(dir.filePath(QStringLiteral("config")),
                                               {QStringLiteral("LANG=C.UTF-8")}));
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(ZUMVO_EXE),
            {QStringLiteral("--compare"), QStringLiteral("--keywords"), QStringLiteral("shoe"),
             QStringLiteral("-R"), QStringLiteral("r.txt"), QStringLiteral("-Q")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    const QByteArray report = readBytes(dir.filePath(QStringLiteral("r.txt")));
    for (const auto &[name, shoes] : files) {
        SCOPED_TRACE(name);
        const QByteArray row = "\n" + QByteArray::fromStdString(folder + name);
        qsizetype at = report.indexOf(row);
        // A match is skipped when the path is only the start of a longer name, since a blank or
        // '|' must follow it.
        while (at >= 0 && report.at(at + row.size()) != ' ' && report.at(at + row.size()) != '|')
            at = report.indexOf(row, at + 1);
        ASSERT_GE(at, 0) << report.constData();
        // The count is the text after the first '|' that follows the start of the row.
        const QByteArray count = report.mid(report.indexOf('|', at) + 1).trimmed();
        // Counts read as "N / total", so the number of shoes must come first.
        EXPECT_TRUE(count.startsWith(QByteArray::number(shoes) + " / "))
            << report.mid(at, 80).constData();
    }
}
