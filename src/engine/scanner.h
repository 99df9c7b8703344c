#pragma once

// The document scanner: the state of one analysis, walked byte by byte. Internal to the
// engine.
#include "engine/documentreader.h"
#include "engine/markermatcher.h"
#include "engine/textutil.h"
#include "engine/wordrezidaro.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace zumvo {

enum CharKind : unsigned char { Separator, WordChar, LessThan, GreaterThan, Quote, Ampersand };

inline bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
inline char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}
inline bool isMetaSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline bool isLinkSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The scanner state of one analysis.
struct CWordRezidaro::Scan
{
    CWordRezidaro &r;
    AnalysisSettings &settings;
    const char *text = nullptr;
    std::size_t end = 0;
    std::size_t pos = 0;

    bool InTag = false;
    bool InScript = false;
    bool InTitle = false;
    bool InHeader = false;
    bool InComment = false;
    bool InDadaravs = false;
    bool InDescription = false;
    bool InLinkTarget = false;
    bool InLinkText = false;
    bool InAlternate = false;
    bool InCustom = false;

    std::size_t MarkPos = 0;
    std::int64_t MarkChars = 0; // characters before MarkPos, counted when first needed
    bool markCounted = true;
    std::uint16_t MarkWordCount = 0;

    std::string &CurrentWord;
    std::string &AttributeWord;

    std::array<CharKind, 256> kind{};
    std::array<bool, 256> runByte{};            // word bytes that may be taken in bulk
    std::array<bool, 256> plainByte{};          // separators whose step only commits the word
    bool custom = false;                        // the custom region scan runs
    std::array<unsigned char, 4> markerBytes{}; // bytes a custom marker may start with
    int markerCount = 0;
    std::string openMarker;
    std::string closeMarker;
    MarkerMatcher openMatcher;
    MarkerMatcher closeMatcher;

    // Characters before a position, counted with a cursor that only moves forward.
    std::size_t charCursor = 0;
    std::int64_t charsBeforeCursor = 0;

    // Last answer of an attribute search: the first match in [from, limit) is at `at`,
    // or there is none when at == limit.
    struct Finder
    {
        std::string_view name;
        std::size_t from = std::numeric_limits<std::size_t>::max();
        std::size_t at = 0;
        std::size_t limit = 0;
    };
    Finder altFinder{"alt="}, hrefFinder{"href"}, nameFinder{"name="}, nameSpaceFinder{"name ="},
        httpEquivFinder{"http-equiv"}, contentFinder{"content="}, contentSpaceFinder{"content ="};
    std::size_t stopFrom = std::numeric_limits<std::size_t>::max();
    std::size_t stopAt = 0;

    Scan(CWordRezidaro &owner, AnalysisSettings &s, std::string &current, std::string &attribute)
        : r(owner)
        , settings(s)
        , CurrentWord(current)
        , AttributeWord(attribute)
    {}

    char at(std::size_t i) const { return i < end ? text[i] : '\0'; }

    // Fixed text at i, ignoring ASCII case. The padding keeps short reads in bounds.
    bool matches(std::size_t i, std::string_view literal) const
    {
        if (i > end)
            return false;
        for (std::size_t k = 0; k < literal.size(); ++k)
            if (lowerAscii(text[i + k]) != literal[k])
                return false;
        return true;
    }

    // A custom marker at i, ignoring ASCII case.
    bool markerAt(std::size_t i, MarkerMatcher &matcher)
    {
        return matcher.matchesAt(std::string_view(text, end), i);
    }

    std::int64_t charsBefore(std::size_t i)
    {
        if (i < charCursor) {
            charCursor = 0;
            charsBeforeCursor = 0;
        }
        const std::size_t stop = i < end ? i : end;
        if (stop > charCursor) {
            const std::string_view span(text + charCursor, stop - charCursor);
            charsBeforeCursor += static_cast<std::int64_t>(utf8Length(span));
            charCursor = stop;
        }
        return charsBeforeCursor + static_cast<std::int64_t>(i - stop);
    }

    // Where a measured region's characters start counting. An alternate text moves only
    // this, so its words still count in an enclosing title or meta text.
    void setMarkPos()
    {
        MarkPos = pos;
        markCounted = false;
    }

    // The start of a title or meta text: characters and words count from here.
    void setMark()
    {
        setMarkPos();
        MarkWordCount = static_cast<std::uint16_t>(r.DocumentWordCount);
    }

    // Characters in [MarkPos, i): a measured region.
    std::int64_t charsSinceMark(std::size_t i)
    {
        if (!markCounted) {
            MarkChars = charsBefore(MarkPos);
            markCounted = true;
        }
        return charsBefore(i) - MarkChars;
    }

    std::uint16_t wordsSinceMark() const
    {
        return static_cast<std::uint16_t>(static_cast<std::uint16_t>(r.DocumentWordCount) -
                                          MarkWordCount);
    }

    bool isStop(std::size_t i) const
    {
        const char c = at(i);
        return c == '\0' || c == '>';
    }

    // First NUL or '>' at or after from (end when none). The answer is kept, so that
    // searches that start again inside one long tag stay linear.
    std::size_t nextStop(std::size_t from)
    {
        if (from >= end)
            return from;
        if (from >= stopFrom && from <= stopAt)
            return stopAt;
        std::size_t i = from;
        while (i < end && text[i] != '\0' && text[i] != '>')
            ++i;
        stopFrom = from;
        stopAt = i;
        return i;
    }

    // Searching an attribute: true with pos on the name, or false with pos on the NUL or
    // '>' that ended the search.
    bool search(Finder &f, std::size_t from)
    {
        const std::size_t stop = nextStop(from);
        std::size_t found = stop;
        if (f.limit == stop && from >= f.from && from <= f.at) {
            found = f.at;
        } else {
            const char first = f.name[0];
            for (std::size_t i = from; i < stop; ++i) {
                if (lowerAscii(text[i]) == first && matches(i, f.name)) {
                    found = i;
                    break;
                }
            }
            f.from = from;
            f.at = found;
            f.limit = stop;
        }
        pos = found;
        return found < stop;
    }

    // The slot a word counts in now, and whether it counts in the totals too.
    int slot(bool &toTotal) const
    {
        toTotal = true;
        if (InAlternate)
            return Alternate;
        if (InLinkTarget)
            return Link;
        if (InTitle)
            return Title;
        if (InDadaravs)
            return MetaDadarav;
        if (InDescription)
            return Description;
        if (InComment)
            return Comment;
        if (InLinkText) {
            toTotal = !InHeader;
            return LinkText;
        }
        if (InHeader)
            return Header;
        return Body;
    }

    void commit() { r.commitWord(*this); }
    // A whole word that lies in the text, committed from there.
    void commitInText(std::string_view w) { r.commitText(*this, w, true); }

    void run();
    void runScalar();
    void step();
    void tag();
    void readAlternate();
    void link(std::size_t p);
    void meta(std::size_t p);
};

} // namespace zumvo
