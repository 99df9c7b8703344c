/*
 * Walks an HTML document byte by byte and sends each word it finds to the analysis, marking the
 * region the word is in (title, header, link target or text, alt text, meta keywords or
 * description, comment, custom region). run() first builds per-byte tables from the settings, then
 * hands the text to the scalar loop or to an SSE2 or AVX2 block loop. Each loop takes runs of word
 * bytes in bulk and leaves every other byte to step(). step() skips entities, tracks the custom
 * markers and handles each kind of byte; tag() sets the region flags from a tag's name and calls
 * readAlternate, link or meta for their attributes. Each commit takes its slot from the region
 * flags as they are at that moment, so a word is committed before the flag that ends its region
 * changes.
 */
#include "engine/scanner.h"

#include "engine/bytescan.h"

#include <immintrin.h>

namespace zumvo {

// The block scanners: the same loop over 16 bytes with SSE2, which every x86-64 processor
// has, and over 32 with AVX2, built for it alone and taken where the processor has it.
namespace sse2 {
// The primitives the included block loop is written against; kWidth is the number of bytes in one
// Block.
constexpr std::size_t kWidth = 16;
using Block = __m128i;
inline Block load(const char *p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}
inline Block splat(char c)
{
    return _mm_set1_epi8(c);
}
inline Block equal(Block a, Block b)
{
    return _mm_cmpeq_epi8(a, b);
}
inline Block either(Block a, Block b)
{
    return _mm_or_si128(a, b);
}
inline Block sub(Block a, Block b)
{
    return _mm_sub_epi8(a, b);
}
// An unsigned per-byte compare built from min: a byte passes when min(a, limit) equals a. For
// example 0x41 against a limit of 0x5A gives 0xFF, while 0xC3 against the same limit gives 0x00.
inline Block atMost(Block a, Block limit)
{
    return _mm_cmpeq_epi8(_mm_min_epu8(a, limit), a);
}
// One bit per byte, taken from the byte's top bit, so 16 bits here.
inline std::uint32_t bits(Block a)
{
    return static_cast<std::uint32_t>(_mm_movemask_epi8(a));
}
#include "engine/scanblocks.inc"
} // namespace sse2

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace avx2 {
// The same primitives over 32 bytes. Only this namespace is compiled for the avx2 target, so the
// rest of the file does not need that instruction set.
constexpr std::size_t kWidth = 32;
using Block = __m256i;
inline Block load(const char *p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
}
inline Block splat(char c)
{
    return _mm256_set1_epi8(c);
}
inline Block equal(Block a, Block b)
{
    return _mm256_cmpeq_epi8(a, b);
}
inline Block either(Block a, Block b)
{
    return _mm256_or_si256(a, b);
}
inline Block sub(Block a, Block b)
{
    return _mm256_sub_epi8(a, b);
}
inline Block atMost(Block a, Block limit)
{
    return _mm256_cmpeq_epi8(_mm256_min_epu8(a, limit), a);
}
// 32 lanes give 32 bits, which still fit in a uint32_t.
inline std::uint32_t bits(Block a)
{
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(a));
}
#include "engine/scanblocks.inc"
} // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

void CWordRezidaro::Scan::run()
{
    // Phrases are counted only in a Statistics analysis. A null pointer turns off every phrase
    // call, and it also keeps sentence punctuation on the plain-byte fast path.
    phrases = r.m_mode == AnalysisMode::Statistics ? r.m_phrases : nullptr;
    plainWords = r.m_mode == AnalysisMode::Statistics && settings.NoNumericWords == 0;
    foldMask = settings.CaseInsensitive != 0 ? ~std::uint64_t{0} : 0;
    killFinalS = settings.KillWordTerminalS != 0;
    noEmbeddedNumbers = settings.NoWordsWithEmbeddedNumbers != 0;
    minWordLength = settings.MinWordLength;
    // The tags tag() looks at, by the bytes it tells them apart by (class 0: none; kCloseTag
    // is only a lead). A class marks the bytes after its lead that need the look.
    {
        // Class ids start after kCloseTag, and 0 means that no look is needed. The 13 addClass
        // calls take ids 2 to 14, and comments take 15, which is the last of tagFollow's 16 rows.
        std::uint8_t classes = kCloseTag + 1;
        const auto addClass = [&](std::array<std::uint8_t, 256> &lead, char letter,
                                  const auto &needsLook) {
            const std::uint8_t id = classes++;
            lead[static_cast<unsigned char>(letter)] = id;
            // The upper-case lead gets the same class, because tag() compares lowered bytes.
            lead[static_cast<unsigned char>(letter - 'a' + 'A')] = id;
            for (int c = 0; c < 256; ++c)
                tagFollow[id][static_cast<std::size_t>(c)] = needsLook(static_cast<char>(c));
        };
        const auto is = [](char letter) {
            return [letter](char c) { return lowerAscii(c) == letter; };
        };
        tagLead['/'] = kCloseTag;
        addClass(tagLead, 'i', is('m')); // img
        addClass(tagLead, 'b', is('r')); // br>
        addClass(tagLead, 's', is('c')); // script
        addClass(tagLead, 't', is('i')); // title>
        // A lead of 'a' needs the look when the next byte is not alphanumeric (as in "<a " or
        // "<a>") or is 'r' (as in "area"). "<ab" needs no look.
        addClass(tagLead, 'a', [](char c) { return !isAsciiAlnum(c) || lowerAscii(c) == 'r'; });
        addClass(tagLead, 'm', is('e'));                           // meta
        addClass(tagLead, 'h', [](char c) { return isDigit(c); }); // h1 to h6
        addClass(tagLead, 'p', [](char c) { return c == '>'; });   // p>
        addClass(closeLead, 's', is('c'));                         // /script
        addClass(closeLead, 't', is('i'));                         // /title>
        addClass(closeLead, 'a', [](char c) { return !isAsciiAlnum(c); });
        addClass(closeLead, 'm', is('a')); // /map
        addClass(closeLead, 'h', [](char c) { return isDigit(c); });
        tagLead['!'] = classes; // comments: always
        tagFollow[classes].fill(true);
    }
    // commitWords copies 16 bytes into m_keyBuffer. Both buffers are kept at least 64 + kKeySlack
    // bytes long and the same size.
    if (r.m_keyBuffer.size() < 64 + WordTable::kKeySlack) {
        r.m_keyBuffer.resize(64 + WordTable::kKeySlack);
        r.m_wordBuffer.resize(r.m_keyBuffer.size());
    }
    // The totals bit stays only where its slot is collected. A region choosing Body | 0x80 while
    // Collect[Body] is 0 keeps just Body, so commitWords adds nothing to Count.
    for (std::size_t k = 0; k < slotChoice.size(); ++k) {
        const std::uint8_t choice = kSlotOfRegions[k];
        slotChoice[k] = (choice & 0x80) != 0 && settings.Collect[choice & 0x7F] != 0
                            ? choice
                            : static_cast<std::uint8_t>(choice & 0x7F);
    }
    const bool minus = settings.MinusJoin != 0;
    const bool underscore = settings.UnderscoreJoin != 0;
    const bool slash = settings.SlashJoin != 0;
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        CharKind k = Separator;
        // Every byte from 0x80 up is a word byte, so a UTF-8 sequence never splits a word. The
        // joiners '-', '_' and '/' count as word bytes only when their setting is on.
        if (isAsciiAlnum(ch) || c >= 0x80 || (ch == '-' && minus) || (ch == '_' && underscore) ||
            (ch == '/' && slash))
            k = WordChar;
        else if (ch == '<')
            k = LessThan;
        else if (ch == '>')
            k = GreaterThan;
        else if (ch == '"')
            k = Quote;
        else if (ch == '&')
            k = Ampersand;
        kind[static_cast<std::size_t>(c)] = k;
        runByte[static_cast<std::size_t>(c)] = k == WordChar;
        // Sentence punctuation takes a step when phrases are counted: it ends a phrase.
        plainByte[static_cast<std::size_t>(c)] =
            k == Separator && !(phrases && PhraseCounter::isSentencePunctuation(ch));
        // '&' is left out because step() skips an entity without committing. The word then goes on
        // across it: "AT&amp;T" is read as "ATT".
        commitsFirst[static_cast<std::size_t>(c)] =
            k == Separator || k == LessThan || k == GreaterThan || k == Quote;
    }

    // openMarker is taken from CustomEndString, trimmed of meta spaces and written back into the
    // settings, and closeMarker from CustomStartString. The region scan runs only when the trimmed
    // open marker is not empty.
    if (settings.Collect[Custom]) {
        // The opening marker is trimmed in the record itself, so the trimmed text is saved.
        std::string &open = settings.CustomEndString;
        std::size_t first = 0;
        while (first < open.size() && isMetaSpace(open[first]))
            ++first;
        std::size_t last = open.size();
        while (last > first && isMetaSpace(open[last - 1]))
            --last;
        open = open.substr(first, last - first);
        openMarker = open;
        closeMarker = settings.CustomStartString;
        openMatcher = MarkerMatcher(openMarker);
        closeMatcher = MarkerMatcher(closeMarker);
        custom = !openMarker.empty();
        if (custom) {
            // A marker is looked for before the step's commit: only plain separators stay.
            commitsFirst = plainByte;
            if (closeMarker.empty()) {
                // The closing marker matches at every position.
                runByte.fill(false);
                plainByte.fill(false);
                commitsFirst.fill(false);
            } else {
                // Every byte whose lowered form equals a marker's lowered first byte leaves the
                // fast paths, so step() can test for the marker there. For example, "ab" clears
                // both 'a' and 'A'. markerBytes keeps the first four such bytes only.
                for (const std::string *m : {&openMarker, &closeMarker}) {
                    const char lead = lowerAscii((*m)[0]);
                    for (int c = 0; c < 256; ++c) {
                        if (lowerAscii(static_cast<char>(c)) == lead) {
                            runByte[static_cast<std::size_t>(c)] = false;
                            plainByte[static_cast<std::size_t>(c)] = false;
                            commitsFirst[static_cast<std::size_t>(c)] = false;
                            if (markerCount < 4)
                                markerBytes[static_cast<std::size_t>(markerCount++)] =
                                    static_cast<unsigned char>(c);
                        }
                    }
                }
            }
        }
    }

    switch (scanPath()) {
    case ScanPath::Scalar:
        runScalar();
        break;
    case ScanPath::Sse2:
        // The template argument builds the block loop with or without the phrase code, so a scan
        // without phrases pays nothing for them.
        phrases ? sse2::runBlocks<true>(*this) : sse2::runBlocks<false>(*this);
        break;
    case ScanPath::Avx2:
        phrases ? avx2::runBlocks<true>(*this) : avx2::runBlocks<false>(*this);
        break;
    }
    // Commits the word that is still open when the text ends.
    commit();
}

bool CWordRezidaro::Scan::nextSlice(std::size_t at, std::size_t &stop) const
{
    // A false answer from the progress hook stops the scan, and so does reaching the end. With
    // m_progressHalf the position is reported in the upper half of the range: with end 1000 and at
    // 400, the hook gets 700 of 1000.
    if (at >= end ||
        !(r.m_progressHalf ? r.m_progress(end / 2 + at / 2, end) : r.m_progress(at, end)))
        return false;
    stop = std::min(end, at + kScanSlice);
    return true;
}

void CWordRezidaro::Scan::runScalar()
{
    const auto byte = [this](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t stop = firstStop();
    while (pos < stop || nextSlice(pos, stop)) {
        // Fast paths for the common bytes; everything else takes a full step.
        if (runByte[byte(pos)]) {
            // A run of word characters: neither an entity nor a marker starts inside it.
            std::size_t q = pos + 1;
            while (runByte[byte(q)]) // stops at the NUL after the text
                ++q;
            if (q > end)
                q = end;
            // Words are kept only outside scripts and outside tags, except in a link target, where
            // they gather in AttributeWord.
            if (!InScript && (!InTag || InLinkTarget)) {
                std::string &word = InLinkTarget ? AttributeWord : CurrentWord;
                // The fast commit needs no word already open: a run that follows an entity has to
                // be appended to it. A plain separator after the run is consumed here, while a
                // commitsFirst byte is left at q for step(). In a link target only a plain
                // separator qualifies.
                if (word.empty() && q < end &&
                    (plainByte[byte(q)] || (commitsFirst[byte(q)] && !InLinkTarget))) {
                    // The whole word lies in the text and the byte after it commits it
                    // first: commit from the text, without a copy.
                    commitInText(std::string_view(text + pos, q - pos),
                                 plainWords && !InLinkTarget);
                    pos = plainByte[byte(q)] ? q + 1 : q;
                    continue;
                }
                word.append(text + pos, q - pos);
            }
            pos = q;
        } else if (plainByte[byte(pos)] && (InLinkTarget ? AttributeWord : CurrentWord).empty()) {
            ++pos;
        } else {
            step();
        }
    }
}

void CWordRezidaro::Scan::step()
{
    if (text[pos] == '&') {
        // matches() lowers the text, so "&AMP" is skipped as well. Only "&#" itself is skipped;
        // the digits after it are read as word bytes.
        for (std::string_view entity : {"&nbsp", "&amp", "&lt", "&gt", "&quot", "&#"}) {
            if (matches(pos, entity)) {
                pos += entity.size();
                if (at(pos) == ';')
                    ++pos;
                return;
            }
        }
    }

    // The close marker is tried right after an open one, so the two can both match at one spot.
    // The byte at the new position is then handled below.
    if (custom) {
        if (markerAt(pos, openMatcher)) {
            InCustom = true;
            pos += openMarker.size();
        }
        if (markerAt(pos, closeMatcher)) {
            InCustom = false;
            pos += closeMarker.size();
        }
    }

    const char c = at(pos);
    switch (kind[static_cast<unsigned char>(c)]) {
    case LessThan:
        tag();
        return;
    case GreaterThan:
        // The word is committed before InTag and InComment clear, so it keeps the region it was
        // read in.
        commit();
        InTag = false;
        InComment = false;
        ++pos;
        return;
    case WordChar:
        if (!InScript && (!InTag || InLinkTarget))
            (InLinkTarget ? AttributeWord : CurrentWord).push_back(c);
        ++pos;
        return;
    case Quote:
        // The quote that closes a link target commits the last target word as Link before the
        // region switches to link text.
        if (InLinkTarget) {
            commit();
            InLinkTarget = false;
            InLinkText = true;
        }
        // The commit comes before the counts, so the last keyword or description word is included;
        // the characters are counted up to this quote.
        if (InDadaravs || InDescription) {
            commit();
            const std::int64_t chars = charsSinceMark(pos);
            if (InDadaravs) {
                r.DadaravsCharCount = chars;
                InDadaravs = false;
                r.DadaravsWordCount = wordsSinceMark();
                commit();
                ++pos;
                return;
            }
            r.DescriptionCharCount = chars;
            InDescription = false;
            r.DescriptionWordCount = wordsSinceMark();
        }
        commit();
        ++pos;
        return;
    case Separator:
        commit();
        // Only punctuation outside tags and scripts breaks a phrase.
        if (phrases && PhraseCounter::isSentencePunctuation(c) && !InTag && !InScript)
            phrases->breakPhrase();
        ++pos;
        return;
    case Ampersand:
        commit();
        ++pos;
        return;
    }
}

void CWordRezidaro::Scan::tag()
{
    const std::size_t p = pos + 1;
    // Only CurrentWord is committed here. An AttributeWord in a link target stays open across the
    // tag.
    if (!CurrentWord.empty())
        commit();
    pos = p;
    InTag = true;
    // The counter sees every tag before the region flags change. It breaks the phrase unless the
    // tag is an inline text tag.
    if (phrases)
        phrases->tag(std::string_view(text + p, end > p ? end - p : 0));

    // Tag names that start alike are told apart in the order they were always tried.
    switch (lowerAscii(at(p))) {
    case 'i':
        // search leaves pos on "alt=", and the 4 bytes are then skipped, so readAlternate starts
        // on the value.
        if (matches(p, "img ") && search(altFinder, p + 4)) {
            pos += 4;
            readAlternate();
        }
        return;
    case 'b':
        if (matches(p, "br>")) {
            InTag = false;
            pos = p + 3;
        }
        return;
    case 's':
        // Words are dropped until "</script" clears the flag.
        if (matches(p, "script"))
            InScript = true;
        return;
    case 't':
        if (matches(p, "title>")) {
            pos = p + 6;
            InTitle = true;
            setMark();
            InTag = false;
        }
        return;
    case 'a':
        // Matches "<a" followed by a byte that is not alphanumeric, or "<area" followed by one;
        // "<abbr" matches neither.
        if (!isAsciiAlnum(at(p + 1)) || (matches(p, "area") && !isAsciiAlnum(at(p + 4))))
            link(p);
        return;
    case 'm':
        if (matches(p, "meta") && !isAsciiAlnum(at(p + 4)))
            meta(p);
        return;
    case '!':
        // Skips the dashes of "<!--". InTag clears, so words in the comment count as Comment until
        // a '>' ends it.
        pos = p + 1;
        while (at(pos) == '-')
            ++pos;
        InComment = true;
        InTag = false;
        return;
    case 'h':
        if (at(p + 1) >= '1' && at(p + 1) <= '6') {
            InHeader = true;
            InTag = false;
            // Skips "h1" and the byte after it.
            pos = p + 3;
        }
        return;
    case 'p':
        if (matches(p, "p>"))
            InHeader = false;
        return;
    case '/':
        break;
    default:
        return;
    }
    // Closing tags, told apart by their second letter the same way.
    switch (lowerAscii(at(p + 1))) {
    case 's':
        if (matches(p, "/script"))
            InScript = false;
        return;
    case 't':
        if (matches(p, "/title>")) {
            InTag = false;
            // Counts the title's characters up to the '<' of its closing tag.
            r.TitleCharCount = charsSinceMark(p - 1);
            r.TitleWordCount = wordsSinceMark();
            pos = p + 7;
            InTitle = false;
        }
        return;
    case 'a':
        if (!isAsciiAlnum(at(p + 2))) {
            InTag = false;
            InLinkText = false;
            pos = p + 3;
        }
        return;
    case 'm':
        if (matches(p, "/map")) {
            InTag = false;
            InLinkText = false;
            pos = p + 5;
        }
        return;
    case 'h':
        if (isDigit(at(p + 2)) && !isAsciiAlnum(at(p + 3))) {
            InTag = false;
            InHeader = false;
            pos = p + 3;
        }
        return;
    default:
        return;
    }
}

// A quoted value is read up to its closing quote, a '>' or the end of the text. An unquoted value
// ends at its first byte that is not a word byte. Each byte that is not a word byte commits the
// word before it as Alternate.
void CWordRezidaro::Scan::readAlternate()
{
    bool quoted = false;
    if (at(pos) == '"') {
        ++pos;
        quoted = true;
    }
    InAlternate = true;
    AttributeWord.clear();
    for (;;) {
        const char c = at(pos);
        if (kind[static_cast<unsigned char>(c)] == WordChar) {
            AttributeWord.push_back(c);
            ++pos;
            continue;
        }
        commit();
        if (phrases && PhraseCounter::isSentencePunctuation(c))
            phrases->breakPhrase();
        if (!quoted || c == '"' || pos >= end)
            break;
        ++pos;
        if (c == '>')
            break;
    }
    InAlternate = false;
    setMarkPos();
}

void CWordRezidaro::Scan::link(std::size_t p)
{
    // pos is left on the tag's stop when no href is found.
    if (!search(hrefFinder, p + 1))
        return;
    InLinkText = false;
    pos += 4;
    while (isLinkSpace(at(pos)))
        ++pos;
    if (at(pos) != '=')
        return;
    ++pos;
    while (isLinkSpace(at(pos)))
        ++pos;
    if (at(pos) == '"')
        ++pos;
    // The scheme prefix is skipped, so it is not read as a word of the target.
    if (matches(pos, "https://"))
        pos += 8;
    else if (matches(pos, "mailto:") || matches(pos, "http://"))
        pos += 7;
    InLinkTarget = true;
}

void CWordRezidaro::Scan::meta(std::size_t p)
{
    // The character after "meta" is skipped, unless it is the tag's own end.
    const std::size_t q = at(p + 4) == '>' ? p + 4 : p + 5;
    Finder *nameFound = nullptr;
    // The attribute names are tried in this order, and the first one found wins. "http-equiv" has
    // no '=', so the spaces and the '=' after it are skipped below.
    for (Finder *f : {&nameFinder, &nameSpaceFinder, &httpEquivFinder}) {
        if (search(*f, q)) {
            nameFound = f;
            break;
        }
    }
    if (nameFound) {
        pos += nameFound->name.size();
        while (isMetaSpace(at(pos)))
            ++pos;
        if (at(pos) == '=')
            ++pos;
        while (isMetaSpace(at(pos)))
            ++pos;
        if (at(pos) == '"')
            ++pos;
        if (matches(pos, "keywords")) {
            InDadaravs = true;
            pos += 8;
        }
        if (matches(pos, "description")) {
            InDescription = true;
            pos += 11;
        }
        if (at(pos) == '"')
            ++pos;
    }
    if (!InDadaravs && !InDescription) {
        // A meta tag with neither keywords nor description is skipped up to its '>' or the end.
        pos = nextStop(pos);
        return;
    }
    Finder *contentFound = nullptr;
    // The content attribute is searched for from q, so it may come before the name attribute.
    for (Finder *f : {&contentFinder, &contentSpaceFinder}) {
        if (search(*f, q)) {
            contentFound = f;
            break;
        }
    }
    if (!contentFound)
        return;
    pos += contentFound->name.size();
    while (at(pos) != '"') {
        if (isStop(pos))
            return;
        ++pos;
    }
    ++pos;
    // Words after the opening quote now count in the meta region, and the matching quote in step()
    // closes it.
    InTag = false;
    setMark();
}

} // namespace zumvo
