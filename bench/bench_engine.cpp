// Engine throughput on generated documents: HTML-like pages with a small vocabulary, and
// text with very many distinct words (the table must stay O(1) per lookup).
#include "engine/wordrezidaro.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

using namespace zumvo;

// Builds a page of at least bytes characters: a fixed head, then paragraphs of 12 words drawn from
// the 15-word vocabulary, with a comma after the fifth and tenth words (i = 4 and 9) and a link at
// the end. The loop checks the size only between paragraphs, so the page can run past bytes by up
// to one paragraph.
std::string htmlPage(std::size_t bytes)
{
    // The fixed seed makes every run produce the same text, so timings stay comparable.
    std::mt19937 random(1);
    const char *const vocabulary[] = {"keyword",  "density", "page",   "the",    "and",
                                      "analysis", "web",     "author", "search", "engine",
                                      "Title",    "HTML",    "meta",   "text",   "body"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(vocabulary) - 1);
    std::string out = "<html><head><title>Keyword density</title>"
                      "<meta name=\"keywords\" content=\"keyword, density\"></head><body>";
    while (out.size() < bytes) {
        out += "<p class=\"text\">";
        for (int i = 0; i < 12; ++i) {
            out += vocabulary[pick(random)];
            out += i % 5 == 4 ? ", " : " ";
        }
        out += "<a href=\"http://example.org/page.html\">link text</a> &nbsp;</p>\n";
    }
    return out;
}

// Writes each picked number n in base 26, lowest digit first, as the letters a to z, followed by
// "x ". For example, 27 gives "bbx" and 26 gives "abx". Different numbers give different words, so
// vocabulary sets how many distinct words the text can hold.
std::string distinctWords(std::size_t bytes, std::size_t vocabulary)
{
    std::mt19937 random(2);
    std::uniform_int_distribution<std::size_t> pick(0, vocabulary - 1);
    std::string out;
    while (out.size() < bytes) {
        std::size_t n = pick(random);
        do {
            out += static_cast<char>('a' + n % 26);
            n /= 26;
        } while (n);
        out += "x ";
    }
    return out;
}

void run(benchmark::State &state, const std::string &text)
{
    AnalysisSettings settings;
    CWordRezidaro rezidaro;
    for (auto _ : state) {
        rezidaro.AnalyzeBytes(text, AnalysisMode::Statistics, settings);
        // Keeps the analysis from being optimised away; the "distinct" counter below reads the
        // words left by the last pass.
        benchmark::DoNotOptimize(rezidaro.DocumentWordCount);
    }
    // Counts the whole text once per iteration, so the report shows bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["distinct"] = static_cast<double>(rezidaro.Words().size());
}

void BM_HtmlPage(benchmark::State &state)
{
    const std::string text = htmlPage(static_cast<std::size_t>(state.range(0)));
    run(state, text);
}
BENCHMARK(BM_HtmlPage)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

void BM_DistinctWords(benchmark::State &state)
{
    const std::string text = distinctWords(32 << 20, static_cast<std::size_t>(state.range(0)));
    run(state, text);
}
BENCHMARK(BM_DistinctWords)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Custom markers: a page of short paragraphs and an opening marker that repeats them and
// then differs, so that a comparison at each paragraph runs on for the marker's length.
void BM_CustomMarker(benchmark::State &state)
{
    const auto markerBytes = static_cast<std::size_t>(state.range(0));
    const auto pageBytes = static_cast<std::size_t>(state.range(1));
    const std::string paragraph = "<p>keyword density ";
    std::string page;
    while (page.size() < pageBytes)
        page += paragraph;
    std::string marker;
    // The + 1 leaves room for the final '#', and resize cuts the last paragraph to fit. With 4
    // bytes the marker is "<p>#".
    while (marker.size() + 1 < markerBytes)
        marker += paragraph;
    marker.resize(markerBytes - 1);
    // The page has no '#', so the marker matches the page up to its last byte and then fails.
    marker += '#';

    AnalysisSettings settings;
    settings.Collect[Custom] = 1;
    settings.CustomEndString = marker;
    settings.CustomStartString = "</custom>";
    CWordRezidaro rezidaro;
    for (auto _ : state) {
        rezidaro.AnalyzeBytes(page, AnalysisMode::Statistics, settings);
        benchmark::DoNotOptimize(rezidaro.DocumentWordCount);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
// Each pair is {marker bytes, page bytes}: short and long markers over 1 MiB and 5 MiB pages.
BENCHMARK(BM_CustomMarker)
    ->Args({4, 1 << 20})
    ->Args({16 << 10, 1 << 20})
    ->Args({4, 5 << 20})
    ->Args({1 << 20, 5 << 20})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
