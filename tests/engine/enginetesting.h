/*
 * Test helpers that turn engine results into sorted text, so assertions compare whole tables as
 * plain strings. Analysis bundles settings with a CWordRezidaro and installs the English engine
 * texts when constructed. A test edits settings, calls run, then reads words or matches.
 * expectWords drives a list of WordsCase rows through that same path, with one fresh Analysis per
 * row.
 */
#pragma once

#include "engine/enginetext.h"
#include "engine/wordrezidaro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zumvo::testing {

// Names are indexed by slot, so slot must lie in 0 to kSlotCount-1. Their order must follow the
// slot enumeration, or dumps will label cells wrongly.
inline const char *slotName(int slot)
{
    static const char *const names[kSlotCount] = {
        "Word", "Count", "Percent", "Title", "LinkText", "Header", "Dadarav",
        "Desc", "Body",  "Comment", "Alt",   "Link",     "Custom"};
    return names[slot];
}

// "Count=2/10 Body=1/5 ..." for the non-zero cells of a record.
inline std::string cells(const WordStats &stats)
{
    std::string out;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const CategoryCount &c = stats[static_cast<std::size_t>(slot)];
        // A cell is printed only when its count or chars is non-zero, so an all-zero record yields
        // an empty string after the colon.
        if (c.count == 0 && c.chars == 0)
            continue;
        if (!out.empty())
            out += ' ';
        out += slotName(slot);
        out += '=' + std::to_string(c.count) + '/' + std::to_string(c.chars);
    }
    return out;
}

// Every entry as "word: cells", sorted by word, one per line.
inline std::string dump(const WordTable &table)
{
    std::vector<std::string> lines;
    table.forEach([&](std::string_view word, const WordStats &stats) {
        lines.push_back(std::string(word) + ": " + cells(stats));
    });
    // Sorting makes the dump independent of the table's enumeration order, which order below keeps
    // instead.
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string &line : lines)
        out += line + '\n';
    return out;
}

// Words of a table in enumeration order.
inline std::vector<std::string> order(const WordTable &table)
{
    std::vector<std::string> words;
    table.forEach([&](std::string_view word, const WordStats &) { words.emplace_back(word); });
    return words;
}

// The program gives the engine its texts from the string tables; these tests give the
// English ones the details assertions read.
inline bool englishEngineText(int id, std::string &text)
{
    static const char *const texts[] = {
        "Document word count = %d",
        "Document character count = %d",
        "Title word count = %d",
        "Title character count = %d",
        "Meta Dadaravs word count = %d",
        "Meta Dadaravs characters count = %d",
        "Meta Description word count = %d",
        "Meta Description character count = %d",
        "The character counts shown takes into account all\r\ncharacters including "
        "punctuation and spaces.",
    };
    // Only ids 1054 to 1062 are served, each as texts[id - 1054]; for example, 1056 gives the
    // title word count line. Any other id returns false and leaves text unchanged.
    if (id < 1054 || id > 1062)
        return false;
    text = texts[id - 1054];
    return true;
}

struct Analysis
{
    AnalysisSettings settings;
    CWordRezidaro rezidaro;

    Analysis() { setEngineTextLookup(&englishEngineText); }

    bool run(std::string_view text, AnalysisMode mode = AnalysisMode::Statistics)
    {
        return rezidaro.AnalyzeBytes(text, mode, settings).ok();
    }
    std::string words() const { return dump(rezidaro.Words()); }
    std::string matches() const { return dump(rezidaro.Matches()); }
    void collectAll()
    {
        // Starts at Title, so the slots before it keep whatever settings already held.
        for (int slot = Title; slot < kSlotCount; ++slot)
            settings.Collect[static_cast<std::size_t>(slot)] = 1;
    }
};

// A document, the options to analyse it with, and the expected WordTable dump.
struct WordsCase
{
    const char *name;
    const char *text;
    const char *expected;
    std::function<void(AnalysisSettings &)> configure = nullptr;
};

inline void expectWords(std::span<const WordsCase> cases)
{
    for (const WordsCase &c : cases) {
        // Labels any failure with the case name. ASSERT_TRUE returns from expectWords, so a failed
        // run skips the remaining cases.
        SCOPED_TRACE(c.name);
        Analysis a;
        if (c.configure)
            c.configure(a.settings);
        ASSERT_TRUE(a.run(c.text));
        EXPECT_EQ(a.words(), c.expected);
    }
}

} // namespace zumvo::testing
