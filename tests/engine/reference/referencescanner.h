#pragma once

// A second, deliberately plain scanner: one byte per step, no tables, no caches, no fast
// paths, written from the scanning and counting rules alone. The fuzzer and the engine
// tests compare CWordRezidaro with it.
#include "engine/analysissettings.h"
#include "engine/wordrezidaro.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zumvo::reference {

struct Entry
{
    std::string word;
    WordStats stats{};
};

// Everything an analysis leaves behind, tables in enumeration order.
struct Result
{
    bool ok = false;
    std::vector<Entry> words;
    std::vector<Entry> matches;
    std::array<std::int64_t, kSlotCount> wordTotal{};
    std::array<std::int64_t, kSlotCount> charTotal{};
    std::int64_t documentWords = 0;
    std::int64_t documentChars = 0;
    std::uint16_t titleWords = 0;
    std::uint16_t dadaravsWords = 0;
    std::uint16_t descriptionWords = 0;
    std::int64_t titleChars = 0;
    std::int64_t dadaravsChars = 0;
    std::int64_t descriptionChars = 0;
    std::string openMarker; // the settings' opening marker after the analysis
};

// Characters as the program counts them: a well-formed UTF-8 sequence is one, so is each
// byte outside one. Decoded with ICU's U8_NEXT.
std::size_t characters(std::string_view text);

// How the engine's two decoders (the character counter and the lower-caser) read text,
// against U8_NEXT: the first difference, or an empty text.
std::string decoderDifference(std::string_view text);

// One analysis of bytes as read from a file, with keywords set first (ignored in the
// mode Statistics). settings is not changed; the trimmed marker is in the result. The
// word table is empty in the keyword modes.
Result analyze(std::string_view bytes, AnalysisMode mode, const AnalysisSettings &settings,
               std::string_view keywords);

// The engine's answer to the same question, in the same form.
Result analyzeWithEngine(std::string_view bytes, AnalysisMode mode,
                         const AnalysisSettings &settings, std::string_view keywords);

// The first difference between two results, or an empty text when they are the same.
std::string difference(const Result &expected, const Result &actual);

// Both analyses of one input; the first difference, or an empty text.
std::string compareWithEngine(std::string_view bytes, AnalysisMode mode,
                              const AnalysisSettings &settings, std::string_view keywords);

} // namespace zumvo::reference
