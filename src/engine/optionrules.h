#pragma once

#include "engine/analysissettings.h"

#include <array>
#include <string>
#include <string_view>

namespace zumvo {

// The analysis options as the Analysis Options page holds them while it is open.
struct AnalysisOptions
{
    std::array<int, kSlotCount> Collect{};
    std::string OpeningMarker; // stored under CustomEndString
    std::string ClosingMarker; // stored under CustomStartString
    int MinWordLength = 0;
    int CaseInsensitive = 0;
    int CheckMultipleDadarav = 0;
    int MinusJoin = 0;
    int UnderscoreJoin = 0;
    int SlashJoin = 0;
    int NoNumericWords = 0;
    int NoWordsWithEmbeddedNumbers = 0;
    int KillWordTerminalS = 0;
    int ColumnShowAlso = 0;
    int ShowTotalWordCount = 0;
    int ShowTotalCharacterCount = 0;
    bool operator==(const AnalysisOptions &) const = default;
};

AnalysisOptions analysisOptionsOf(const AnalysisSettings &settings);
// Copies options into settings; when any of them differs, both result pages are marked
// for rebuilding. Returns whether anything differed.
bool storeAnalysisOptions(const AnalysisOptions &options, AnalysisSettings &settings);

// What the Options page takes when it is left (the print font and the check boxes that
// act at once are stored by their own controls).
struct DisplayOptions
{
    int EnableToolTips = 0;
    int DisableSorting = 0;
    int EnablePrintPreview = 0;
    int AutoSizeColumns = 0;
    int DensityBars = 0;
    std::string OpenButtonRun;
    std::string EditButtonRun;
    std::string EditTextButtonRun;
    std::string ProjectPath;
};

DisplayOptions displayOptionsOf(const AnalysisSettings &settings);
// Copies options into settings; only a change of sorting or autosize marks the result
// pages for rebuilding (the density bars the Statistics page alone), since nothing else
// changes what they list. The project folder is
// stored as given (see withFinalSeparator). Returns whether the pages were marked.
bool storeDisplayOptions(const DisplayOptions &options, AnalysisSettings &settings);

// A folder path ending in '/', so that a file name can be appended; empty stays empty.
std::string withFinalSeparator(std::string_view folder);

// A*B/C rounded to the nearest integer, halves away from zero; -1 when C is 0.
int mulDivRounded(int a, int b, int c);
// The point size shown for a font height in screen pixels (negative: character height).
// -16 at 96 dpi gives 12.
int pointSizeForHeight(int height, int dpi);
// The font height in pixels for a point size: 12 points at 96 dpi give -16.
int heightForPointSize(int points, int dpi);

} // namespace zumvo
