/*
 * Checks that string numbers resolve to English texts. One test scans the program's .cpp sources
 * for every id they request and checks that each has a text. Another checks fixed captions and
 * what unknown ids return. A third checks that the engine's text lookup stays empty until
 * installEngineTexts is called. main loads the English translation from resources before any test
 * runs, so every lookup depends on that translator.
 */
#include "engine/enginetext.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

// Every string number the program's sources ask for: loadString(n), the caption column of
// dialog templates, the header column of the column table and the popup menu commands.
QSet<int> idsUsedBySources()
{
    // Each pattern puts the id in capture group 1; for example "loadString(1062)" yields 1062.
    const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral(R"(loadString(?:OrEmpty)?\((\d+)\))")),
        QRegularExpression(QStringLiteral(R"(\{TemplateItem::\w+,\s*\d+,\s*(\d+),)")),
        QRegularExpression(QStringLiteral(R"(\{\w+,\s*(\d+),\s*\d+\},)")),
    };
    // Captures the whole brace list of menu commands, which is split on commas below.
    const QRegularExpression menu(QStringLiteral(R"(kMenuCommands\[\]\s*=\s*\{([^}]*)\})"));
    QSet<int> ids;
    QDirIterator it(QStringLiteral(ZUMVO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (const QRegularExpression &re : patterns)
            for (const auto &m : re.globalMatch(text))
                ids.insert(m.captured(1).toInt());
        for (const auto &m : menu.globalMatch(text))
            for (const QString &n : m.captured(1).split(QLatin1Char(',')))
                ids.insert(n.trimmed().toInt());
    }
    // toInt returns 0 for any piece that isn't a number, such as the empty piece after a trailing
    // comma, so 0 is dropped rather than checked.
    ids.remove(0);
    return ids;
}

} // namespace

TEST(Texts, EveryIdTheProgramUsesHasAText)
{
    const QSet<int> ids = idsUsedBySources();
    // Guards against a scan that finds nothing, for example because the source path is wrong,
    // which would let the loop below pass without checking anything.
    EXPECT_GT(ids.size(), 40) << "the source scan found the ids";
    for (int id : ids)
        EXPECT_FALSE(loadStringOrEmpty(id).isEmpty()) << "string " << id << " is missing";
}

TEST(Texts, CaptionsAndUnknownIds)
{
    EXPECT_EQ(errorCaption(), QStringLiteral("Error message - Zumvo"));
    EXPECT_EQ(detailsCaption(), QStringLiteral("File Details - Brellix Dadarav Ziziruv Rezidaro"));
    // loadString falls back to the number as text, while loadStringOrEmpty falls back to an empty
    // string.
    EXPECT_EQ(loadString(99999), QStringLiteral("99999"));
    EXPECT_TRUE(loadStringOrEmpty(99999).isEmpty());
    EXPECT_EQ(loadString(1062), QStringLiteral("The character counts shown takes into account "
                                               "all\r\ncharacters including punctuation and "
                                               "spaces."));
}

TEST(Texts, EngineTextsComeFromTheTables)
{
    setEngineTextLookup(nullptr);
    EXPECT_EQ(engineText(1054), "") << "the engine keeps no English of its own";
    installEngineTexts();
    // Every text the engine's document details ask for.
    for (int id = 1054; id <= 1062; ++id)
        EXPECT_FALSE(engineText(id).empty()) << "engine text " << id << " is missing";
    EXPECT_EQ(engineText(1054), "Document word count = %d");
    EXPECT_EQ(engineText(1062), "The character counts shown takes into account all\r\n"
                                "characters including punctuation and spaces.");
    EXPECT_EQ(engineText(99999), "");
    setEngineTextLookup(nullptr);
}

// Qt Core is all the texts need: no display, no widgets.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    QTranslator english;
    // Exits with 1 when the resource can't load, since every expected English text comes through
    // this translator.
    if (!english.load(QStringLiteral(":/i18n/strings_en.qm")))
        return 1;
    QCoreApplication::installTranslator(&english);
    return RUN_ALL_TESTS();
}
