#pragma once

#include "dialogs/settingspage.h"
#include "engine/optionrules.h"

#include <array>

namespace zumvo {

// Control ids of template 104; the string table holds each one's tool tip under its id.
namespace AnalysisOptionsIds {
inline constexpr unsigned kTitleWords = 1007;
inline constexpr unsigned kHeading = 1032;
inline constexpr unsigned kDadAravs = 1008;
inline constexpr unsigned kDescriptionWords = 1005;
inline constexpr unsigned kBodyWords = 1013;
inline constexpr unsigned kCommentWords = 1006;
inline constexpr unsigned kAltWords = 1009;
inline constexpr unsigned kLinkWords = 1045;
inline constexpr unsigned kLinkTextWords = 1083;
inline constexpr unsigned kCustomWords = 1010;
inline constexpr unsigned kOpeningMarker = 1011;
inline constexpr unsigned kClosingMarker = 1012;
inline constexpr unsigned kMinWordLength = 1016;
inline constexpr unsigned kMinWordLengthArrows = 1017;
inline constexpr unsigned kCaseInsensitive = 1023;
inline constexpr unsigned kCheckMultipleDadarav = 1031;
inline constexpr unsigned kMinusJoin = 1035;
inline constexpr unsigned kUnderscoreJoin = 1046;
inline constexpr unsigned kSlashJoin = 1047;
inline constexpr unsigned kNoNumericWords = 1039;
inline constexpr unsigned kNoWordsWithEmbeddedNumbers = 1040;
inline constexpr unsigned kKillWordTerminalS = 1052;
inline constexpr unsigned kShowNothing = 1072;
inline constexpr unsigned kShowCharacterCount = 1026;
inline constexpr unsigned kShowWordPercent = 1073;
inline constexpr unsigned kShowTotalWordCount = 1027;
inline constexpr unsigned kShowTotalCharacterCount = 1028;
inline constexpr unsigned kGroupWordForms = 22143;
inline constexpr unsigned kHideStopWords = 22144;
} // namespace AnalysisOptionsIds

// The "Analysis Options" page: which parts of a page are counted and how words are
// formed and shown. It keeps its own copy of the options while it is open and hands them
// to the settings when it is left; the result pages rebuild when they are shown next.
class CAnalysisOptionsPage : public CSettingsPage
{
    Q_OBJECT
public:
    CAnalysisOptionsPage(AnalysisSettings &settings, const AppContext &app,
                         QWidget *parent = nullptr);

    static constexpr int kHelpContext = 5;
    int helpContext() const override { return kHelpContext; }

    // Takes the controls' values into the settings; false (after saying why) when the
    // minimum length is not an integer from 0 to 999, and the page stays.
    bool OnKillActive() override;
    const AnalysisOptions &options() const { return m_options; }

protected:
    void showSettings() override;

private:
    void buildControls();
    void updateMarkerEdits();
    void showOptions();
    AnalysisOptions m_options;
};

} // namespace zumvo
