/*
 * Copies option values between the stored AnalysisSettings and the working structs of the two
 * option pages. When a page's values are stored back, it decides which result pages must be
 * rebuilt. It also supplies small helpers for folder paths and for converting between font heights
 * and point sizes. Each page is read with its ...Of function and written back with the matching
 * store... function. The store functions compare the old and new values before overwriting them,
 * so the dirty marks reflect what the edit changed.
 */
#include "engine/optionrules.h"

#include <cstdint>

namespace zumvo {

AnalysisOptions analysisOptionsOf(const AnalysisSettings &s)
{
    AnalysisOptions o;
    o.Collect = s.Collect;
    // The two marker fields cross over here and in storeAnalysisOptions in the same way, so
    // reading and then storing puts each string back in the field it came from.
    o.OpeningMarker = s.CustomEndString;
    o.ClosingMarker = s.CustomStartString;
    o.MinWordLength = s.MinWordLength;
    o.CaseInsensitive = s.CaseInsensitive;
    o.CheckMultipleDadarav = s.CheckMultipleDadarav;
    o.MinusJoin = s.MinusJoin;
    o.UnderscoreJoin = s.UnderscoreJoin;
    o.SlashJoin = s.SlashJoin;
    o.NoNumericWords = s.NoNumericWords;
    o.NoWordsWithEmbeddedNumbers = s.NoWordsWithEmbeddedNumbers;
    o.KillWordTerminalS = s.KillWordTerminalS;
    o.ColumnShowAlso = s.ColumnShowAlso;
    o.ShowTotalWordCount = s.ShowTotalWordCount;
    o.ShowTotalCharacterCount = s.ShowTotalCharacterCount;
    return o;
}

bool storeAnalysisOptions(const AnalysisOptions &o, AnalysisSettings &s)
{
    // The comparison uses the settings as they were, before the three fixed columns are forced on,
    // so options that differ only in those columns still mark both pages.
    const bool changed = !(o == analysisOptionsOf(s));
    if (changed) {
        s.StatisticsDirty = 1;
        s.CompareDirty = 1;
    }
    s.Collect = o.Collect;
    // The word, count and percent columns are always there.
    s.Collect[Word] = s.Collect[Count] = s.Collect[Percent] = 1;
    s.CustomEndString = o.OpeningMarker;
    s.CustomStartString = o.ClosingMarker;
    s.MinWordLength = o.MinWordLength;
    s.CaseInsensitive = o.CaseInsensitive;
    s.CheckMultipleDadarav = o.CheckMultipleDadarav;
    s.MinusJoin = o.MinusJoin;
    s.UnderscoreJoin = o.UnderscoreJoin;
    s.SlashJoin = o.SlashJoin;
    s.NoNumericWords = o.NoNumericWords;
    s.NoWordsWithEmbeddedNumbers = o.NoWordsWithEmbeddedNumbers;
    s.KillWordTerminalS = o.KillWordTerminalS;
    s.ColumnShowAlso = o.ColumnShowAlso;
    s.ShowTotalWordCount = o.ShowTotalWordCount;
    s.ShowTotalCharacterCount = o.ShowTotalCharacterCount;
    return changed;
}

DisplayOptions displayOptionsOf(const AnalysisSettings &s)
{
    return {s.EnableToolTips,  s.DisableSorting,    s.EnablePrintPreview,
            s.AutoSizeColumns, s.DensityBars,       s.OpenButtonRun,
            s.EditButtonRun,   s.EditTextButtonRun, s.ProjectPath};
}

bool storeDisplayOptions(const DisplayOptions &o, AnalysisSettings &s)
{
    // Both comparisons read the old values, so they must come before the assignments below.
    const bool mark =
        o.DisableSorting != s.DisableSorting || o.AutoSizeColumns != s.AutoSizeColumns;
    if (mark) {
        s.StatisticsDirty = 1;
        s.CompareDirty = 1;
    }
    // The bars are drawn on the Statistics list only.
    const bool bars = o.DensityBars != s.DensityBars;
    if (bars)
        s.StatisticsDirty = 1;
    s.EnableToolTips = o.EnableToolTips;
    s.AutoSizeColumns = o.AutoSizeColumns;
    s.DisableSorting = o.DisableSorting;
    s.DensityBars = o.DensityBars;
    s.EnablePrintPreview = o.EnablePrintPreview;
    s.EditButtonRun = o.EditButtonRun;
    s.OpenButtonRun = o.OpenButtonRun;
    s.EditTextButtonRun = o.EditTextButtonRun;
    s.ProjectPath = o.ProjectPath;
    return mark || bars;
}

std::string withFinalSeparator(std::string_view folder)
{
    std::string out(folder);
    // "docs" becomes "docs/", and "docs/" stays as it is.
    if (!out.empty() && out.back() != '/')
        out += '/';
    return out;
}

int mulDivRounded(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product is formed in 64 bits so two ints can't overflow. Rounding works on magnitudes by
    // adding half the divisor: 7*1/2 gives (7+1)/2 = 4, and -7*1/2 gives -4.
    const std::int64_t product = std::int64_t(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t num = product < 0 ? -product : product;
    const std::int64_t den = c < 0 ? -std::int64_t(c) : c;
    const std::int64_t q = (num + den / 2) / den;
    return static_cast<int>(negative ? -q : q);
}

namespace {
// A zero or negative dpi falls back to 96.
int usableDpi(int dpi)
{
    return dpi > 0 ? dpi : 96;
}
} // namespace

int pointSizeForHeight(int height, int dpi)
{
    // Height -16 at 96 dpi: -16*72 = -1152, then (1152+48)/96 = 12, signed -12, and negated to 12.
    return -mulDivRounded(height, 72, usableDpi(dpi));
}

int heightForPointSize(int points, int dpi)
{
    // 12 points at 96 dpi: 12*96 = 1152, then (1152+36)/72 = 16, and negated to -16.
    return -mulDivRounded(points, usableDpi(dpi), 72);
}

} // namespace zumvo
