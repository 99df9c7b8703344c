// The engine against the plain reference scanner, over generated pages that mix every
// construct the scanner knows, under random settings and modes.
#include "reference/referencescanner.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zumvo {
namespace {

// Pieces that open and close every state, break words in odd places, and carry text of
// every kind: UTF-8, stray bytes, entities, numbers, joined words, line ends and markers.
const std::vector<std::string> &pieces()
{
    // Built once on first call and shared by every later call; randomDocument draws indices over
    // its full size, so a piece added here is picked at once with no other change.
    static const std::vector<std::string> all = {
        "<title>",
        "</title>",
        "<TITLE>",
        "<title lang=en>",
        "<h1>",
        "<H3 class=x>",
        "</h2>",
        "</h1x>",
        "<p>",
        "<P>",
        "<a href=\"http://www.shop.com/index.html\">",
        "<a href = \"https://a.net/b/c.php?d=e\">",
        "<a href=mailto:me@x.org>",
        "<a>",
        "</a>",
        "<area href=\"map.htm\">",
        "</map>",
        "<img src=x.png alt=\"Red apple\">",
        "<img alt=plain>",
        "<img alt=\"open",
        "<img >",
        "<img\nalt=\"no\">",
        "<meta name=\"keywords\" content=\"",
        "<meta content=\"",
        " name=\"description\">",
        "<meta http-equiv=\"keywords\" content=",
        "<meta name = keywords content =\"",
        "<meta>",
        "<meta charset=utf-8>",
        "<!--",
        "-->",
        "<!DOCTYPE html>",
        "<script>",
        "</script>",
        "<br>",
        "<b>",
        "</b>",
        "<",
        ">",
        "\"",
        "'",
        "&nbsp;",
        "&amp",
        "&#233;",
        "&lt;",
        "&x;",
        "&",
        " ",
        "  ",
        "\t",
        "\r\n",
        "\n",
        "\r",
        ".",
        ",",
        "-",
        "_",
        "/",
        "\0",
        "red",
        "Red",
        "apple",
        "APPLE",
        "apples",
        "redapple",
        "red-apple",
        "red_apple",
        "s",
        "is",
        "a",
        "45",
        "45E4",
        "3d",
        "0x1F",
        "x45",
        "-5",
        "-0",
        "1e-999",
        "cnt1",
        "www",
        "com",
        "html",
        "aspect",
        "caf\xC3\xA9",
        "CAF\xC3\x89",
        "\xC4\xB0stanbul",
        "\xE2\x84\xAA",
        "\xE2\x82\xAC",
        "\xC2\xA0",
        "\xC2\xB5",
        "\xE2\x80\x94",
        "\xE2\x80",
        "\xF0\x9F\x98\x80",
        "\xFF",
        "\xC3",
        "\xE2\x82",
        "\xC0\xAF",
        "\xED\xA0\x80",
        "[[",
        "]]",
        "[[ ",
        "BEGIN",
        "end",
        "\x1A",
    };
    return all;
}

std::string randomDocument(std::mt19937 &rng)
{
    // Zero pieces gives an empty document, so both analyses must also agree on the failing case,
    // where the result's ok flag stays false.
    std::uniform_int_distribution<std::size_t> count(0, 60);
    std::uniform_int_distribution<std::size_t> pick(0, pieces().size() - 1);
    std::string doc;
    for (std::size_t n = count(rng); n > 0; --n) {
        // The \x1A piece ends the text; keep it rare.
        const std::string &p = pieces()[pick(rng)];
        // Three of every four draws of the 0x1A piece are dropped, and a dropped draw still uses
        // up one of the counted steps, so documents that hold it are also shorter on average.
        if (p == "\x1A" && rng() % 4 != 0)
            continue;
        doc += p;
    }
    return doc;
}

AnalysisSettings randomSettings(std::mt19937 &rng)
{
    AnalysisSettings s;
    // The low bit of the next draw, 0 or 1, is used for every on/off setting below.
    const auto bit = [&rng] { return static_cast<int>(rng() & 1u); };
    for (int slot = Title; slot < kSlotCount; ++slot)
        s.Collect[static_cast<std::size_t>(slot)] = bit();
    s.MinusJoin = bit();
    s.UnderscoreJoin = bit();
    s.SlashJoin = bit();
    s.NoNumericWords = bit();
    s.NoWordsWithEmbeddedNumbers = bit();
    s.KillWordTerminalS = bit();
    s.CaseInsensitive = bit();
    // rng() % 5 gives 0 to 4, so the minimum length runs from -1 to 3, and a negative minimum is
    // tried as well.
    s.MinWordLength = static_cast<int>(rng() % 5) - 1;
    // Markers that are empty, padded with spaces, the same as HTML comment delimiters, a two-byte
    // UTF-8 sequence or a single letter that occurs inside the words of pieces().
    static const char *const markers[] = {"",    "[[",   " [[ ", "]]",       "begin",
                                          "END", "<!--", "-->",  "\xC3\xA9", "a"};
    // Opening and closing markers are drawn independently, so equal markers and an empty closing
    // marker both occur; as the scanner tests show, CustomEndString is the one that opens a
    // region.
    s.CustomEndString = markers[rng() % std::size(markers)];
    s.CustomStartString = markers[rng() % std::size(markers)];
    return s;
}

std::string randomKeywords(std::mt19937 &rng)
{
    static const char *const texts[] = {"red apple", "red",        "Apple",
                                        "apples",    "red  apple", "caf\xC3\xA9 red",
                                        "",          "is a",       "red apple red"};
    // Keyword texts with a repeated word, a double space, a multi-byte word, an empty text and
    // words that also occur in pieces(), so the match tables get hits.
    return texts[rng() % std::size(texts)];
}

TEST(ReferenceScanner, EngineAgreesOnGeneratedPages)
{
    // A fixed seed draws the same 4000 cases on every run, so a reported case number reproduces;
    // the draw order (document, settings, mode, keywords) must stay as it is for those numbers to
    // keep pointing at the same case.
    std::mt19937 rng(20261215);
    for (int i = 0; i < 4000; ++i) {
        const std::string doc = randomDocument(rng);
        const AnalysisSettings settings = randomSettings(rng);
        // rng() % 4 picks one of four modes, numbered 0 to 3.
        const auto mode = static_cast<AnalysisMode>(rng() % 4);
        const std::string keywords = randomKeywords(rng);
        const std::string d = reference::compareWithEngine(doc, mode, settings, keywords);
        // ASSERT stops at the first disagreement, so only one case is reported per run.
        ASSERT_EQ(d, "") << "case " << i << " mode " << static_cast<int>(mode);
    }
}

TEST(ReferenceScanner, EngineAgreesOnManyDistinctWords)
{
    // Past 65536 distinct words the engine applies its counts a few words late; words of up
    // to 8 bytes, and of 9 to 16 (kept in two 8-byte words), take that way in line.
    for (const std::string prefix : {"", "Longer"}) {
        std::string doc = "<title>Big list</title><meta name=\"keywords\" content=\"w1 w2\">";
        for (int i = 0; i < 70000; ++i) {
            std::string word;
            // Writes i in base 26, lowest digit first, one letter per digit; word.empty() makes i
            // = 0 give one letter. Example: i = 27 gives 'b' for 27 % 26 = 1, then 'b' for 1, so
            // "bb". Every seventh word is in capitals.
            for (int v = i; v > 0 || word.empty(); v /= 26)
                word += static_cast<char>((i % 7 == 0 ? 'A' : 'a') + v % 26);
            // 70000 needs four base-26 digits (26^3 = 17576), so plain words have 1 to 4 bytes and
            // "Longer" words 7 to 10 bytes, the two widths the comment above names.
            word = prefix + word;
            // One word in a thousand appears as both a link target and link text, so the link
            // slots also pass the 65536 mark.
            doc += i % 1000 == 0 ? "<a href=\"x/" + word + "\">" + word + "</a> " : word + ' ';
            // Every 5000th word also falls inside a custom region and a heading.
            if (i % 5000 == 0)
                doc += "[[ custom " + word + " ]] <h2>" + word + "</h2>";
        }
        AnalysisSettings settings;
        settings.Collect[Custom] = 1;
        settings.CustomEndString = "[[";
        // "[[" opens the region and "]]" closes it, matching the text the loop writes.
        settings.CustomStartString = "]]";
        for (int caseInsensitive : {0, 1}) {
            settings.CaseInsensitive = caseInsensitive;
            // Statistics mode ignores keywords, so none are passed.
            EXPECT_EQ(reference::compareWithEngine(doc, AnalysisMode::Statistics, settings, {}), "")
                << prefix;
        }
    }
}

TEST(ReferenceScanner, DecodersReadAsIcuDoes)
{
    // Bytes drawn mostly from the ranges where decoders go wrong: lead bytes at their
    // limits, continuation bytes, and ASCII between them.
    static const unsigned char interesting[] = {
        0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xC3,
        0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    std::mt19937 rng(9);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        // Texts of 0 to 8 bytes; about one byte in four is drawn from all 256 values, the rest
        // from the table above.
        for (std::size_t n = rng() % 9; n > 0; --n)
            text.push_back(static_cast<char>(
                rng() % 4 == 0 ? rng() % 256 : interesting[rng() % std::size(interesting)]));
        ASSERT_EQ(reference::decoderDifference(text), "");
    }
    // Every character, well formed, and capital letters beyond ASCII.
    std::string all;
    // Every code point is encoded up to 0x3000, which covers all two-byte forms; above that, steps
    // of 97 sample the three- and four-byte forms.
    for (char32_t c = 0x80; c < 0x110000; c += (c < 0x3000 ? 1 : 97)) {
        // Surrogate code points have no well-formed UTF-8 form, so they are left out.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        // Encodes c by hand as UTF-8. Example: c = 0xE9 gives 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80
        // | (0xE9 & 0x3F) = 0xA9.
        if (c < 0x800) {
            all += static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            all += static_cast<char>(0xE0 | (c >> 12));
            all += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {
            all += static_cast<char>(0xF0 | (c >> 18));
            all += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            all += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        all += static_cast<char>(0x80 | (c & 0x3F));
    }
    // All the encoded characters go in as one text, so a decoder that loses its place after one
    // sequence shows up here.
    EXPECT_EQ(reference::decoderDifference(all), "");
}

} // namespace
} // namespace zumvo
