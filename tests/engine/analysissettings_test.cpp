/*
 * Tests LoadSettings and SaveSettings against a MemorySettingsStore that records which keys are
 * read and written. The table from settingFields fixes the key order of both calls. For each field
 * it also gives the default used when a value is missing or of the wrong type. Values pass through
 * unchanged, without range checks.
 */
#include "engine/analysissettings.h"
#include "engine/memorysettingsstore.h"

#include <gtest/gtest.h>

namespace zumvo {
namespace {

// Lists the table's keys in order, the sequence every load and save is expected to touch.
std::vector<std::string> keys()
{
    std::vector<std::string> k;
    for (const SettingField &f : settingFields())
        k.emplace_back(f.key);
    return k;
}

TEST(AnalysisSettings, EmptyStoreGivesDefaults)
{
    MemorySettingsStore store;
    AnalysisSettings s;
    // These values are set first so the test can show that loading from an empty store replaces
    // them with defaults instead of leaving them.
    s.MinWordLength = 9;
    s.StatisticsDirty = s.CompareDirty = 0;
    LoadSettings(s, store);

    EXPECT_EQ(s.Collect, (std::array<int, kSlotCount>{1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(s.MinWordLength, 2);
    EXPECT_EQ(s.CaseInsensitive, 1);
    EXPECT_EQ(s.EnableToolTips, 1);
    EXPECT_EQ(s.AutoSizeColumns, 3);
    EXPECT_EQ(s.EnablePrintPreview, 1);
    EXPECT_EQ(s.LiveResults, 1);
    EXPECT_EQ(s.CheckMultipleDadarav, 1);
    EXPECT_EQ(s.PrintFontName, "Arial");
    EXPECT_EQ(s.PrintFontHeight, 10);
    EXPECT_EQ(s.StatisticsDirty, 1);
    EXPECT_EQ(s.CompareDirty, 1);
    EXPECT_EQ(store.reads(), keys()) << "read in table order";
    EXPECT_EQ(keys().front(), "BodyWords");
    EXPECT_EQ(keys().back(), "MainWindowRect");
}

// Out-of-range values such as 5000 and -3 survive a save and load unchanged.
TEST(AnalysisSettings, RoundTripWithoutRangeChecks)
{
    AnalysisSettings s;
    s.Collect[Comment] = 1;
    s.Collect[Body] = 0;
    s.MinWordLength = 5000;
    s.SearchMode = -3;
    s.CustomEndString = "  <!--start-->";
    s.ProjectPath = "/home/me/site with spaces";
    s.MainWindowRect = "10,20,810,620";
    s.Dadarav = "red apple \xC3\xA9t\xC3\xA9";

    MemorySettingsStore store;
    SaveSettings(s, store);
    EXPECT_EQ(store.writes(), keys()) << "written in table order, MainWindowRect last";
    // The Comment slot of Collect is stored under Options/CommentWords.
    EXPECT_EQ(std::get<int>(store.values().at("Options/CommentWords")), 1);

    AnalysisSettings loaded;
    LoadSettings(loaded, store);
    EXPECT_EQ(loaded.Collect, s.Collect);
    EXPECT_EQ(loaded.MinWordLength, 5000);
    EXPECT_EQ(loaded.SearchMode, -3);
    EXPECT_EQ(loaded.CustomEndString, s.CustomEndString);
    EXPECT_EQ(loaded.ProjectPath, s.ProjectPath);
    EXPECT_EQ(loaded.MainWindowRect, s.MainWindowRect);
    EXPECT_EQ(loaded.Dadarav, s.Dadarav);
}

// A string where a number belongs, a number where a string belongs, and a key under a section
// other than kOptionsSection each leave their field at its default.
TEST(AnalysisSettings, UnreadableValueGivesTheDefault)
{
    MemorySettingsStore store;
    store.put(kOptionsSection, "MinWordLength", std::string("three"));
    store.put(kOptionsSection, "PrintFontName", 12);
    store.put("Other", "CaseInsensitive", 0);
    AnalysisSettings s;
    LoadSettings(s, store);
    EXPECT_EQ(s.MinWordLength, 2);
    EXPECT_EQ(s.PrintFontName, "Arial");
    EXPECT_EQ(s.CaseInsensitive, 1);
}

} // namespace
} // namespace zumvo
