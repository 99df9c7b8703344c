#include "engine/wordrezidaro.h"

#include "engine/enginetext.h"
#include "engine/textutil.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zumvo {

namespace {

// NUL bytes after the text: fixed-text comparisons near the end read NUL, never past
// the buffer. The scan never moves more than a few bytes past the end.
constexpr std::size_t kPadding = 64;

enum CharKind : unsigned char { Separator, WordChar, LessThan, GreaterThan, Quote, Ampersand };

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}
bool isMetaSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isLinkSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// CR LF becomes LF, from the first CR on. Returns the new length.
std::size_t joinLineEnds(char *data, std::size_t size, std::size_t firstCr)
{
    char *out = data + firstCr;
    const char *in = out;
    const char *const end = data + size;
    while (in < end) {
        if (in[0] == '\r' && in + 1 < end && in[1] == '\n')
            ++in;
        *out++ = *in++;
    }
    return static_cast<std::size_t>(out - data);
}

// Text mode: the first 0x1A ends the text, CR LF becomes LF. Returns the new length.
std::size_t applyTextMode(char *data, std::size_t size)
{
    if (const void *eof = std::memchr(data, 0x1A, size))
        size = static_cast<std::size_t>(static_cast<const char *>(eof) - data);
    const void *cr = std::memchr(data, '\r', size);
    return cr ? joinLineEnds(data, size,
                             static_cast<std::size_t>(static_cast<const char *>(cr) - data))
              : size;
}

// Memory for a whole document. Large buffers come from mmap with transparent huge pages
// asked for, which spares the page faults of reading a big file into fresh memory.
class TextBuffer
{
public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer &) = delete;
    TextBuffer &operator=(const TextBuffer &) = delete;
    ~TextBuffer()
    {
        if (m_mapped)
            ::munmap(m_data, m_capacity);
        else
            delete[] m_data;
    }

    bool allocate(std::size_t capacity)
    {
        constexpr std::size_t hugePage = std::size_t{2} << 20;
        if (capacity >= hugePage) {
            const std::size_t rounded = (capacity + hugePage - 1) / hugePage * hugePage;
            void *p = ::mmap(nullptr, rounded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                             -1, 0);
            if (p != MAP_FAILED) {
                ::madvise(p, rounded, MADV_HUGEPAGE);
                m_data = static_cast<char *>(p);
                m_capacity = rounded;
                m_mapped = true;
                return true;
            }
        }
        m_data = new (std::nothrow) char[capacity];
        m_capacity = capacity;
        return m_data != nullptr;
    }
    char *data() const { return m_data; }

private:
    char *m_data = nullptr;
    std::size_t m_capacity = 0;
    bool m_mapped = false;
};

// Reads the whole file in text mode, followed by kPadding NUL bytes. Returns the number
// of bytes, 0 when the file cannot be read or yields no byte.
std::size_t readFile(const std::string &path, TextBuffer &buffer)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return 0;
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        !buffer.allocate(static_cast<std::size_t>(st.st_size) + kPadding)) {
        ::close(fd);
        return 0;
    }
    const auto length = static_cast<std::size_t>(st.st_size);
    char *const data = buffer.data();
    std::size_t got = 0;
    constexpr std::size_t kNoCr = static_cast<std::size_t>(-1);
    std::size_t firstCr = kNoCr;
    // In pieces, so that the text-mode checks see each piece while it is still in cache.
    constexpr std::size_t piece = std::size_t{1} << 20;
    while (got < length) {
        const ssize_t n = ::read(fd, data + got, std::min(piece, length - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return 0;
        }
        if (n == 0)
            break; // the file shrank
        auto count = static_cast<std::size_t>(n);
        const void *eof = std::memchr(data + got, 0x1A, count);
        if (eof)
            count = static_cast<std::size_t>(static_cast<const char *>(eof) - (data + got));
        if (firstCr == kNoCr)
            if (const void *cr = std::memchr(data + got, '\r', count))
                firstCr = static_cast<std::size_t>(static_cast<const char *>(cr) - data);
        got += count;
        if (eof)
            break;
    }
    ::close(fd);
    if (firstCr != kNoCr)
        got = joinLineEnds(data, got, firstCr);
    std::memset(data + got, 0, kPadding);
    return got;
}

void addTo(std::int32_t &cell, std::int64_t n)
{
    // Cells are 32-bit; wrap instead of overflowing.
    cell =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(cell) + static_cast<std::uint32_t>(n));
}

} // namespace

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
    std::array<bool, 256> runByte{};   // word bytes that may be taken in bulk
    std::array<bool, 256> plainByte{}; // separators whose step only commits the word
    bool custom = false;               // the custom region scan runs
    std::string openMarker;
    std::string closeMarker;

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

    // User text (any length) at i, ignoring ASCII case.
    bool matchesText(std::size_t i, std::string_view t) const
    {
        for (std::size_t k = 0; k < t.size(); ++k)
            if (lowerAscii(at(i + k)) != lowerAscii(t[k]))
                return false;
        return true;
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

    void setMark()
    {
        MarkPos = pos;
        markCounted = false;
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

    void commit() { r.commitWord(*this); }

    void run();
    void step();
    void tag();
    void readAlternate();
    void link(std::size_t p);
    void meta(std::size_t p);
};

CWordRezidaro::CWordRezidaro() = default;

void CWordRezidaro::reset(AnalysisMode mode)
{
    m_words.clear();
    m_matches.clear();
    m_mode = mode;
    CategoryWordTotal.fill(0);
    CategoryCharTotal.fill(0);
    DocumentWordCount = 0;
    DocumentCharCount = 0;
    TitleWordCount = DadaravsWordCount = DescriptionWordCount = 0;
    TitleCharCount = DadaravsCharCount = DescriptionCharCount = 0;
    m_phrasePosition = 0;
    m_dadaravHit = false;
    m_queueHead = 0;
    m_queued = 0;
}

bool CWordRezidaro::Analyze(const std::string &path, AnalysisMode mode, AnalysisSettings &settings)
{
    reset(mode);
    if ((mode != AnalysisMode::Statistics && m_dadaravs.empty()) || path.empty())
        return false;
    TextBuffer buffer;
    const std::size_t size = readFile(path, buffer);
    if (size == 0)
        return false;
    return scan(buffer.data(), size, settings);
}

bool CWordRezidaro::AnalyzeBytes(std::string_view bytes, AnalysisMode mode,
                                 AnalysisSettings &settings)
{
    reset(mode);
    if (mode != AnalysisMode::Statistics && m_dadaravs.empty())
        return false;
    std::unique_ptr<char[]> data(new (std::nothrow) char[bytes.size() + kPadding]);
    if (!data)
        return false;
    if (!bytes.empty())
        std::memcpy(data.get(), bytes.data(), bytes.size());
    const std::size_t size = applyTextMode(data.get(), bytes.size());
    std::memset(data.get() + size, 0, kPadding);
    if (size == 0)
        return false;
    return scan(data.get(), size, settings);
}

bool CWordRezidaro::scan(const char *text, std::size_t size, AnalysisSettings &settings)
{
    m_settings = &settings;
    m_currentWord.clear();
    m_attributeWord.clear();
    Scan s(*this, settings, m_currentWord, m_attributeWord);
    s.text = text;
    s.end = size;
    s.run();
    flushQueue();
    m_dadaravs.clear();
    m_dadaravText.clear();
    m_settings = nullptr;
    return true;
}

void CWordRezidaro::Scan::run()
{
    const bool minus = settings.MinusJoin != 0;
    const bool underscore = settings.UnderscoreJoin != 0;
    const bool slash = settings.SlashJoin != 0;
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        CharKind k = Separator;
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
        plainByte[static_cast<std::size_t>(c)] = k == Separator;
    }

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
        custom = !openMarker.empty();
        if (custom) {
            if (closeMarker.empty()) {
                // The closing marker matches at every position.
                runByte.fill(false);
                plainByte.fill(false);
            } else {
                for (const std::string *m : {&openMarker, &closeMarker}) {
                    const char lead = lowerAscii((*m)[0]);
                    for (int c = 0; c < 256; ++c) {
                        if (lowerAscii(static_cast<char>(c)) == lead) {
                            runByte[static_cast<std::size_t>(c)] = false;
                            plainByte[static_cast<std::size_t>(c)] = false;
                        }
                    }
                }
            }
        }
    }

    if (r.m_byteAtATime) {
        runByte.fill(false);
        plainByte.fill(false);
    }
    const auto byte = [this](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    while (pos < end) {
        // Fast paths for the common bytes; everything else takes a full step.
        if (runByte[byte(pos)]) {
            // A run of word characters: neither an entity nor a marker starts inside it.
            std::size_t q = pos + 1;
            while (runByte[byte(q)]) // stops at the NUL after the text
                ++q;
            if (q > end)
                q = end;
            if (!InScript && (!InTag || InLinkTarget)) {
                std::string &word = InLinkTarget ? AttributeWord : CurrentWord;
                if (word.empty() && q < end && plainByte[byte(q)]) {
                    // The whole word lies in the text and the separator after it only
                    // commits it: commit from the text, without a copy.
                    r.commitText(*this, std::string_view(text + pos, q - pos));
                    pos = q + 1;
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
    commit();
}

void CWordRezidaro::Scan::step()
{
    if (text[pos] == '&') {
        for (std::string_view entity : {"&nbsp", "&amp", "&lt", "&gt", "&quot", "&#"}) {
            if (matches(pos, entity)) {
                pos += entity.size();
                if (at(pos) == ';')
                    ++pos;
                return;
            }
        }
    }

    if (custom) {
        if (matchesText(pos, openMarker)) {
            InCustom = true;
            pos += openMarker.size();
        }
        if (matchesText(pos, closeMarker)) {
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
        if (InLinkTarget) {
            commit();
            InLinkTarget = false;
            InLinkText = true;
        }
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
    case Ampersand:
        commit();
        ++pos;
        return;
    }
}

void CWordRezidaro::Scan::tag()
{
    const std::size_t p = pos + 1;
    if (!CurrentWord.empty())
        commit();
    pos = p;
    InTag = true;

    if (matches(p, "img ")) {
        if (search(altFinder, p + 4)) {
            pos += 4;
            readAlternate();
        }
    } else if (matches(p, "br>")) {
        InTag = false;
        pos = p + 3;
    } else if (matches(p, "script")) {
        InScript = true;
    } else if (matches(p, "/script")) {
        InScript = false;
    } else if (matches(p, "title>")) {
        pos = p + 6;
        InTitle = true;
        setMark();
        InTag = false;
    } else if (matches(p, "/title>")) {
        InTag = false;
        r.TitleCharCount = charsSinceMark(p - 1);
        r.TitleWordCount = wordsSinceMark();
        pos = p + 7;
        InTitle = false;
    } else if ((lowerAscii(at(p)) == 'a' && !isAsciiAlnum(at(p + 1))) ||
               (matches(p, "area") && !isAsciiAlnum(at(p + 4)))) {
        link(p);
    } else if (matches(p, "/a") && !isAsciiAlnum(at(p + 2))) {
        InTag = false;
        InLinkText = false;
        pos = p + 3;
    } else if (matches(p, "/map")) {
        InTag = false;
        InLinkText = false;
        pos = p + 5;
    } else if (matches(p, "meta") && !isAsciiAlnum(at(p + 4))) {
        meta(p);
    } else if (at(p) == '!') {
        pos = p + 1;
        while (at(pos) == '-')
            ++pos;
        InComment = true;
        InTag = false;
    } else if (lowerAscii(at(p)) == 'h' && at(p + 1) >= '1' && at(p + 1) <= '6') {
        InHeader = true;
        InTag = false;
        pos = p + 3;
    } else if (matches(p, "/h") && isDigit(at(p + 2)) && !isAsciiAlnum(at(p + 3))) {
        InTag = false;
        InHeader = false;
        pos = p + 3;
    } else if (matches(p, "p>")) {
        InHeader = false;
    }
}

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
        if (!quoted || c == '"' || pos >= end)
            break;
        ++pos;
        if (c == '>')
            break;
    }
    InAlternate = false;
    setMark();
}

void CWordRezidaro::Scan::link(std::size_t p)
{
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
        pos = nextStop(pos);
        return;
    }
    Finder *contentFound = nullptr;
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
    InTag = false;
    setMark();
}

void CWordRezidaro::commitWord(Scan &s)
{
    std::string &source = (s.InAlternate || s.InLinkTarget) ? s.AttributeWord : s.CurrentWord;
    if (source.empty())
        return;
    m_word.swap(source);
    source.clear();
    commitText(s, m_word);
}

void CWordRezidaro::commitText(const Scan &s, std::string_view w)
{
    if (!(s.InCustom || s.InAlternate || s.InLinkTarget) && (s.InTag || s.InScript))
        return;

    const AnalysisSettings &settings = s.settings;
    if (settings.NoNumericWords && !keepAsNumber(w))
        return;
    if (settings.NoWordsWithEmbeddedNumbers &&
        w.find_first_of("01234567890") != std::string_view::npos)
        return;
    if (s.InLinkTarget) {
        static constexpr std::string_view prefixes[] = {"htm",   "html", "shtm",
                                                        "shtml", "php",  "asp"};
        static constexpr std::string_view parts[] = {"com", "cgi", "net", "bin", "www"};
        for (std::string_view prefix : prefixes)
            if (startsWithIgnoreAsciiCase(w, prefix))
                return;
        for (std::string_view part : parts)
            if (equalsIgnoreAsciiCase(w, part))
                return;
    }

    const bool ascii = isAscii(w);
    const auto n = static_cast<std::int64_t>(ascii ? w.size() : utf8Length(w));
    const bool longEnough = n > settings.MinWordLength;
    if (longEnough)
        ++DocumentWordCount;
    DocumentCharCount += n;

    std::string_view word = w;
    if (settings.KillWordTerminalS && (word.back() == 's' || word.back() == 'S')) {
        word.remove_suffix(1);
        if (word.empty())
            return;
    }

    if (m_mode != AnalysisMode::Statistics && matchPhrase(s, word))
        return;
    if (longEnough)
        addWord(s, word, 0, ascii);
}

bool CWordRezidaro::keepAsNumber(std::string_view w)
{
    // The longest beginning that reads as a decimal number: [-]digits[(e|E|d|D)[-]digits].
    std::size_t i = 0;
    if (i < w.size() && w[i] == '-')
        ++i;
    const std::size_t digitsStart = i;
    bool nonZero = false;
    while (i < w.size() && isDigit(w[i]))
        nonZero |= w[i++] != '0';
    const std::size_t digitsEnd = i;
    if (digitsEnd > digitsStart && nonZero) {
        std::size_t k = i;
        if (k < w.size() && (w[k] == 'e' || w[k] == 'E' || w[k] == 'd' || w[k] == 'D')) {
            const std::size_t expBegin = ++k;
            if (k < w.size() && w[k] == '-')
                ++k;
            const std::size_t expDigits = k;
            while (k < w.size() && isDigit(w[k]))
                ++k;
            if (k > expDigits) {
                // The value may still underflow to zero; let the C library decide.
                m_number.assign(w.substr(digitsStart, digitsEnd - digitsStart));
                m_number += 'e';
                m_number += w.substr(expBegin, k - expBegin);
                if (std::strtod(m_number.c_str(), nullptr) != 0.0)
                    return false;
                return w[0] != '0';
            }
        }
        return false; // a non-zero number
    }
    return w[0] != '0';
}

bool CWordRezidaro::dadaravEquals(std::string_view w, std::string_view keyword) const
{
    return m_settings->CaseInsensitive ? equalsIgnoreAsciiCase(w, keyword) : w == keyword;
}

bool CWordRezidaro::matchPhrase(const Scan &s, std::string_view w)
{
    if (m_mode == AnalysisMode::AnyDadarav) {
        m_dadaravHit = false;
        for (const std::string &k : m_dadaravs)
            if (dadaravEquals(w, k)) {
                m_dadaravHit = true;
                break;
            }
        return false;
    }

    bool complete = false;
    if (m_phrasePosition < m_dadaravs.size() && dadaravEquals(w, m_dadaravs[m_phrasePosition])) {
        complete = ++m_phrasePosition >= m_dadaravs.size();
    } else {
        if (m_mode == AnalysisMode::JoinedPhrase)
            for (const std::string &joined : m_joinedDadaravs)
                if (dadaravEquals(w, joined))
                    complete = true;
        if (!complete) {
            m_phrasePosition = 0;
            if (dadaravEquals(w, m_dadaravs[0]))
                complete = ++m_phrasePosition >= m_dadaravs.size();
        }
    }
    if (!complete) {
        m_dadaravHit = false;
        return false;
    }
    m_dadaravHit = true;
    addWord(s, w, m_dadaravLength, isAscii(w));
    m_phrasePosition = 0;
    return true;
}

void CWordRezidaro::addWord(const Scan &s, std::string_view w, std::int64_t length, bool ascii)
{
    std::string_view key = w;
    std::uint32_t hash = 0;
    if (m_settings->CaseInsensitive && ascii) {
        // Lower and hash in one pass.
        m_key.resize(w.size());
        for (std::size_t i = 0; i < w.size(); ++i) {
            const char c = lowerAscii(w[i]);
            m_key[i] = c;
            hash = hash * 33u + static_cast<std::uint32_t>(static_cast<signed char>(c));
        }
        key = m_key;
    } else {
        if (m_settings->CaseInsensitive) {
            lowerUtf8(w, m_key);
            key = m_key;
        }
        hash = WordTable::bucketHash(key);
    }

    // Lowering keeps the number of characters.
    std::int64_t n =
        length != 0 ? length : static_cast<std::int64_t>(ascii ? w.size() : utf8Length(key));
    n %= 65536;

    int slot = Body;
    bool toTotal = true;
    if (s.InAlternate)
        slot = Alternate;
    else if (s.InLinkTarget)
        slot = Link;
    else if (s.InTitle)
        slot = Title;
    else if (s.InDadaravs)
        slot = MetaDadarav;
    else if (s.InDescription)
        slot = Description;
    else if (s.InComment)
        slot = Comment;
    else if (s.InLinkText) {
        slot = LinkText;
        toTotal = !s.InHeader;
    } else if (s.InHeader)
        slot = Header;

    // A table that fits in the caches gains nothing from the queue.
    if (m_mode == AnalysisMode::Statistics && m_words.size() >= kQueueFrom) {
        queueWord(key, hash, s.InCustom, slot, toTotal, n);
        return;
    }
    WordStats &record = m_words.findOrAdd(key, hash);
    WordStats *match = m_dadaravHit ? &m_matches.findOrAdd(key, hash) : nullptr;
    if (s.InCustom)
        countWord(record, match, Custom, n, true);
    countWord(record, match, slot, n, toTotal);
}

// Without keywords nothing reads the table during the scan, so a word's counts can be
// applied a few words later: meanwhile its index slot and record are fetched from memory
// in the background. The order of insertion, and so of enumeration, is unchanged.
void CWordRezidaro::queueWord(std::string_view key, std::uint32_t hash, bool custom, int slot,
                              bool toTotal, std::int64_t n)
{
    if (m_queued == kQueue)
        applyQueued();
    PendingWord &p = m_queue[(m_queueHead + m_queued) % kQueue];
    p.key.assign(key);
    p.hash = hash;
    p.custom = custom;
    p.slot = slot;
    p.toTotal = toTotal;
    p.n = n;
    ++m_queued;
    m_words.prefetchSlot(hash);
    if (m_queued > kQueue / 2) {
        const PendingWord &half = m_queue[(m_queueHead + m_queued - 1 - kQueue / 2) % kQueue];
        m_words.prefetchEntry(half.hash);
    }
}

void CWordRezidaro::applyQueued()
{
    const PendingWord &p = m_queue[m_queueHead];
    WordStats &record = m_words.findOrAdd(p.key, p.hash);
    if (p.custom)
        countWord(record, nullptr, Custom, p.n, true);
    countWord(record, nullptr, p.slot, p.n, p.toTotal);
    m_queueHead = (m_queueHead + 1) % kQueue;
    --m_queued;
}

void CWordRezidaro::flushQueue()
{
    while (m_queued > 0)
        applyQueued();
}

void CWordRezidaro::countWord(WordStats &record, WordStats *match, int slot, std::int64_t n,
                              bool toTotal)
{
    const auto i = static_cast<std::size_t>(slot);
    const bool toCount = toTotal && m_settings->Collect[i] != 0;
    addTo(record[i].count, 1);
    addTo(record[i].chars, n);
    CategoryWordTotal[i] += 1;
    CategoryCharTotal[i] += n;
    if (toCount) {
        addTo(record[Count].count, 1);
        addTo(record[Count].chars, n);
        CategoryWordTotal[Count] += 1;
        CategoryCharTotal[Count] += n;
    }
    if (m_dadaravHit && match) {
        addTo((*match)[i].count, 1);
        addTo((*match)[i].chars, n);
        if (toCount) {
            addTo((*match)[Count].count, 1);
            addTo((*match)[Count].chars, n);
        }
    }
    if (toTotal)
        m_dadaravHit = false;
}

void CWordRezidaro::SetDadaravs(std::string_view text)
{
    m_dadaravText.assign(text.substr(0, utf8PrefixBytes(text, kMaxDadaravText)));
    m_dadaravs.clear();
    std::string_view rest = m_dadaravText;
    while (m_dadaravs.size() < 31) {
        const std::size_t space = rest.find(' ');
        if (space == std::string_view::npos)
            break;
        const std::string_view token = rest.substr(0, space);
        if (utf8Length(token) <= 30)
            m_dadaravs.emplace_back(token);
        rest.remove_prefix(space + 1);
    }
    if (!rest.empty())
        m_dadaravs.emplace_back(rest);

    m_dadaravLength = 0;
    for (auto &joined : m_joinedDadaravs)
        joined.clear();
    for (std::size_t k = 0; k < m_dadaravs.size(); ++k) {
        m_dadaravLength += static_cast<std::int64_t>(utf8Length(m_dadaravs[k]));
        if (k > 0) {
            m_joinedDadaravs[1] += '-';
            m_joinedDadaravs[2] += '_';
        }
        for (auto &joined : m_joinedDadaravs)
            joined += m_dadaravs[k];
    }
}

void CWordRezidaro::FormatDetails(std::string &text) const
{
    const auto pair = [](int first, long long a, long long b) {
        const std::string format = engineText(first) + "\r\n" + engineText(first + 1) + "\r\n";
        const long long values[2] = {a, b};
        return formatCounts(format, values, 2) + "\r\n";
    };
    text = "\r\n";
    text += pair(1054, DocumentWordCount, DocumentCharCount);
    text += pair(1056, TitleWordCount, TitleCharCount);
    text += pair(1058, DadaravsWordCount, DadaravsCharCount);
    text += pair(1060, DescriptionWordCount, DescriptionCharCount);
    text += engineText(1062);
    text += "\r\n";
}

} // namespace zumvo
