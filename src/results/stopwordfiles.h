#pragma once

#include "engine/stopwords.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

namespace zumvo {

// Where a language was taken from, in the order it is chosen.
enum class LanguageSource { CommandLine, Page, DefaultSetting, Locale, English };

struct LanguageChoice
{
    std::string language; // a primary subtag: "de"
    LanguageSource source = LanguageSource::English;
};

// The language of an analysis: forced (--language), else the page's, else the Default
// language setting, else the user's locale (a name such as "de_DE"), else English. Each is
// taken as its primary subtag; one that is no language tag is passed over.
LanguageChoice chooseLanguage(std::string_view forced, std::string_view page,
                              std::string_view defaultSetting, std::string_view localeName);
// The locale's name for chooseLanguage (QLocale::system()).
std::string systemLocaleName();

// Shipped lists: "stopwords" beside the program (the build tree), then in each application
// data folder (<datadir>/Brellix/zumvo/stopwords when installed).
QStringList shippedStopWordFolders();
// The user's own lists: <config>/Brellix/stopwords.
QString userStopWordFolder();

// A language's stop words: the first shipped <language>.txt found, and the user's own,
// which adds to it, or replaces it when its first line is "#replace".
struct LoadedStopWords
{
    StopWords words;
    QString shippedFile; // empty when there is none
    QString userFile;    // empty when there is none
    bool replaced = false;
    QStringList problems; // files that exist but could not be read, with the reason
};
LoadedStopWords loadStopWords(const std::string &language, const QStringList &shippedFolders,
                              const QString &userFolder);

// The user's list of language (<userFolder>/<language>.txt): made from the first shipped
// list found, or empty when none is shipped, unless it exists. Its path, or empty with the
// reason in error when it could not be made.
QString makeUserStopWordFile(const std::string &language, const QStringList &shippedFolders,
                             const QString &userFolder, QString *error = nullptr);

// A list file larger than this is not read (a stop-word list is a few kilobytes).
inline constexpr qint64 kMaxStopWordFile = 16 << 20;

} // namespace zumvo
