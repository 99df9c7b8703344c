/*
 * Tests how translation modules are accepted, chosen and installed. `LanguageModules::accept`
 * checks one .qm file and loads it into a caller's `QTranslator` and byte buffer. `loadModule`
 * searches for a module matching the user's languages, installs it or records why it was refused
 * in `refusalMessage`, and `findModule` exposes only the search. Every test works on copies of
 * fixture modules placed in temporary folders beside an empty fake program file, so nothing
 * outside those folders is read.
 */
#include "app/languagemodule.h"
#include "dialogs/appcontext.h"
#include "engine/enginetext.h"
#include "engine/translationfile.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

// The program version each module is checked against: the fixtures show that 1.0 and 1.0.7 pass,
// while 0.9 is refused.
const QVersionNumber kProgram(1, 0, 0);
// A user language list in the hyphenated form that QLocale reports, which the module search turns
// into file suffixes such as _de.
const QStringList kGerman{QStringLiteral("de-DE")};

QString fixture(const char *name)
{
    return QDir(QStringLiteral(ZUMVO_TEST_MODULES)).filePath(QLatin1String(name));
}

// A folder holding a fake program and the named module copied next to it.
struct ProgramFolder
{
    // Declared before `program` so that it is constructed first; `program`'s initializer calls
    // `dir.filePath`.
    QTemporaryDir dir;
    QString program;
    explicit ProgramFolder(const char *module = nullptr, const char *as = nullptr)
        : program(dir.filePath(QStringLiteral("zumvo")))
    {
        // Creates the empty file at the program path, since modules are searched for in the
        // program's folder.
        QFile(program).open(QIODevice::WriteOnly);
        // `as` renames the copy, so a module of one version or language can sit under another
        // language's name.
        if (module)
            QFile::copy(fixture(module), dir.filePath(QLatin1String(as ? as : module)));
    }
};

} // namespace

TEST(LanguageModule, AcceptanceAndItsReasons)
{
    using Refusal = LanguageModules::Refusal;
    QTemporaryDir dir;
    const auto write = [&dir](const char *name, const QByteArray &bytes) {
        QFile f(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    QFile de(fixture("zumvo_de.qm"));
    ASSERT_TRUE(de.open(QIODevice::ReadOnly));
    const QByteArray sound = de.readAll();
    // The sound module with its first translation's length made to run far past the file,
    // and the sound messages again after an empty block, where the loader never reads.
    QByteArray hidden = sound;
    // Walks the .qm blocks after the 16-byte header. Each block is one tag byte plus a 4-byte
    // big-endian length, so the next block starts 5 + length bytes on. The walk stops at the block
    // tagged 0x69 or before running off the end.
    qsizetype messages = 16;
    while (messages + 5 < hidden.size() && hidden.at(messages) != '\x69')
        messages += 5 + qsizetype(qFromBigEndian<quint32>(hidden.constData() + messages + 1));
    // Fails here if no 0x69 block was found within the file.
    ASSERT_LT(messages + 5, hidden.size());
    const qsizetype length = qFromBigEndian<quint32>(hidden.constData() + messages + 1);
    ASSERT_EQ(hidden.at(messages + 5), '\x03') << "a record starts with its translation";
    // Overwrites the 4 bytes after the record's 0x03 tag with 0x7ffffff0, a translation length far
    // beyond the file.
    hidden.replace(messages + 6, 4, QByteArray("\x7f\xff\xff\xf0", 4));
    // Appends, after the damaged block, a zero-length 0x2f block and an intact copy of the
    // original block taken from `sound`. A check that read only the first such block would accept
    // the file.
    hidden.insert(messages + 5 + length,
                  QByteArray("\x2f\0\0\0\0", 5) + sound.mid(messages, 5 + length));
    // A sparse file of 100 GB: refused by its size, none of it read.
    const QString huge = write("huge.qm", {});
    // A resize without writes leaves a sparse file of 100 GiB, so the test costs no disk space.
    ASSERT_TRUE(QFile::resize(huge, qint64(100) << 30));
    const QString overLimit = write("over.qm", {});
    // Exactly kMaxTranslationFileBytes + 1 bytes, the smallest size that must be refused.
    ASSERT_TRUE(QFile::resize(overLimit, qint64(kMaxTranslationFileBytes) + 1));

    struct Case
    {
        const char *name;
        QString path;
        Refusal refusal;
    };
    // The huge files hold only zero bytes, which would count as Damaged if read. Expecting
    // TooLarge shows that the size is checked before any content.
    const Case cases[] = {
        {"1.0", fixture("zumvo_de.qm"), Refusal::None},
        {"1.0.7: only the build number differs", fixture("zumvo_es.qm"), Refusal::None},
        {"0.9", fixture("zumvo_fr.qm"), Refusal::WrongVersion},
        {"not a module", write("garbage.qm", "not a module"), Refusal::Damaged},
        {"empty", write("empty.qm", {}), Refusal::Damaged},
        {"an empty block appended", write("appended.qm", sound + QByteArray("\x69\0\0\0\0", 5)),
         Refusal::Damaged},
        {"damaged messages before an empty block", write("hidden.qm", hidden), Refusal::Damaged},
        {"100 GB", huge, Refusal::TooLarge},
        {"one byte over the limit", overLimit, Refusal::TooLarge},
        {"a folder", dir.path(), Refusal::Unreadable},
        {"missing", dir.filePath(QStringLiteral("missing.qm")), Refusal::Unreadable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray data; // outlives the translator that reads it
        QTranslator t;
        EXPECT_EQ(LanguageModules::accept(t, data, c.path, kProgram), c.refusal);
        // Even for oversized files the buffer never grows past the limit, so refused files are not
        // read in full.
        EXPECT_LE(data.size(), qsizetype(kMaxTranslationFileBytes));
    }
}

TEST(LanguageModule, TheRefusalSaysWhy)
{
    // A module that is damaged or too large is not blamed on its version.
    const AppContext app;
    LanguageModules languages;
    ASSERT_TRUE(languages.installBuiltIn());
    // This folder gets no fixture; its German module is written by hand as garbage.
    ProgramFolder damaged;
    const QString module = damaged.dir.filePath(QStringLiteral("zumvo_de.qm"));
    QFile f(module);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a module");
    f.close();
    EXPECT_EQ(languages.loadModule(damaged.program, {}, kProgram, kGerman),
              LanguageModules::Status::ModuleRefused);
    // The damaged-file message is text 21701 with the module path filled in.
    EXPECT_EQ(languages.refusalMessage(), loadString(21701).arg(module));

    // 3 GiB, over the limit. The message changes to text 21700, which takes the path and the limit
    // in MB (16).
    ASSERT_TRUE(QFile::resize(module, qint64(3) << 30));
    EXPECT_EQ(languages.loadModule(damaged.program, {}, kProgram, kGerman),
              LanguageModules::Status::ModuleRefused);
    EXPECT_EQ(languages.refusalMessage(), loadString(21700).arg(module).arg(16));
    EXPECT_TRUE(languages.refusalMessage().contains(QLatin1String("larger than 16 MB")));

    ProgramFolder old("zumvo_fr.qm", "zumvo_de.qm");
    EXPECT_EQ(languages.loadModule(old.program, {}, kProgram, kGerman),
              LanguageModules::Status::ModuleRefused);
    // The version refusal uses text 1069, which takes no path.
    EXPECT_EQ(languages.refusalMessage(), loadString(1069));

    // The same `LanguageModules` object is reused; a successful load clears the previous refusal
    // message.
    ProgramFolder sound("zumvo_de.qm");
    EXPECT_EQ(languages.loadModule(sound.program, {}, kProgram, kGerman),
              LanguageModules::Status::ModuleLoaded);
    EXPECT_TRUE(languages.refusalMessage().isEmpty());
    EXPECT_EQ(qtTrId("157"), QStringLiteral("Wort"));
}

TEST(LanguageModule, NoFallbackToAShorterName)
{
    ProgramFolder folder("zumvo_de.qm", "zumvo.qm");
    // zumvo.qm has no language suffix, so it never matches German.
    EXPECT_TRUE(LanguageModules::findModule(folder.program, {}, kGerman).isEmpty());
    QByteArray data;
    QTranslator t;
    // `QTranslator::load` given a file name retries with shorter names by stripping _ parts.
    // `accept` must not, so zumvo_xx.qm is Unreadable even though zumvo.qm exists.
    EXPECT_EQ(LanguageModules::accept(t, data, folder.dir.filePath(QStringLiteral("zumvo_xx.qm")),
                                      kProgram),
              LanguageModules::Refusal::Unreadable);
}

TEST(LanguageModule, ModuleReplacesSomeTextsAndEngineTexts)
{
    ProgramFolder folder("zumvo_de.qm");
    const AppContext app; // the engine's texts come from the tables while it lives
    {
        LanguageModules languages;
        ASSERT_TRUE(languages.installBuiltIn());
        EXPECT_EQ(languages.loadModule(folder.program, {}, kProgram, kGerman),
                  LanguageModules::Status::ModuleLoaded);
        // The language is reported with an underscore, unlike the hyphenated input.
        EXPECT_EQ(languages.language(), QStringLiteral("de_DE")) << "picks the help topics";
        EXPECT_EQ(qtTrId("157"), QStringLiteral("Wort"));
        EXPECT_EQ(qtTrId("141"), QStringLiteral("Count")) << "missing ids stay English";
        // Engine texts come from the module by number; 1055 is absent from it and keeps its
        // English text.
        EXPECT_EQ(engineText(1054), "Wortzahl des Dokuments = %d");
        EXPECT_EQ(engineText(1055), "Document character count = %d");
        // Qt's own dialogs follow (the translations come with qt6-translations-l10n).
        EXPECT_TRUE(languages.installQtTexts());
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Abbrechen"));
        // The argument names a folder to take Qt's translations from; this one has none, so the
        // call returns false.
        EXPECT_FALSE(languages.installQtTexts(folder.dir.path())) << "a folder without them";
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(qtTrId("157"), QStringLiteral("Word")) << "the module left with its owner";
    EXPECT_EQ(engineText(1054), "Document word count = %d");
}

TEST(LanguageModule, WrongVersionIsRefused)
{
    ProgramFolder folder("zumvo_fr.qm");
    const QStringList french{QStringLiteral("fr-FR")};
    LanguageModules languages;
    EXPECT_EQ(languages.loadModule(folder.program, {}, kProgram, french),
              LanguageModules::Status::ModuleRefused);
    EXPECT_EQ(qtTrId("157"), QStringLiteral("Word"));
    EXPECT_TRUE(languages.language().isEmpty()) << "a refused module's texts are not shown";
    // A module of a language the user does not read is not even tried.
    EXPECT_EQ(languages.loadModule(folder.program, {}, kProgram, kGerman),
              LanguageModules::Status::BuiltIn);

    ProgramFolder none;
    EXPECT_EQ(languages.loadModule(none.program, {}, kProgram, french),
              LanguageModules::Status::BuiltIn);
}

TEST(LanguageModule, TheUsersLanguagesChooseTheModule)
{
    // Modules beside the program and in two data folders; each case names the user's
    // languages (as QLocale lists them) and the module that must be chosen.
    ProgramFolder program;
    ProgramFolder data;
    ProgramFolder data2;
    // Every placed file is a copy of the German fixture, so the choice depends only on file names
    // and folders.
    const auto place = [](const ProgramFolder &folder, const char *name) {
        QFile::copy(fixture("zumvo_de.qm"), folder.dir.filePath(QLatin1String(name)));
    };
    place(program, "zumvo_de.qm");
    place(program, "zumvo_pt_BR.qm");
    place(data, "zumvo_de.qm");
    place(data, "zumvo_de_CH.qm");
    place(data, "zumvo_fr.qm");
    place(data2, "zumvo_it.qm");
    struct Case
    {
        QStringList languages;
        const char *chosen; // "folder/module", empty for the built-in texts
    };
    const Case cases[] = {
        {{"de-DE", "de-Latn-DE", "de"}, "program/zumvo_de.qm"},
        {{"de-AT", "de-Latn-AT"}, "program/zumvo_de.qm"},     // no zumvo_de_AT.qm
        {{"de-CH", "de-Latn-CH"}, "data/zumvo_de_CH.qm"},     // the territory's own first
        {{"fr", "fr-FR", "de", "de-DE"}, "data/zumvo_fr.qm"}, // LANGUAGE=fr:de
        {{"es-ES", "it-IT"}, "data2/zumvo_it.qm"},            // the next language has one
        {{"pt-PT"}, "-"},                                     // pt_BR is not Portugal's
        {{"pt-BR"}, "program/zumvo_pt_BR.qm"},
        {{"en-US", "en-Latn-US", "en"}, "-"},
        {{"en-GB", "de-DE"}, "-"}, // English first: the built-in texts
        {{"C"}, "-"},
        {{}, "-"},
        {{"xx-YY"}, "-"},
    };
    // The data folders are searched in this order, after the program's folder.
    const QStringList dataDirs{data.dir.path(), data2.dir.path()};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.languages.join(QLatin1Char(',')).toStdString());
        const QString found = LanguageModules::findModule(program.program, dataDirs, c.languages);
        // The chosen file is mapped back to a label naming its folder; an unexpected folder is
        // shown as its full path.
        const QString folder = QFileInfo(found).absolutePath();
        QString chosen = QStringLiteral("-");
        if (!found.isEmpty())
            chosen =
                (folder == QFileInfo(program.program).absolutePath() ? QStringLiteral("program")
                 : folder == data.dir.path()                         ? QStringLiteral("data")
                 : folder == data2.dir.path()                        ? QStringLiteral("data2")
                                                                     : folder) +
                QLatin1Char('/') + QFileInfo(found).fileName();
        EXPECT_EQ(chosen, QLatin1String(c.chosen)) << found.toStdString();
    }
}

TEST(LanguageModule, DataFolderIsSearchedAfterTheProgramFolder)
{
    // The program folder holds no module, so the German-named 1.0.7 module in the data folder is
    // found.
    ProgramFolder program;
    ProgramFolder data("zumvo_es.qm", "zumvo_de.qm");
    EXPECT_EQ(LanguageModules::findModule(program.program, {data.dir.path()}, kGerman),
              data.dir.filePath(QStringLiteral("zumvo_de.qm")));
}
