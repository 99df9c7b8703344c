// Random documents under random settings: the scan must not crash, must agree with its
// byte-at-a-time form, and its totals must add up.
#include "engine/wordrezidaro.h"

#include <cstdint>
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

std::string fingerprint(const CWordRezidaro &r)
{
    std::string out;
    for (const WordTable *table : {&r.Words(), &r.Matches()}) {
        table->forEach([&](std::string_view word, const WordStats &stats) {
            out += word;
            for (const CategoryCount &c : stats)
                out += ':' + std::to_string(c.count) + '/' + std::to_string(c.chars);
            out += '\n';
        });
        out += "--\n";
    }
    std::string details;
    r.FormatDetails(details);
    out += details;
    for (int slot = 0; slot < kSlotCount; ++slot)
        out += std::to_string(r.CategoryWordTotal[static_cast<std::size_t>(slot)]) + ',' +
               std::to_string(r.CategoryCharTotal[static_cast<std::size_t>(slot)]) + ';';
    return out;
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

    AnalysisSettings settings2 = settings;
    CWordRezidaro fast;
    CWordRezidaro plain;
    plain.setByteAtATime(true);
    fast.SetDadaravs(keywords);
    plain.SetDadaravs(keywords);
    const bool ok = fast.AnalyzeBytes(document, mode, settings).ok();
    const bool ok2 = plain.AnalyzeBytes(document, mode, settings2).ok();
    if (ok != ok2 || fingerprint(fast) != fingerprint(plain) ||
        settings.CustomEndString != settings2.CustomEndString)
        std::abort();

    std::int64_t counted = 0;
    fast.Words().forEach([&](std::string_view, const WordStats &s) { counted += s[Count].count; });
    if (counted != fast.CategoryWordTotal[Count])
        std::abort();
    if (!ok && (!fast.Words().empty() || fast.DocumentWordCount != 0))
        std::abort();
    return 0;
}
