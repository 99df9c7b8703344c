// Over 600 lines on purpose: the reference scanner follows the scanning rules one after
// another in a single plain pass, so that it reads against them; split up it would not.
#include "reference/referencescanner.h"

#include "engine/textutil.h"

#include <algorithm>
#include <cstdlib>
#include <list>
#include <unicode/uchar.h>
#include <unicode/utf8.h>
#include <unordered_map>

namespace zumvo::reference {

namespace {

// The byte lengths of text's characters, in order.
std::vector<std::size_t> characterLengths(std::string_view text)
{
    std::vector<std::size_t> lengths;
    const auto *s = reinterpret_cast<const std::uint8_t *>(text.data());
    const auto n = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < n) {
        const std::int32_t start = i;
        UChar32 c = 0;
        // U8_NEXT moves i past one character and leaves c negative when the bytes there are
        // ill-formed, so i - start is the byte length in both cases.
        U8_NEXT(s, i, n, c);
        if (c < 0) {
            // U8_NEXT skips a whole ill-formed stretch; each of its bytes counts alone.
            for (std::int32_t k = start; k < i; ++k)
                lengths.push_back(1);
        } else {
            lengths.push_back(static_cast<std::size_t>(i - start));
        }
    }
    return lengths;
}

// Lowers text one code point at a time with u_tolower and copies ill-formed stretches through
// unchanged. It is the value decoderDifference holds lowerUtf8 to, and the key form addWord uses
// when CaseInsensitive is set.
std::string lowered(std::string_view text)
{
    std::string out;
    const auto *s = reinterpret_cast<const std::uint8_t *>(text.data());
    const auto n = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < n) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(s, i, n, c);
        if (c < 0) {
            out.append(
                text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
            continue;
        }
        c = u_tolower(c);
        char buffer[4];
        std::int32_t length = 0;
        // A code point takes at most four UTF-8 bytes, so the four-byte buffer is always large
        // enough for the unchecked append.
        U8_APPEND_UNSAFE(buffer, length, c);
        out.append(buffer, static_cast<std::size_t>(length));
    }
    return out;
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

bool isLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Adds through uint32, so a per-word cell wraps modulo 2^32 instead of overflowing a signed int; a
// cell at 2147483647 plus 1 becomes -2147483648.
void add(std::int32_t &cell, std::int64_t n)
{
    cell =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(cell) + static_cast<std::uint32_t>(n));
}

// The chained hash table with 17 buckets; a new word goes to the head of its chain.
class Table
{
public:
    // m_index does the lookup; the buckets only keep the order that entries() reports. The hash
    // multiplies by 33 and adds each byte as a signed char, so bytes from 0x80 up add negative
    // values that wrap. For "ab": h = 97, then 97 * 33 + 98 = 3299, and 3299 % 17 = 1, so "ab"
    // goes to the head of bucket 1.
    WordStats &findOrAdd(const std::string &key)
    {
        auto found = m_index.find(key);
        if (found != m_index.end())
            return *found->second;
        std::uint32_t h = 0;
        for (char c : key)
            h = h * 33u +
                static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
        std::list<Entry> &chain = m_buckets[h % 17u];
        chain.push_front(Entry{key, {}});
        // std::list nodes never move when others are inserted, so the stored pointer to the
        // entry's stats stays valid for the table's lifetime.
        m_index[key] = &chain.front().stats;
        return chain.front().stats;
    }

    // Entries come out bucket 0 to 16, and inside a bucket newest first; tableDifference compares
    // by position, so this order is part of the result.
    std::vector<Entry> entries() const
    {
        std::vector<Entry> all;
        for (const std::list<Entry> &chain : m_buckets)
            for (const Entry &e : chain)
                all.push_back(e);
        return all;
    }

private:
    std::array<std::list<Entry>, 17> m_buckets;
    std::unordered_map<std::string, WordStats *> m_index;
};

// Holds all state of one scan: in keyword modes setDadaravs goes first, then run calls step until
// the text is used up. step hands tags to tag, which uses link, meta and readAlternate, and
// finished words go through commitWord to addWord and countWord.
class Analysis
{
public:
    Analysis(AnalysisMode mode, const AnalysisSettings &settings)
        : m_mode(mode)
        , m_settings(settings)
    {}

    void setDadaravs(std::string_view text);
    Result run(std::string_view bytes);

private:
    // Any position at or past m_end reads as NUL, so lookahead such as at(p + 4) is always in
    // range and NUL acts as the end of the text.
    char at(std::size_t i) const { return i < m_end ? m_text[i] : '\0'; }
    bool begins(std::size_t i, std::string_view lowerText) const;
    bool isWordChar(char c) const;
    std::int64_t charactersBetween(std::size_t from, std::size_t to) const;
    bool search(std::size_t from, std::string_view name);

    void step();
    void tag();
    void readAlternate();
    void link(std::size_t p);
    void meta(std::size_t p);

    void commitWord();
    bool dropAsNumber(const std::string &w) const;
    bool equal(std::string_view w, std::string_view keyword) const;
    bool matchDadaravs(const std::string &w);
    void addWord(const std::string &w, std::int64_t length);
    void countWord(WordStats &record, WordStats *match, const std::string &key, int slot,
                   std::int64_t length, bool toTotal);

    AnalysisMode m_mode;
    AnalysisSettings m_settings;
    std::vector<std::string> m_dadaravs;
    // Index into m_dadaravs of the next keyword a phrase needs; it goes back to 0 after a mismatch
    // or a completed phrase.
    std::size_t m_phrasePosition = 0;
    // Set by matchDadaravs for the word about to be counted, read and cleared by countWord.
    bool m_dadaravHit = false;

    std::string m_text;
    std::size_t m_end = 0;
    std::size_t m_pos = 0;
    bool InTag = false, InScript = false, InTitle = false, InHeader = false, InComment = false,
         InDadaravs = false, InDescription = false, InLinkTarget = false, InLinkText = false,
         InAlternate = false, InCustom = false;
    // Start of the title, keyword or description text being measured, as a position and the
    // documentWords value at that point; the uint16 count makes the later difference wrap modulo
    // 65536.
    std::size_t MarkPos = 0;
    std::uint16_t MarkWordCount = 0;
    std::string CurrentWord;
    // Collects alt text and link target characters; CurrentWord collects all other words.
    std::string AttributeWord;

    Table m_words;
    Table m_matches;
    Result m_result;
};

// Tokens end at each single space; a token of more than 30 characters is skipped. After 31 kept
// tokens, or when no space is left, whatever remains becomes the last keyword whatever its length,
// so the list holds at most 32 entries. For "new york": "new" is taken at the space and "york" is
// the rest.
void Analysis::setDadaravs(std::string_view text)
{
    // The working copy holds at most 1055 characters.
    std::size_t bytes = 0;
    std::size_t kept = 0;
    for (std::size_t length : characterLengths(text)) {
        if (kept == 1055)
            break;
        bytes += length;
        ++kept;
    }
    std::string rest(text.substr(0, bytes));
    m_dadaravs.clear();
    while (m_dadaravs.size() < 31) {
        const std::size_t space = rest.find(' ');
        if (space == std::string::npos)
            break;
        const std::string token = rest.substr(0, space);
        if (characters(token) <= 30)
            m_dadaravs.push_back(token);
        rest = rest.substr(space + 1);
    }
    if (!rest.empty())
        m_dadaravs.push_back(rest);
}

// Compares without ASCII case; past the text at() gives NUL, which matches no keyword character
// used here, so a match never runs off the end.
bool Analysis::begins(std::size_t i, std::string_view lowerText) const
{
    for (std::size_t k = 0; k < lowerText.size(); ++k)
        if (lowerAscii(at(i + k)) != lowerAscii(lowerText[k]))
            return false;
    return true;
}

bool Analysis::isWordChar(char c) const
{
    // Bytes from 0x80 up are word characters, so every byte of a multi-byte UTF-8 character stays
    // inside its word.
    return isLetterOrDigit(c) || static_cast<unsigned char>(c) >= 0x80 ||
           (c == '-' && m_settings.MinusJoin) || (c == '_' && m_settings.UnderscoreJoin) ||
           (c == '/' && m_settings.SlashJoin);
}

// Counts characters of m_text from 'from' up to 'to'. With m_end 10, from 8 and to 12: the
// characters in bytes 8 and 9, plus 2 for the two positions past the end. Reversed arguments give
// the negative count.
std::int64_t Analysis::charactersBetween(std::size_t from, std::size_t to) const
{
    if (to < from)
        return -charactersBetween(to, from);
    // Positions past the text stand on NUL bytes, one character each.
    const std::size_t inFrom = std::min(from, m_end);
    const std::size_t inTo = std::min(to, m_end);
    return static_cast<std::int64_t>(
        characters(std::string_view(m_text).substr(inFrom, inTo - inFrom)) + (to - inTo) -
        (from - inFrom));
}

// Searching an attribute. A search that starts on the tag's closing '>' stops there, so a
// bare tag never reaches into the text after it.
bool Analysis::search(std::size_t from, std::string_view name)
{
    // m_pos is left on the match, or on the '>' or end where the search stopped; callers read on
    // from m_pos in both cases.
    m_pos = from;
    for (;;) {
        if (at(m_pos) == '\0' || at(m_pos) == '>')
            return false;
        if (begins(m_pos, name))
            return true;
        ++m_pos;
    }
}

Result Analysis::run(std::string_view bytes)
{
    // Start: everything is zero already; the keyword check, then text mode.
    m_result.openMarker = m_settings.CustomEndString;
    // Keyword modes need at least one keyword; without one the result is returned before any text
    // is read, with ok not set by this function.
    if (m_mode != AnalysisMode::Statistics && m_dadaravs.empty())
        return m_result;
    // Only the bytes before the first 0x1A are read; when there is none, find gives npos and
    // substr takes all of bytes.
    std::string_view read = bytes.substr(0, bytes.find('\x1A'));
    for (std::size_t i = 0; i < read.size(); ++i) {
        // The CR of each CR LF pair is dropped, so offsets and character counts see a single LF; a
        // lone CR stays.
        if (read[i] == '\r' && i + 1 < read.size() && read[i + 1] == '\n')
            continue;
        m_text.push_back(read[i]);
    }
    m_end = m_text.size();
    if (m_end == 0)
        return m_result;

    if (m_settings.Collect[Custom]) {
        // Trimming is the same at every step; do it once.
        std::string &open = m_settings.CustomEndString;
        while (!open.empty() && isWhiteSpace(open.front()))
            open.erase(0, 1);
        while (!open.empty() && isWhiteSpace(open.back()))
            open.pop_back();
        m_result.openMarker = open;
    }

    // Every call to step moves m_pos forward by at least one byte, so the loop ends.
    while (m_pos < m_end)
        step();
    // The text may end inside a word; this counts it.
    commitWord();

    m_result.ok = true;
    m_result.words = m_words.entries();
    m_result.matches = m_matches.entries();
    return m_result;
}

// Each step handles one thing at m_pos: an entity, a custom marker, a tag, a '>' or a single
// character.
void Analysis::step()
{
    // A: entities are dropped.
    for (std::string_view entity : {"&nbsp", "&amp", "&lt", "&gt", "&quot", "&#"}) {
        // Matching ignores ASCII case and does not end the current word, so "AT&amp;T" skips
        // "&amp;" and reads the word "ATT". After "&#" only those two bytes and an optional ';'
        // go, so the digits of "&#38;" are read as a word of their own.
        if (begins(m_pos, entity)) {
            m_pos += entity.size();
            if (at(m_pos) == ';')
                ++m_pos;
            return;
        }
    }

    // B: the custom region.
    const std::string &open = m_settings.CustomEndString;
    const std::string &close = m_settings.CustomStartString;
    if (m_settings.Collect[Custom] && !open.empty()) {
        // Open and close markers are both tried in the same step, so a close marker right after an
        // open one is consumed at once; neither ends the current word.
        if (begins(m_pos, open)) {
            InCustom = true;
            m_pos += open.size();
        }
        if (begins(m_pos, close)) {
            InCustom = false;
            m_pos += close.size();
        }
    }

    // C: the character.
    const char c = at(m_pos);
    if (c == '<') {
        tag();
    } else if (c == '>') {
        // '>' is no word character, so it ends the word like any other separator.
        commitWord();
        InTag = false;
        InComment = false;
        ++m_pos;
    } else if (isWordChar(c)) {
        // Inside a tag only link target characters are kept; in a script nothing is.
        if (!InScript && (!InTag || InLinkTarget))
            (InLinkTarget ? AttributeWord : CurrentWord).push_back(c);
        ++m_pos;
    } else {
        if (c == '"') {
            // The quote ending an href value ends the target word; words after it count as link
            // text until "</a", "</map" or the next href.
            if (InLinkTarget) {
                commitWord();
                InLinkTarget = false;
                InLinkText = true;
            }
            if (InDadaravs || InDescription) {
                // The last word before the quote is committed first, so it is in documentWords
                // when the region is measured.
                commitWord();
                const std::int64_t chars = charactersBetween(MarkPos, m_pos);
                // Word counts are subtracted in uint16: MarkWordCount 65535 and documentWords
                // 65537 give 1 - 65535, which wraps to 2.
                const auto words = static_cast<std::uint16_t>(
                    static_cast<std::uint16_t>(m_result.documentWords) - MarkWordCount);
                // The keyword region consumes its closing quote here and returns; the description
                // falls through to the ordinary separator steps below.
                if (InDadaravs) {
                    m_result.dadaravsChars = chars;
                    InDadaravs = false;
                    m_result.dadaravsWords = words;
                    commitWord();
                    ++m_pos;
                    return;
                }
                m_result.descriptionChars = chars;
                InDescription = false;
                m_result.descriptionWords = words;
            }
        }
        commitWord();
        ++m_pos;
    }
}

// p is the byte after '<'. Each branch either clears InTag and moves past the tag name, so what
// follows is read as words, or leaves InTag set so the rest of the tag is skipped until step meets
// its '>'.
void Analysis::tag()
{
    const std::size_t p = m_pos + 1;
    if (!CurrentWord.empty())
        commitWord();
    m_pos = p;
    InTag = true;

    if (begins(p, "img ")) {
        // Without alt= the search stops on '>' or the end with InTag still set; with it, m_pos
        // moves from the match to the value.
        if (search(p + 4, "alt=")) {
            m_pos += 4;
            readAlternate();
        }
    } else if (begins(p, "br>")) {
        InTag = false;
        m_pos = p + 3;
    } else if (begins(p, "script")) {
        InScript = true;
    } else if (begins(p, "/script")) {
        InScript = false;
    } else if (begins(p, "title>")) {
        m_pos = p + 6;
        InTitle = true;
        MarkPos = m_pos;
        MarkWordCount = static_cast<std::uint16_t>(m_result.documentWords);
        InTag = false;
    } else if (begins(p, "/title>")) {
        InTag = false;
        // Title characters run from just after "<title>" up to the '<' of "</title>".
        m_result.titleChars = charactersBetween(MarkPos, p - 1);
        m_result.titleWords = static_cast<std::uint16_t>(
            static_cast<std::uint16_t>(m_result.documentWords) - MarkWordCount);
        m_pos = p + 7;
        InTitle = false;
    } else if ((begins(p, "a") && !isLetterOrDigit(at(p + 1))) ||
               (begins(p, "area") && !isLetterOrDigit(at(p + 4)))) {
        // Reached only when the byte after "a" or "area" is no letter or digit, so "<abbr>" and
        // "<address>" are not read as links.
        link(p);
    } else if (begins(p, "/a") && !isLetterOrDigit(at(p + 2))) {
        InTag = false;
        InLinkText = false;
        m_pos = p + 3;
    } else if (begins(p, "/map")) {
        InTag = false;
        InLinkText = false;
        m_pos = p + 5;
    } else if (begins(p, "meta") && !isLetterOrDigit(at(p + 4))) {
        meta(p);
    } else if (at(p) == '!') {
        // Any "<!" starts a comment lasting to the next '>', whose words go to the Comment slot;
        // "<!DOCTYPE html>" adds "DOCTYPE" and "html" there.
        m_pos = p + 1;
        while (at(m_pos) == '-')
            ++m_pos;
        InComment = true;
        InTag = false;
    } else if (begins(p, "h") && at(p + 1) >= '1' && at(p + 1) <= '6') {
        InHeader = true;
        InTag = false;
        // For "<h1>" p is on 'h', so p + 3 is just past the '>'.
        m_pos = p + 3;
    } else if (begins(p, "/h") && isDigit(at(p + 2)) && !isLetterOrDigit(at(p + 3))) {
        InTag = false;
        InHeader = false;
        // Here p + 3 is the closing tag's '>' itself, which step then handles.
        m_pos = p + 3;
    } else if (begins(p, "p>")) {
        // InTag stays set and m_pos stays on 'p', so the '>' ends this tag in step.
        InHeader = false;
    }
}

// An unquoted value ends at its first non-word character. A quoted value goes on across
// separators, committing each word, until the closing quote, a '>' or the end; the closing quote
// is left for step. InAlternate makes commitWord count these words although InTag is still set.
void Analysis::readAlternate()
{
    bool inQuotes = false;
    if (at(m_pos) == '"') {
        ++m_pos;
        inQuotes = true;
    }
    InAlternate = true;
    AttributeWord.clear();
    for (;;) {
        const char c = at(m_pos);
        if (isWordChar(c)) {
            AttributeWord.push_back(c);
            ++m_pos;
            continue;
        }
        commitWord();
        if (!inQuotes || c == '"' || m_pos >= m_end)
            break;
        ++m_pos;
        if (c == '>')
            break;
    }
    InAlternate = false;
    MarkPos = m_pos;
}

void Analysis::link(std::size_t p)
{
    if (!search(p + 1, "href"))
        return;
    InLinkText = false;
    m_pos += 4;
    const auto skipBlanks = [this] {
        while (at(m_pos) == ' ' || at(m_pos) == '\t' || at(m_pos) == '\r' || at(m_pos) == '\n')
            ++m_pos;
    };
    skipBlanks();
    if (at(m_pos) != '=')
        return;
    ++m_pos;
    skipBlanks();
    if (at(m_pos) == '"')
        ++m_pos;
    if (begins(m_pos, "https://"))
        m_pos += 8;
    else if (begins(m_pos, "mailto:") || begins(m_pos, "http://"))
        m_pos += 7;
    // From here word characters go to AttributeWord even though InTag is set.
    InLinkTarget = true;
}

// Handles meta tags whose name or http-equiv value is keywords or description, matched without
// ASCII case, and leaves m_pos just inside the content value's quote so step reads its words in
// that region; other meta tags are skipped to their '>'.
void Analysis::meta(std::size_t p)
{
    // The character after "meta" is skipped, unless it closes the tag.
    const std::size_t q = at(p + 4) == '>' ? p + 4 : p + 5;
    std::string_view name;
    // The three forms are tried in order, each from q, so the first one present in the tag wins.
    for (std::string_view candidate : {"name=", "name =", "http-equiv"}) {
        if (search(q, candidate)) {
            name = candidate;
            break;
        }
    }
    if (!name.empty()) {
        m_pos += name.size();
        while (isWhiteSpace(at(m_pos)))
            ++m_pos;
        if (at(m_pos) == '=')
            ++m_pos;
        while (isWhiteSpace(at(m_pos)))
            ++m_pos;
        if (at(m_pos) == '"')
            ++m_pos;
        if (begins(m_pos, "keywords")) {
            InDadaravs = true;
            m_pos += 8;
        }
        if (begins(m_pos, "description")) {
            InDescription = true;
            m_pos += 11;
        }
        if (at(m_pos) == '"')
            ++m_pos;
    }
    if (!InDadaravs && !InDescription) {
        while (at(m_pos) != '>' && at(m_pos) != '\0')
            ++m_pos;
        return;
    }
    std::string_view content;
    for (std::string_view candidate : {"content=", "content ="}) {
        // content is searched again from q, so it may stand before or after the name attribute.
        if (search(q, candidate)) {
            content = candidate;
            break;
        }
    }
    if (content.empty())
        return;
    m_pos += content.size();
    while (at(m_pos) != '"') {
        if (at(m_pos) == '\0' || at(m_pos) == '>')
            return;
        ++m_pos;
    }
    ++m_pos;
    // InTag is cleared so the content's words are counted; the region ends at the next '"' in
    // step.
    InTag = false;
    MarkPos = m_pos;
    MarkWordCount = static_cast<std::uint16_t>(m_result.documentWords);
}

// Reads the longest beginning of w that forms a decimal number.
bool Analysis::dropAsNumber(const std::string &w) const
{
    // Returns true when that number is not zero or w starts with '0'. "12abc" gives 12 and is
    // dropped; "3d2" reads as 3e2, 300, and is dropped; "5e" ignores the bare exponent and gives
    // 5; "abc" has no digits and stays; "0x1" starts with '0' and is dropped. w is never empty
    // here, as commitWord returns on empty words first.
    std::size_t i = 0;
    if (i < w.size() && w[i] == '-')
        ++i;
    const std::size_t digits = i;
    while (i < w.size() && isDigit(w[i]))
        ++i;
    double value = 0;
    if (i > digits) {
        std::string number = w.substr(0, i);
        std::size_t k = i;
        if (k < w.size() && (w[k] == 'e' || w[k] == 'E' || w[k] == 'd' || w[k] == 'D')) {
            ++k;
            std::string exponent = "e";
            if (k < w.size() && (w[k] == '-' || w[k] == '+'))
                exponent += w[k++];
            const std::size_t expDigits = k;
            while (k < w.size() && isDigit(w[k]))
                exponent += w[k++];
            if (k > expDigits)
                number += exponent;
        }
        value = std::strtod(number.c_str(), nullptr);
    }
    return value != 0 || w[0] == '0';
}

bool Analysis::equal(std::string_view w, std::string_view keyword) const
{
    // Only ASCII letters fold, so non-ASCII letters must match exactly even when CaseInsensitive
    // is set.
    return m_settings.CaseInsensitive ? sameIgnoringAsciiCase(w, keyword) : w == keyword;
}

// True when w completes a phrase (and has been counted).
bool Analysis::matchDadaravs(const std::string &w)
{
    // Any-keyword mode only flags the word for the matches table and never completes a phrase, so
    // commitWord still counts the word as usual.
    if (m_mode == AnalysisMode::AnyDadarav) {
        m_dadaravHit = false;
        for (const std::string &k : m_dadaravs)
            if (equal(w, k))
                m_dadaravHit = true;
        return false;
    }
    bool advance = false;
    bool complete = false;
    // m_dadaravs is never empty here, since run returns before scanning without keywords, and
    // m_phrasePosition is reset to 0 on reaching the end, so the index is in range.
    if (equal(w, m_dadaravs[m_phrasePosition])) {
        advance = true;
    } else {
        // A single word also completes the phrase when it equals all keywords joined directly,
        // with '-' or with '_'; "new-york" does so for new and york when MinusJoin keeps it one
        // word.
        if (m_mode == AnalysisMode::JoinedPhrase) {
            std::string joined[3];
            for (std::size_t k = 0; k < m_dadaravs.size(); ++k) {
                joined[0] += m_dadaravs[k];
                joined[1] += (k ? "-" : "") + m_dadaravs[k];
                joined[2] += (k ? "_" : "") + m_dadaravs[k];
            }
            for (const std::string &j : joined)
                if (equal(w, j))
                    complete = true;
        }
        if (!complete) {
            // On a mismatch the phrase restarts and the same word may begin it again, so "new new
            // york" still matches new york.
            m_phrasePosition = 0;
            if (equal(w, m_dadaravs[0])) {
                advance = true;
            } else {
                m_dadaravHit = false;
                return false;
            }
        }
    }
    if (advance) {
        ++m_phrasePosition;
        if (m_phrasePosition < m_dadaravs.size()) {
            m_dadaravHit = false;
            return false;
        }
    }
    // With new and york: "new" moves the position to 1 and is counted as an ordinary word; "york"
    // reaches 2, so it is added under its own key with length 3 + 4 = 7 and the position returns
    // to 0. Joined forms get the same length, separators not counted.
    std::int64_t length = 0;
    for (const std::string &k : m_dadaravs)
        length += static_cast<std::int64_t>(characters(k));
    m_dadaravHit = true;
    addWord(w, length);
    m_phrasePosition = 0;
    return true;
}

void Analysis::commitWord()
{
    // The buffer is copied and cleared before any check, so a dropped word never carries into the
    // next one.
    std::string &source = (InAlternate || InLinkTarget) ? AttributeWord : CurrentWord;
    std::string w = source;
    source.clear();
    // Inside tags and scripts only custom, alt and link target words are counted.
    if (!InCustom && !InAlternate && !InLinkTarget && (InTag || InScript))
        return;
    if (w.empty())
        return;
    if (m_settings.NoNumericWords && dropAsNumber(w))
        return;
    if (m_settings.NoWordsWithEmbeddedNumbers &&
        w.find_first_of("01234567890") != std::string::npos)
        return;
    if (InLinkTarget) {
        // Target words beginning with these letters, or equal to these, are dropped before the
        // document counts: "HTML5" and "phpBB" go, "comet" stays. Both checks ignore ASCII case.
        for (std::string_view prefix : {"htm", "html", "shtm", "shtml", "php", "asp"})
            if (w.size() >= prefix.size() &&
                sameIgnoringAsciiCase(w.substr(0, prefix.size()), prefix))
                return;
        for (std::string_view part : {"com", "cgi", "net", "bin", "www"})
            if (sameIgnoringAsciiCase(w, part))
                return;
    }
    const auto n = static_cast<std::int64_t>(characters(w));
    // documentChars takes every word but documentWords only those longer than MinWordLength; with
    // MinWordLength 2, "an" adds 2 characters and no word.
    if (n > m_settings.MinWordLength)
        ++m_result.documentWords;
    m_result.documentChars += n;
    // The counts above use the full length: "cats" adds 4 to documentChars, while the table stores
    // "cat" with 3 characters. A lone "s" is dropped after the document counts.
    if (m_settings.KillWordTerminalS && (w.back() == 's' || w.back() == 'S')) {
        w.pop_back();
        if (w.empty())
            return;
    }
    // A word that completes a phrase was already added by matchDadaravs.
    if (m_mode != AnalysisMode::Statistics && matchDadaravs(w))
        return;
    if (n > m_settings.MinWordLength)
        addWord(w, 0);
}

void Analysis::addWord(const std::string &w, std::int64_t length)
{
    // A matches entry is created only for a flagged word, under the same key as its words entry.
    const std::string key = m_settings.CaseInsensitive ? lowered(w) : w;
    WordStats &record = m_words.findOrAdd(key);
    WordStats *match = m_dadaravHit ? &m_matches.findOrAdd(key) : nullptr;
    // The Custom slot is counted besides the one slot picked below.
    if (InCustom)
        countWord(record, match, key, Custom, length, true);
    // The else-if chain picks one slot by priority, alt text first and body last; link text inside
    // a header goes to LinkText but not to the Count slot.
    if (InAlternate)
        countWord(record, match, key, Alternate, length, true);
    else if (InLinkTarget)
        countWord(record, match, key, Link, length, true);
    else if (InTitle)
        countWord(record, match, key, Title, length, true);
    else if (InDadaravs)
        countWord(record, match, key, MetaDadarav, length, true);
    else if (InDescription)
        countWord(record, match, key, Description, length, true);
    else if (InComment)
        countWord(record, match, key, Comment, length, true);
    else if (InLinkText)
        countWord(record, match, key, LinkText, length, !InHeader);
    else if (InHeader)
        countWord(record, match, key, Header, length, true);
    else
        countWord(record, match, key, Body, length, true);
}

void Analysis::countWord(WordStats &record, WordStats *match, const std::string &key, int slot,
                         std::int64_t length, bool toTotal)
{
    // A completed phrase passes its keyword length; other words count the key's characters. Either
    // is reduced modulo 65536, so 70000 becomes 4464.
    std::int64_t n = length != 0 ? length : static_cast<std::int64_t>(characters(key));
    n %= 65536;
    const auto s = static_cast<std::size_t>(slot);
    add(record[s].count, 1);
    add(record[s].chars, n);
    m_result.wordTotal[s] += 1;
    m_result.charTotal[s] += n;
    // The Count slot sums only the collected categories.
    const bool toCount = m_settings.Collect[s] && toTotal;
    if (toCount) {
        add(record[Count].count, 1);
        add(record[Count].chars, n);
        m_result.wordTotal[Count] += 1;
        m_result.charTotal[Count] += n;
    }
    if (m_dadaravHit && match) {
        add((*match)[s].count, 1);
        add((*match)[s].chars, n);
        if (toCount) {
            add((*match)[Count].count, 1);
            add((*match)[Count].chars, n);
        }
    }
    if (toTotal)
        m_dadaravHit = false;
}

// Wraps text in quotes and writes each byte outside printable ASCII, and each backslash or quote,
// as \x and two hex digits, so messages stay on one line: a newline becomes \x0A.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '\\' && c != '"') {
            out += c;
        } else {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out + '"';
}

std::string cellsText(const WordStats &stats)
{
    std::string out;
    // One " count/chars" pair for each category, in slot order.
    for (const CategoryCount &c : stats)
        out += ' ' + std::to_string(c.count) + '/' + std::to_string(c.chars);
    return out;
}

std::string tableDifference(const char *name, const std::vector<Entry> &expected,
                            const std::vector<Entry> &actual)
{
    // Entries are compared by position through their formatted text, so the same words in another
    // order, or a missing entry shown as (none), is reported at its first index.
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const std::string e = i < expected.size()
                                  ? quoted(expected[i].word) + cellsText(expected[i].stats)
                                  : "(none)";
        const std::string a =
            i < actual.size() ? quoted(actual[i].word) + cellsText(actual[i].stats) : "(none)";
        if (e != a)
            return std::string(name) + " entry " + std::to_string(i) + ": expected " + e +
                   ", engine " + a;
    }
    return {};
}

} // namespace

// Counts code points, with each byte of an ill-formed stretch counted as one character.
std::size_t characters(std::string_view text)
{
    return characterLengths(text).size();
}

// Checks utf8Length, utf8PrefixBytes and lowerUtf8 against the ICU reading above and names the
// first that disagrees.
std::string decoderDifference(std::string_view text)
{
    const std::vector<std::size_t> lengths = characterLengths(text);
    std::string d;
    if (utf8Length(text) != lengths.size())
        d = "utf8Length " + std::to_string(utf8Length(text)) + ", U8_NEXT " +
            std::to_string(lengths.size());
    // Every character boundary, as utf8PrefixBytes finds it.
    std::size_t bytes = 0;
    // k goes up to the number of characters, so the prefix of all characters must equal the whole
    // byte length; for "aé" the expected prefixes are 0, 1 and 3 bytes.
    for (std::size_t k = 0; d.empty() && k <= lengths.size(); ++k) {
        if (utf8PrefixBytes(text, k) != bytes)
            d = "utf8PrefixBytes(" + std::to_string(k) + ") " +
                std::to_string(utf8PrefixBytes(text, k)) + ", U8_NEXT " + std::to_string(bytes);
        if (k < lengths.size())
            bytes += lengths[k];
    }
    std::string lower;
    lowerUtf8(text, lower);
    if (d.empty() && lower != lowered(text))
        d = "lowerUtf8 " + quoted(lower) + ", expected " + quoted(lowered(text));
    // Lowering maps characters one to one.
    if (d.empty() && utf8Length(lower) != lengths.size())
        d = "lowerUtf8 changed the number of characters to " + std::to_string(utf8Length(lower));
    return d.empty() ? d : d + " in " + quoted(text);
}

Result analyze(std::string_view bytes, AnalysisMode mode, const AnalysisSettings &settings,
               std::string_view keywords)
{
    Analysis analysis(mode, settings);
    if (mode != AnalysisMode::Statistics)
        analysis.setDadaravs(keywords);
    Result result = analysis.run(bytes);
    // Keyword modes count every word into the totals, but keep no word table.
    if (mode != AnalysisMode::Statistics)
        result.words.clear();
    return result;
}

Result analyzeWithEngine(std::string_view bytes, AnalysisMode mode,
                         const AnalysisSettings &settings, std::string_view keywords)
{
    // The engine runs on its own copy of the settings, and openMarker is read back from that copy
    // afterwards, as run reports its trimmed marker.
    AnalysisSettings used = settings;
    CWordRezidaro r;
    if (mode != AnalysisMode::Statistics)
        r.SetDadaravs(keywords);
    Result out;
    out.ok = r.AnalyzeBytes(bytes, mode, used).ok();
    // Entries are copied in the order forEach gives them, which tableDifference compares position
    // by position against the reference's bucket order.
    const auto copy = [](const WordTable &table, std::vector<Entry> &entries) {
        table.forEach([&entries](std::string_view word, const WordStats &stats) {
            entries.push_back(Entry{std::string(word), stats});
        });
    };
    copy(r.Words(), out.words);
    copy(r.Matches(), out.matches);
    out.wordTotal = r.CategoryWordTotal;
    out.charTotal = r.CategoryCharTotal;
    out.documentWords = r.DocumentWordCount;
    out.documentChars = r.DocumentCharCount;
    out.titleWords = r.TitleWordCount;
    out.dadaravsWords = r.DadaravsWordCount;
    out.descriptionWords = r.DescriptionWordCount;
    out.titleChars = r.TitleCharCount;
    out.dadaravsChars = r.DadaravsCharCount;
    out.descriptionChars = r.DescriptionCharCount;
    out.openMarker = used.CustomEndString;
    return out;
}

// Reports only the first difference, in the order ok, word table, match table, per-slot totals,
// document and region counts, then the marker; an empty string means the results agree.
std::string difference(const Result &e, const Result &a)
{
    const auto number = [](const char *name, std::int64_t expected, std::int64_t actual) {
        return expected == actual ? std::string()
                                  : std::string(name) + ": expected " + std::to_string(expected) +
                                        ", engine " + std::to_string(actual);
    };
    std::string d = number("ok", e.ok, a.ok);
    if (d.empty())
        d = tableDifference("word", e.words, a.words);
    if (d.empty())
        d = tableDifference("match", e.matches, a.matches);
    for (int slot = 0; slot < kSlotCount && d.empty(); ++slot) {
        const std::string s = " of slot " + std::to_string(slot);
        d = number(("word total" + s).c_str(), e.wordTotal[static_cast<std::size_t>(slot)],
                   a.wordTotal[static_cast<std::size_t>(slot)]);
        if (d.empty())
            d = number(("char total" + s).c_str(), e.charTotal[static_cast<std::size_t>(slot)],
                       a.charTotal[static_cast<std::size_t>(slot)]);
    }
    const std::pair<const char *, std::pair<std::int64_t, std::int64_t>> counts[] = {
        {"document words", {e.documentWords, a.documentWords}},
        {"document chars", {e.documentChars, a.documentChars}},
        {"title words", {e.titleWords, a.titleWords}},
        {"title chars", {e.titleChars, a.titleChars}},
        {"keyword words", {e.dadaravsWords, a.dadaravsWords}},
        {"keyword chars", {e.dadaravsChars, a.dadaravsChars}},
        {"description words", {e.descriptionWords, a.descriptionWords}},
        {"description chars", {e.descriptionChars, a.descriptionChars}},
    };
    for (const auto &[name, values] : counts)
        if (d.empty())
            d = number(name, values.first, values.second);
    if (d.empty() && e.openMarker != a.openMarker)
        d = "opening marker: expected " + quoted(e.openMarker) + ", engine " + quoted(a.openMarker);
    return d;
}

// Runs the reference and the engine on the same input; on a difference the message adds the quoted
// document, keywords and both custom markers.
std::string compareWithEngine(std::string_view bytes, AnalysisMode mode,
                              const AnalysisSettings &settings, std::string_view keywords)
{
    const std::string d = difference(analyze(bytes, mode, settings, keywords),
                                     analyzeWithEngine(bytes, mode, settings, keywords));
    if (d.empty())
        return d;
    return d + "\n  document " + quoted(bytes) + "\n  keywords " + quoted(keywords) +
           "\n  markers " + quoted(settings.CustomEndString) + " " +
           quoted(settings.CustomStartString);
}

} // namespace zumvo::reference
