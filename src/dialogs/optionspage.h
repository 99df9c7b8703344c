#pragma once

#include "dialogs/settingspage.h"

#include <QString>

#include <functional>
#include <string>

namespace zumvo {

class AppContext;
struct AnalysisSettings;

// Control ids of template 105; the string table holds each one's tool tip under its id.
namespace OptionsIds {
inline constexpr unsigned kEnablePrintPreview = 1004;
inline constexpr unsigned kEnableToolTips = 1034;
inline constexpr unsigned kDisableSorting = 1042;
inline constexpr unsigned kAutoSizeNone = 1076;
inline constexpr unsigned kAutoSizeHeader = 1077;
inline constexpr unsigned kAutoSizeContents = 1078;
inline constexpr unsigned kAutoSizeBoth = 1079;
inline constexpr unsigned kOpenProgram = 1080;
inline constexpr unsigned kEnablePrintFont = 1081;
inline constexpr unsigned kEditProgram = 1082;
inline constexpr unsigned kEditTextProgram = 1085;
inline constexpr unsigned kProjectFolder = 1089;
inline constexpr unsigned kFontName = 1091;
inline constexpr unsigned kFontSize = 1092;
inline constexpr unsigned kLiveResults = 1094;
inline constexpr unsigned kDensityBars = 1093;
inline constexpr unsigned kBrowseOpen = 11002;
inline constexpr unsigned kBrowseEdit = 11003;
inline constexpr unsigned kBrowseEditText = 11004;
inline constexpr unsigned kBrowseFolder = 11005;
inline constexpr unsigned kChangeFont = 11006;
inline constexpr unsigned kDefaultLanguage = 22140;
inline constexpr unsigned kEditStopWords = 22142;
inline constexpr unsigned kPagePatterns = 22151;
} // namespace OptionsIds

// The "Options" page: the programs the Open and Edit buttons start, the project folder,
// column autosize, sorting, tool tips, print preview, the print font, live results and the page
// patterns of the Compare page's folders (kept in the store). The check boxes, Browse and Change
// Font act on the settings at once; typed text and the autosize choice are taken when the page is
// left, which page patterns that are not valid refuse.
class COptionsPage : public CSettingsPage
{
    Q_OBJECT
public:
    COptionsPage(AnalysisSettings &settings, const AppContext &app, QWidget *parent = nullptr);

    static constexpr int kHelpContext = 4;
    int helpContext() const override { return kHelpContext; }

    bool OnKillActive() override;

    void browseProgram(unsigned browseId);
    void browseProjectFolder();
    void changeFont();
    // Makes the user's stop-word list of the language the shown page's next analysis uses
    // (its lang attribute, else the Default language, else the locale's) from the shipped
    // one when there is none, and asks for it to be opened in the text editor.
    void editStopWords();
    // The shown page's file (bytes, fileNameBytes), whose language comes first.
    void setPageSource(std::function<std::string()> source) { m_pageSource = std::move(source); }

    // Logical dots per inch of the screen the page is on.
    int screenDpi() const;

signals:
    // The user's list to open in the configured text editor (the sheet starts it).
    void stopWordFileEditRequested(const QString &path);

protected:
    void showSettings() override;

private:
    void buildControls();
    void onPrintFontBox();
    // Makes folder the project folder: stored with its final '/', and the current directory.
    void setProjectFolder(const QString &folder);
    void showFont(const QString &name, const QString &size);
    // Stores the typed page patterns; refuses, saying why, those that are not valid.
    bool takePagePatterns();

    std::function<std::string()> m_pageSource;
};

} // namespace zumvo
