#include "app/languagemodule.h"
#include "dialogs/appcontext.h"
#include "engine/enginetext.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

const QVersionNumber kProgram(1, 0, 0);
const QStringList kGerman{QStringLiteral("de-DE")};

QString fixture(const char *name)
{
    return QDir(QStringLiteral(ZUMVO_TEST_MODULES)).filePath(QLatin1String(name));
}

// A folder holding a fake program and the named module copied next to it.
struct ProgramFolder
{
    QTemporaryDir dir;
    QString program;
    explicit ProgramFolder(const char *module = nullptr, const char *as = nullptr)
        : program(dir.filePath(QStringLiteral("zumvo")))
    {
        QFile(program).open(QIODevice::WriteOnly);
        if (module)
            QFile::copy(fixture(module), dir.filePath(QLatin1String(as ? as : module)));
    }
};

} // namespace

TEST(LanguageModule, VersionDecidesAcceptance)
{
    struct Case
    {
        const char *module;
        bool accepted;
    };
    const Case cases[] = {
        {"zumvo_de.qm", true},  // 1.0
        {"zumvo_es.qm", true},  // 1.0.7: only the build number differs
        {"zumvo_fr.qm", false}, // 0.9
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.module);
        QByteArray data; // outlives the translator that reads it
        QTranslator t;
        EXPECT_EQ(LanguageModules::accept(t, data, fixture(c.module), kProgram), c.accepted);
    }
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("zumvo_xx.qm"));
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a module");
    f.close();
    QByteArray data;
    QTranslator t;
    EXPECT_FALSE(LanguageModules::accept(t, data, garbage, kProgram));
}

TEST(LanguageModule, NoFallbackToAShorterName)
{
    ProgramFolder folder("zumvo_de.qm", "zumvo.qm");
    EXPECT_TRUE(LanguageModules::findModule(folder.program, {}, kGerman).isEmpty());
    QByteArray data;
    QTranslator t;
    EXPECT_FALSE(LanguageModules::accept(
        t, data, folder.dir.filePath(QStringLiteral("zumvo_xx.qm")), kProgram));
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
        EXPECT_EQ(languages.language(), QStringLiteral("de_DE")) << "picks the help topics";
        EXPECT_EQ(qtTrId("157"), QStringLiteral("Wort"));
        EXPECT_EQ(qtTrId("141"), QStringLiteral("Count")) << "missing ids stay English";
        EXPECT_EQ(engineText(1054), "Wortzahl des Dokuments = %d");
        EXPECT_EQ(engineText(1055), "Document character count = %d");
        // Qt's own dialogs follow (the translations come with qt6-translations-l10n).
        EXPECT_TRUE(languages.installQtTexts());
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Abbrechen"));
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
    const QStringList dataDirs{data.dir.path(), data2.dir.path()};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.languages.join(QLatin1Char(',')).toStdString());
        const QString found = LanguageModules::findModule(program.program, dataDirs, c.languages);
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
    ProgramFolder program;
    ProgramFolder data("zumvo_es.qm", "zumvo_de.qm");
    EXPECT_EQ(LanguageModules::findModule(program.program, {data.dir.path()}, kGerman),
              data.dir.filePath(QStringLiteral("zumvo_de.qm")));
}
