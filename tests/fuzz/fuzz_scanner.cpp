// Random documents under random settings: the scan must not crash and must give, word for
// word and count for count and on every way over the bytes, what the plain reference
// scanner gives; the engine's UTF-8 decoders must read the document as ICU does.
#include "engine/bytescan.h"
#include "engine/phrasecounter.h"
#include "reference/referencescanner.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace zumvo;

struct Input
{
    std::string_view rest;
    std::uint8_t byte()
    {
        if (rest.empty())
            return 0;
        const auto b = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        return b;
    }
    // A short text: a length byte (at most 15) and that many bytes.
    std::string text()
    {
        const std::size_t wanted = byte() & 15u;
        const std::size_t n = std::min(wanted, rest.size());
        std::string t(rest.substr(0, n));
        rest.remove_prefix(n);
        return t;
    }
};

// A statistics run with phrases of length counted (length 0: none): the phrases and their
// counts, then the words and their counts in table order.
std::string phraseRun(std::string_view document, const AnalysisSettings &settings, int length)
{
    PhraseCounter counter(length > 0 ? length : 2);
    CWordRezidaro r;
    if (length > 0)
        r.SetPhraseCounter(&counter);
    AnalysisSettings s = settings;
    r.AnalyzeBytes(document, AnalysisMode::Statistics, s);
    std::string out;
    const auto addCells = [&out](const WordStats &stats) {
        for (const CategoryCount &c : stats)
            out += ' ' + std::to_string(c.count) + '/' + std::to_string(c.chars);
        out += '\n';
    };
    if (length > 0) {
        for (std::size_t p = 0; p < counter.distinct(); ++p) {
            out += counter.text(p);
            addCells(counter.stats(p));
        }
    }
    out += "--\n";
    r.Words().forEach([&](std::string_view w, const WordStats &stats) {
        out += w;
        addCells(stats);
    });
    return out + std::to_string(r.DocumentWordCount);
}

void fail(const std::string &what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input in{std::string_view(reinterpret_cast<const char *>(data), size)};
    AnalysisSettings settings;
    const std::uint16_t flags = static_cast<std::uint16_t>(in.byte() | (in.byte() << 8));
    for (int slot = Title; slot < kSlotCount; ++slot)
        settings.Collect[static_cast<std::size_t>(slot)] = (flags >> (slot - Title)) & 1;
    const std::uint8_t options = in.byte();
    settings.MinusJoin = options & 1;
    settings.UnderscoreJoin = (options >> 1) & 1;
    settings.SlashJoin = (options >> 2) & 1;
    settings.NoNumericWords = (options >> 3) & 1;
    settings.NoWordsWithEmbeddedNumbers = (options >> 4) & 1;
    settings.KillWordTerminalS = (options >> 5) & 1;
    settings.CaseInsensitive = (options >> 6) & 1;
    settings.MinWordLength = static_cast<int>(in.byte() % 8) - 1;
    const auto mode = static_cast<AnalysisMode>(in.byte() % 4);
    settings.CustomEndString = in.text();
    settings.CustomStartString = in.text();
    const std::string keywords = in.text();
    const std::string_view document = in.rest;

    if (const std::string d = reference::compareWithEngine(document, mode, settings, keywords);
        !d.empty())
        fail(d);
    // Each way over the bytes gives the same as the reference.
    const reference::Result expected = reference::analyze(document, mode, settings, keywords);
    for (const ScanPath path : {ScanPath::Scalar, ScanPath::Sse2, ScanPath::Avx2}) {
        if (path == ScanPath::Avx2 && fastestScanPath() != ScanPath::Avx2)
            continue;
        forceScanPath(path);
        const std::string d = reference::difference(
            expected, reference::analyzeWithEngine(document, mode, settings, keywords));
        forceScanPath(std::nullopt);
        if (!d.empty())
            fail(std::string(scanPathName(path)) + " scan: " + d);
    }
    // With the last option bit, a phrase run: the same phrases on every path, and the same
    // words as without phrases.
    if (mode == AnalysisMode::Statistics && (options >> 7) != 0) {
        const int length = 2 + static_cast<int>((flags >> 10) % 3);
        forceScanPath(ScanPath::Scalar);
        const std::string words = phraseRun(document, settings, 0);
        const std::string scalarPhrases = phraseRun(document, settings, length);
        if (scalarPhrases.substr(scalarPhrases.find("--\n")) != words)
            fail("phrases change the words:\n" + scalarPhrases + "\nwithout:\n" + words);
        for (const ScanPath path : {ScanPath::Sse2, ScanPath::Avx2}) {
            if (path == ScanPath::Avx2 && fastestScanPath() != ScanPath::Avx2)
                continue;
            forceScanPath(path);
            const std::string got = phraseRun(document, settings, length);
            if (got != scalarPhrases)
                fail(std::string(scanPathName(path)) + " phrases:\n" + got + "\nscalar:\n" +
                     scalarPhrases);
        }
        forceScanPath(std::nullopt);
    }
    for (std::string_view text : {document, std::string_view(keywords)})
        if (const std::string d = reference::decoderDifference(text); !d.empty())
            fail(d);
    return 0;
}
