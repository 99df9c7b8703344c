#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVersionNumber>

namespace zumvo {

// The program's texts: the built-in English table, and a language module placed next to
// the executable (or in a data folder) as "<program>_<tag>.qm". A module is used only
// when its tag is one of the user's languages, it is of sane size and sound structure, it
// loads and its version (the text of id "0") has the program's major.minor.
class LanguageModules
{
public:
    enum class Status { BuiltIn, ModuleLoaded, ModuleRefused };
    // Why a module was not taken.
    enum class Refusal { None, Unreadable, TooLarge, Damaged, WrongVersion };

    // Installs the built-in English table; false if it is missing from the program.
    bool installBuiltIn();
    // Looks for the module of the first of uiLanguages that has one, in programPath's
    // folder, then in dataDirs; installs it when it is accepted.
    Status loadModule(const QString &programPath, const QStringList &dataDirs,
                      const QVersionNumber &programVersion, const QStringList &uiLanguages);
    const QString &modulePath() const { return m_modulePath; }
    // The message telling the user why the module was refused; empty when none was.
    QString refusalMessage() const;
    // The language of the installed module ("de_DE"), empty when none is installed.
    QString language() const;
    // Qt's own texts (file and print dialogs, standard buttons) in the module's language,
    // from folder (Qt's translations folder by default); false when there are none.
    bool installQtTexts(const QString &folder = {});

    // The user's languages, best first (QLocale's "de-DE" form); empty for the C locale.
    static QStringList userLanguages();
    // The module tags to try for uiLanguages, best first: "de-AT" gives "de_AT", "de".
    // English ends the list, as the built-in texts serve it.
    static QStringList moduleTags(const QStringList &uiLanguages);
    static QString findModule(const QString &programPath, const QStringList &dataDirs,
                              const QStringList &uiLanguages);
    // Loads the module at path into translator from data, which must outlive the
    // translator. A file too large for a module is refused before it is read, one whose
    // structure is not sound before Qt reads it. error receives the system's reason for an
    // unreadable file.
    static Refusal accept(QTranslator &translator, QByteArray &data, const QString &path,
                          const QVersionNumber &programVersion, QString *error = nullptr);

private:
    QTranslator m_builtIn;
    QTranslator m_module;
    QTranslator m_qtTexts;
    QByteArray m_moduleData;
    QString m_modulePath;
    Refusal m_refusal = Refusal::None;
    QString m_readError;
    bool m_installed = false;
};

} // namespace zumvo
