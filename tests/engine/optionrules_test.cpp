/*
 * Tests the rules that copy option structs into AnalysisSettings and back. Storing reports whether
 * anything changed and sets the Statistics and Compare dirty flags to match. Markers and fixed
 * columns follow set storage rules, folders gain one trailing separator, and font heights and
 * point sizes convert with rounding. Each test starts from clean settings, reads options out,
 * edits them, stores them and reads them back.
 */
#include "engine/optionrules.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zumvo;

namespace {
// Both dirty flags start at zero, so a test can see whether a store set them.
AnalysisSettings clean()
{
    AnalysisSettings s;
    s.StatisticsDirty = 0;
    s.CompareDirty = 0;
    return s;
}
} // namespace

TEST(AnalysisOptionRules, OnlyARealChangeMarksBothResultPages)
{
    struct Case
    {
        const char *what;
        std::function<void(AnalysisOptions &)> change;
        bool marks;
    };
    const Case cases[] = {
        {"nothing", [](AnalysisOptions &) {}, false},
        {"red highlight only", [](AnalysisOptions &o) { o.CheckMultipleDadarav = 0; }, true},
        {"a collect box", [](AnalysisOptions &o) { o.Collect[Comment] = 1; }, true},
        {"the opening marker", [](AnalysisOptions &o) { o.OpeningMarker = "<!--s-->"; }, true},
        {"the minimum length", [](AnalysisOptions &o) { o.MinWordLength = 0; }, true},
        {"the column contents", [](AnalysisOptions &o) { o.ColumnShowAlso = 2; }, true},
        {"a total row", [](AnalysisOptions &o) { o.ShowTotalWordCount = 1; }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        AnalysisSettings s = clean();
        AnalysisOptions o = analysisOptionsOf(s);
        c.change(o);
        // Any change, even one that only affects highlighting, must return true and set both
        // flags. An unchanged struct leaves both flags at zero.
        EXPECT_EQ(storeAnalysisOptions(o, s), c.marks);
        EXPECT_EQ(s.StatisticsDirty, c.marks ? 1 : 0);
        EXPECT_EQ(s.CompareDirty, c.marks ? 1 : 0);
        EXPECT_TRUE(analysisOptionsOf(s) == o);
    }
}

TEST(AnalysisOptionRules, MarkersGoUnderTheirReversedKeysAsTyped)
{
    AnalysisSettings s = clean();
    AnalysisOptions o = analysisOptionsOf(s);
    o.OpeningMarker = "  <start> ";
    o.ClosingMarker = "<end>";
    storeAnalysisOptions(o, s);
    // The opening marker lands in CustomEndString and the closing one in CustomStartString, with
    // surrounding spaces kept as typed.
    EXPECT_EQ(s.CustomEndString, "  <start> ");
    EXPECT_EQ(s.CustomStartString, "<end>");
}

TEST(AnalysisOptionRules, FixedColumnsStayCollected)
{
    AnalysisSettings s = clean();
    AnalysisOptions o = analysisOptionsOf(s);
    o.Collect.fill(0);
    storeAnalysisOptions(o, s);
    // Word, Count and Percent are forced back to 1 even when every box was cleared, while Body
    // takes the cleared value.
    EXPECT_EQ(s.Collect[Word], 1);
    EXPECT_EQ(s.Collect[Count], 1);
    EXPECT_EQ(s.Collect[Percent], 1);
    EXPECT_EQ(s.Collect[Body], 0);
}

TEST(DisplayOptionRules, OnlySortingAndAutosizeMarkTheResultPages)
{
    struct Case
    {
        const char *what;
        std::function<void(DisplayOptions &)> change;
        bool marks;
        // Defaults to marks, so only the density-bars row needs a second value.
        bool comparePage = marks; // the density bars leave the Compare page alone
    };
    const Case cases[] = {
        {"nothing", [](DisplayOptions &) {}, false},
        {"autosize", [](DisplayOptions &o) { o.AutoSizeColumns = 1; }, true},
        {"sorting", [](DisplayOptions &o) { o.DisableSorting = 1; }, true},
        {"a program", [](DisplayOptions &o) { o.OpenButtonRun = "/usr/bin/my editor"; }, false},
        {"tool tips", [](DisplayOptions &o) { o.EnableToolTips = 0; }, false},
        {"preview", [](DisplayOptions &o) { o.EnablePrintPreview = 0; }, false},
        {"the project folder", [](DisplayOptions &o) { o.ProjectPath = "/srv/sites/"; }, false},
        {"density bars", [](DisplayOptions &o) { o.DensityBars = 1; }, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        AnalysisSettings s = clean();
        DisplayOptions o = displayOptionsOf(s);
        c.change(o);
        EXPECT_EQ(storeDisplayOptions(o, s), c.marks);
        EXPECT_EQ(s.StatisticsDirty, c.marks ? 1 : 0);
        // Density bars set StatisticsDirty but leave CompareDirty at zero, so this check uses
        // comparePage rather than marks.
        EXPECT_EQ(s.CompareDirty, c.comparePage ? 1 : 0);
        const DisplayOptions back = displayOptionsOf(s);
        EXPECT_EQ(back.OpenButtonRun, o.OpenButtonRun);
        EXPECT_EQ(back.AutoSizeColumns, o.AutoSizeColumns);
        EXPECT_EQ(back.ProjectPath, o.ProjectPath);
        EXPECT_EQ(back.EnableToolTips, o.EnableToolTips);
        EXPECT_EQ(back.DensityBars, o.DensityBars);
    }
}

TEST(DisplayOptionRules, AFolderGetsOneFinalSlash)
{
    const std::pair<const char *, const char *> cases[] = {
        {"", ""},
        {"/", "/"},
        {"/srv/sites", "/srv/sites/"},
        {"/srv/sites/", "/srv/sites/"},
        {"sites", "sites/"},
        {"/my sites", "/my sites/"},
    };
    // A separator is appended only when the path is non-empty and does not already end in one, so
    // an empty path and a lone slash come back unchanged.
    for (const auto &[in, out] : cases)
        EXPECT_EQ(withFinalSeparator(in), out) << in;
}

TEST(FontSizeRules, PointsAndPixelsConvertWithRounding)
{
    struct Case
    {
        int height, dpi, points;
    };
    // The size shown for a stored height, halves rounded away from zero.
    const Case shown[] = {
        {-16, 96, 12},  {-13, 96, 10},  {10, 96, -8}, {0, 96, 0},
        {-17, 120, 10}, {-32, 192, 12}, {-16, 0, 12}, // no dpi known: 96
    };
    // Worked case: -16 at 96 dpi is 16 x 72 / 96 = 12 points. -13 gives 9.75, shown as 10. A
    // positive 10 gives -7.5, which rounds away from zero to -8.
    for (const Case &c : shown)
        EXPECT_EQ(pointSizeForHeight(c.height, c.dpi), c.points) << c.height << " at " << c.dpi;
    const Case heights[] = {{-16, 96, 12}, {-13, 96, 10}, {0, 96, 0}, {-20, 120, 12}};
    // The reverse direction: 10 points at 96 dpi is 10 x 96 / 72 = 13.33, stored as -13. 12 points
    // at 120 dpi gives -20.
    for (const Case &c : heights)
        EXPECT_EQ(heightForPointSize(c.points, c.dpi), c.height) << c.points << " at " << c.dpi;
    // 5 x 3 / 2 is 7.5, which rounds away from zero to 8, or to -8 for the negative input; a zero
    // divisor yields -1.
    EXPECT_EQ(mulDivRounded(5, 3, 2), 8);
    EXPECT_EQ(mulDivRounded(-5, 3, 2), -8);
    EXPECT_EQ(mulDivRounded(1, 1, 0), -1);
}
