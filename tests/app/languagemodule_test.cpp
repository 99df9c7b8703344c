#include "app/languagemodule.h"
#include "dialogs/appcontext.h"
#include "engine/enginetext.h"
#include "texts/texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

const QVersionNumber kProgram(1, 0, 0);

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
    EXPECT_TRUE(LanguageModules::findModule(folder.program, {}).isEmpty());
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
        EXPECT_EQ(languages.loadModule(folder.program, {}, kProgram),
                  LanguageModules::Status::ModuleLoaded);
        EXPECT_EQ(languages.language(), QStringLiteral("de_DE")) << "picks the help topics";
        EXPECT_EQ(qtTrId("157"), QStringLiteral("Wort"));
        EXPECT_EQ(qtTrId("141"), QStringLiteral("Count")) << "missing ids stay English";
        EXPECT_EQ(engineText(1054), "Wortzahl des Dokuments = %d");
        EXPECT_EQ(engineText(1055), "Document character count = %d");
    }
    EXPECT_EQ(qtTrId("157"), QStringLiteral("Word")) << "the module left with its owner";
    EXPECT_EQ(engineText(1054), "Document word count = %d");
}

TEST(LanguageModule, WrongVersionIsRefused)
{
    ProgramFolder folder("zumvo_fr.qm");
    LanguageModules languages;
    EXPECT_EQ(languages.loadModule(folder.program, {}, kProgram),
              LanguageModules::Status::ModuleRefused);
    EXPECT_EQ(qtTrId("157"), QStringLiteral("Word"));
    EXPECT_TRUE(languages.language().isEmpty()) << "a refused module's texts are not shown";

    ProgramFolder none;
    EXPECT_EQ(languages.loadModule(none.program, {}, kProgram), LanguageModules::Status::BuiltIn);
}

TEST(LanguageModule, DataFolderIsSearchedAfterTheProgramFolder)
{
    ProgramFolder program;
    ProgramFolder data("zumvo_es.qm");
    EXPECT_EQ(LanguageModules::findModule(program.program, {data.dir.path()}),
              data.dir.filePath(QStringLiteral("zumvo_es.qm")));
}
