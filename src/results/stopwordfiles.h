#pragma once

#include "engine/stopwords.h"

#include <QByteArray>
#include <QList>
#include <QSet>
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
// The language of the page at path (bytes, fileNameBytes): its first <html> element's lang
// within the file's start; empty when it names none or the file cannot be read.
std::string fileLanguage(const std::string &path);
// The locale's name for chooseLanguage (QLocale::system()).
std::string systemLocaleName();

// Shipped lists: "stopwords" beside the program (the build tree), then in each application
// data folder (<datadir>/Brellix/zumvo/stopwords when installed).
QStringList shippedStopWordFolders();
// The user's own lists: <config>/Brellix/stopwords.
QString userStopWordFolder();
// The user's list of language in that folder (it need not exist); empty without a language.
QString userStopWordFile(const std::string &language);

// A list file that exists but could not be read, or holds what is not UTF-8 text.
struct StopWordProblem
{
    QString text;   // the file and what is wrong, for a message and the details
    QByteArray key; // the text and the file's state when read: a saved file is a new problem
};

// The stop-word problems already told in one run of the program: each is told once, not at
// every analysis, until its file changes.
class ToldStopWordProblems
{
public:
    // The texts of the problems not told before, which count as told from now on.
    QStringList untold(const QList<StopWordProblem> &problems);

private:
    QSet<QByteArray> m_told;
};

// A language's stop words: the first shipped <language>.txt found, and the user's own,
// which adds to it, or replaces it when its first line is "#replace".
struct LoadedStopWords
{
    StopWords words;
    QString shippedFile; // empty when there is none
    QString userFile;    // empty when there is none
    bool replaced = false;
    QList<StopWordProblem> problems;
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
