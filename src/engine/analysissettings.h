#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumvo {

// The 13 slots of a statistics record, in report-column order.
enum WordCategory : int {
    Word = 0,
    Count = 1,
    Percent = 2,
    Title = 3,
    LinkText = 4,
    Header = 5,
    MetaDadarav = 6,
    Description = 7,
    Body = 8,
    Comment = 9,
    Alternate = 10,
    Link = 11,
    Custom = 12,
};
inline constexpr int kSlotCount = 13;

// Key/value store behind the settings record. A missing or unreadable value is
// reported as nullopt, which means "use the default".
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<int> getInt(std::string_view section, std::string_view key) const = 0;
    virtual std::optional<std::string> getText(std::string_view section,
                                               std::string_view key) const = 0;
    virtual void setInt(std::string_view section, std::string_view key, int value) = 0;
    virtual void setText(std::string_view section, std::string_view key,
                         std::string_view value) = 0;
    virtual void remove(std::string_view section, std::string_view key) = 0;
    // The keys stored in section (not those of sections below it), in no set order.
    virtual std::vector<std::string> keys(std::string_view section) const = 0;
};

inline constexpr std::string_view kOptionsSection = "Options";

// Every user option of the program; field names are the store's key names.
// Texts are UTF-8. There is one instance per run.
struct AnalysisSettings
{
    // Collect option per slot (slots 0 to 2 are fixed at 1).
    std::array<int, kSlotCount> Collect{1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0};

    std::string CustomStartString; // closes the custom region (sic: keys are reversed)
    std::string CustomEndString;   // opens the custom region; trimmed by the scanner
    int MinWordLength = 2;
    int CaseInsensitive = 1;
    int ColumnShowAlso = 0;
    int ShowTotalCharacterCount = 0;
    int ShowTotalWordCount = 0;
    std::string Dadarav;
    int SearchMode = 0;
    int CheckMultipleDadarav = 1;
    int MinusJoin = 0;
    int UnderscoreJoin = 0;
    int SlashJoin = 0;
    int NoNumericWords = 0;
    int NoWordsWithEmbeddedNumbers = 0;
    int KillWordTerminalS = 0;
    int EnableToolTips = 1;
    int AutoSizeColumns = 3; // "Based on both": by caption alone, values read cut short
    int DisableSorting = 0;
    int EnablePrintPreview = 1;
    std::string OpenButtonRun;
    std::string EditButtonRun;
    std::string EditTextButtonRun;
    std::string ProjectPath;
    std::string PrintFontName = "Arial";
    int PrintFontHeight = 10;
    int EnablePrintFont = 0;
    // Analyse the shown file again when it changes on disk; mark changed Compare rows.
    int LiveResults = 1;
    int DensityBars = 0; // a bar behind each Percent cell of the Statistics list
    // The language of a page without a lang attribute: a tag such as "de" ("": the
    // user's locale's, else English).
    std::string DefaultLanguage;
    int GroupWordForms = 0; // words and phrases of one Snowball stem are one row
    int HideStopWords = 0;  // the Statistics list leaves out the language's stop words
    // The Phrases page's boxes: words a phrase, the least count listed, stop-word edges.
    int PhraseLength = 2;
    int PhraseMinCount = 2;
    int PhraseStopWordEdges = 1;
    std::string MainWindowRect;

    // Run-time values, never stored.
    int StatisticsDirty = 1;
    int CompareDirty = 1;
    std::string CommandLineFile;
    std::string CommandLineReport;
    int CommandLineQuit = 0;
};

// One stored field: its key and where it lives in the record.
struct SettingField
{
    enum class Kind { Flag, Integer, Text };
    std::string_view key;
    Kind kind;
    int slot = -1;                            // collect option: index into Collect
    int AnalysisSettings::*integer = nullptr; // Flag or Integer
    std::string AnalysisSettings::*text = nullptr;
};

// The stored fields in load order; MainWindowRect is the last entry.
const std::array<SettingField, 46> &settingFields();

// Reads every stored field (defaults for missing values), MainWindowRect last, and
// sets both dirty flags. No range checks: stored values are used as they are.
void LoadSettings(AnalysisSettings &settings, const SettingsStore &store);
// Writes every stored field in load order, MainWindowRect last.
void SaveSettings(const AnalysisSettings &settings, SettingsStore &store);

} // namespace zumvo
