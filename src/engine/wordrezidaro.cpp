/*
 * Counts the words of one document, in memory or read from a file, by scanning it and committing
 * each finished word through commitWord and commitText. In Statistics mode words go to a word
 * table with per-slot counts, directly or, once the table is large, through a short ring queue
 * drained in order. In the keyword modes only totals and a table of matches are kept, and
 * matchPhrase follows the set keywords word by word. reset runs first in both entry points. scan
 * clears the keywords, so SetDadaravs must come again before each analysis in a keyword mode.
 */
#include "engine/wordrezidaro.h"

#include "engine/documentreader.h"
#include "engine/enginetext.h"
#include "engine/language.h"
#include "engine/phrasecounter.h"
#include "engine/scanner.h"
#include "engine/textutil.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace zumvo {

namespace {

// Parts of a link target that are not words: beginning with htm, html, shtm, shtml, php
// or asp, or being com, cgi, net, bin or www (ASCII case ignored). Every one has three
// letters before anything else, so the first three decide at once.
bool isLinkNoise(std::string_view w)
{
    if (w.size() < 3)
        return false;
    // Packs the lowered first three bytes into one number, so each candidate costs a single
    // compare.
    const auto three = [](std::string_view t) {
        return static_cast<std::uint32_t>(lowerAscii(t[0])) |
               static_cast<std::uint32_t>(lowerAscii(t[1])) << 8 |
               static_cast<std::uint32_t>(lowerAscii(t[2])) << 16;
    };
    const std::uint32_t first = three(w);
    for (std::string_view prefix : {"htm", "php", "asp"})
        if (first == three(prefix))
            return true;
    // "sht" alone is not enough; a fourth letter m is needed, so "shtm" and "shtml…" match but
    // "shtx" does not.
    if (first == three("sht") && w.size() >= 4 && lowerAscii(w[3]) == 'm')
        return true;
    // These five count only as the whole word: "com" is noise, "comet" is not.
    if (w.size() == 3)
        for (std::string_view part : {"com", "cgi", "net", "bin", "www"})
            if (first == three(part))
                return true;
    return false;
}

} // namespace

CWordRezidaro::CWordRezidaro() = default;

// Clears every count, the tables and the queue, so nothing of the previous document remains; the
// keywords are left as they are.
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
    FirstVisibleMatch = 0;
    HeadingLinkMatches = 0;
    m_phrasePosition = 0;
    m_dadaravHit = false;
    DocumentLanguage.clear();
    m_queueHead = 0;
    m_queued = 0;
}

AnalysisResult CWordRezidaro::Analyze(const std::string &path, AnalysisMode mode,
                                      AnalysisSettings &settings)
{
    reset(mode);
    if (mode != AnalysisMode::Statistics && m_dadaravs.empty())
        return {AnalysisFailure::NoDadaravs};
    if (path.empty())
        return {AnalysisFailure::NoPath};
    std::size_t size = 0;
    // The hook hears of the read as the first half of the work and of the scan as the second.
    std::function<bool(std::size_t, std::size_t)> reading;
    // Progress runs 0 to total/2 while reading: with total 1000, a finished read reports 500.
    if (m_progress)
        reading = [this](std::size_t done, std::size_t total) {
            return m_progress(done / 2, total);
        };
    const AnalysisResult read = readDocument(path, m_buffer, size, reading);
    // Tells the scan to report its progress as the second half, and only while a hook exists.
    m_progressHalf = m_progress != nullptr;
    if (read)
        scan(m_buffer.data(), size, settings);
    m_progressHalf = false;
    // A mapped file cut short meanwhile gave NUL bytes for its lost pages: no result.
    const bool lost = m_buffer.lostPages();
    // Documents come one after another: the memory of a usual one is kept for the next.
    if (m_buffer.capacity() > kKeptBuffer || m_buffer.holdsFile())
        m_buffer.release();
    // The reset throws away the counts scanned from the damaged bytes, so a failed read leaves no
    // partial result.
    if (lost) {
        reset(mode);
        return {AnalysisFailure::ReadError, EIO};
    }
    return read;
}

AnalysisResult CWordRezidaro::AnalyzeBytes(std::string_view bytes, AnalysisMode mode,
                                           AnalysisSettings &settings)
{
    reset(mode);
    if (mode != AnalysisMode::Statistics && m_dadaravs.empty())
        return {AnalysisFailure::NoDadaravs};
    if (bytes.empty())
        return {AnalysisFailure::Empty};
    // The extra kDocumentPadding bytes, zeroed below, let the scan read whole 8-byte blocks past
    // the last character.
    std::unique_ptr<char[]> data(new (std::nothrow) char[bytes.size() + kDocumentPadding]);
    if (!data)
        return {AnalysisFailure::OutOfMemory, ENOMEM};
    std::memcpy(data.get(), bytes.data(), bytes.size());
    // The text mode may shorten the bytes; the padding is placed after the new size, not the old
    // one.
    const std::size_t size = applyTextMode(data.get(), bytes.size());
    std::memset(data.get() + size, 0, kDocumentPadding);
    if (size == 0)
        return {AnalysisFailure::NoText};
    scan(data.get(), size, settings);
    return {};
}

void CWordRezidaro::scan(const char *text, std::size_t size, AnalysisSettings &settings)
{
    // The settings pointer is valid only for this scan; dadaravEquals, addWord and countWord read
    // it.
    m_settings = &settings;
    m_currentWord.clear();
    m_attributeWord.clear();
    if (m_findLanguage)
        DocumentLanguage = documentLanguage(std::string_view(text, size));
    if (m_phrases)
        m_phrases->begin(settings);
    Scan s(*this, settings, m_currentWord, m_attributeWord);
    s.text = text;
    s.end = size;
    s.run();
    // Words still in the queue are applied before the phrase counter ends and before the keywords
    // are cleared.
    flushQueue();
    if (m_phrases)
        m_phrases->end();
    // Keywords are cleared after every scan, so Analyze refuses a later keyword analysis until
    // SetDadaravs is called again.
    m_dadaravs.clear();
    m_dadaravText.clear();
    m_settings = nullptr;
}

void CWordRezidaro::commitWord(Scan &s)
{
    // Alt text and link targets build in their own buffer so they do not mix with a visible word
    // in progress.
    std::string &source = (s.InAlternate || s.InLinkTarget) ? s.AttributeWord : s.CurrentWord;
    if (source.empty())
        return;
    // The swap keeps both strings' capacity, so long runs of words allocate rarely.
    m_word.swap(source);
    source.clear();
    commitText(s, m_word);
}

void CWordRezidaro::commitText(const Scan &s, std::string_view w, bool padded, bool phraseCounted)
{
    // Tag and script text is dropped unless it is custom, alternate or link-target text.
    if (!(s.InCustom || s.InAlternate || s.InLinkTarget) && (s.InTag || s.InScript))
        return;

    const bool linkNoise = s.InLinkTarget && isLinkNoise(w);
    // Phrases see every word but link noise, so a number or a dropped final s still counts in a
    // phrase.
    if (m_phrases && m_mode == AnalysisMode::Statistics && !phraseCounted && !linkNoise) {
        // Before the filters: they neither drop nor change a phrase's words.
        bool toTotal = true;
        m_phrases->word(w, s.slot(toTotal), s.InCustom);
    }
    const AnalysisSettings &settings = s.settings;
    // keepAsNumber is false for a non-zero number and for a word beginning with 0, so
    // NoNumericWords drops both.
    if (settings.NoNumericWords && !keepAsNumber(w))
        return;
    if (linkNoise)
        return;

    // Filters leave no trace, so their order is free: the ASCII path checks digits itself.
    if (m_mode == AnalysisMode::Statistics && (commitAscii(s, w, padded) || commitCaseless(s, w)))
        return;
    if (settings.NoWordsWithEmbeddedNumbers &&
        w.find_first_of("01234567890") != std::string_view::npos)
        return;

    const bool ascii = isAscii(w);
    const auto n = static_cast<std::int64_t>(ascii ? w.size() : utf8Length(w));
    // The bound is strict: with MinWordLength 2, "ab" adds characters to the totals but is not
    // counted as a word.
    const bool longEnough = n > settings.MinWordLength;
    if (longEnough)
        ++DocumentWordCount;
    DocumentCharCount += n;

    std::string_view word = w;
    // Only the key loses the s; the totals above already counted the full word.
    if (settings.KillWordTerminalS && (word.back() == 's' || word.back() == 'S')) {
        word.remove_suffix(1);
        if (word.empty())
            return;
    }

    // In keyword modes a completed phrase has already been added by matchPhrase; short words stop
    // here.
    if (m_mode != AnalysisMode::Statistics) {
        if (matchPhrase(s, word) || !longEnough)
            return;
        if (!m_dadaravHit) {
            // Keyword modes keep no word table: a word that is no match only adds to the
            // totals. Lowering keeps the number of characters, and a dropped final s is one.
            countAt(s, nullptr, nullptr, (word.size() == w.size() ? n : n - 1) % 65536);
            return;
        }
    }
    // Reached in Statistics mode, or in AnyDadarav mode when matchPhrase has set m_dadaravHit for
    // this word.
    if (longEnough)
        addWord(s, word, 0, ascii);
}

bool CWordRezidaro::commitAscii(const Scan &s, std::string_view w, bool padded)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    const std::size_t size = w.size();
    // A padded word has readable bytes past its end, so words of up to 16 bytes go to commitWords
    // as two masked 8-byte blocks.
    if (padded && size <= 2 * 8) {
        std::uint64_t x0 = 0;
        std::uint64_t x1 = 0;
        std::memcpy(&x0, w.data(), 8);
        if (size <= 8) {
            // Keeps the low 8*size bits of x0. With size 3 the shift is 40, leaving 24 bits; with
            // size 10, x1 keeps 128-80 = 48 shifted off, 16 bits.
            x0 &= ~std::uint64_t{0} >> (64 - 8 * size);
        } else {
            std::memcpy(&x1, w.data() + 8, 8);
            x1 &= ~std::uint64_t{0} >> (128 - 8 * size);
        }
        return commitWords(s, w, x0, x1);
    }
    // The 64 extra bytes leave room for growth so the buffers are not resized for each slightly
    // longer word.
    if (m_keyBuffer.size() < size + WordTable::kKeySlack) {
        m_keyBuffer.resize(size + WordTable::kKeySlack + 64);
        m_wordBuffer.resize(m_keyBuffer.size());
    }
    const char *source = w.data();
    // An unpadded word is copied first, so the 8-byte reads below never pass the end of a buffer.
    if (!padded) {
        std::memcpy(m_wordBuffer.data(), source, size);
        source = m_wordBuffer.data();
    }
    char *key = m_keyBuffer.data();
    // The key is built for the full size, but the hash and the stored key stop at length, one byte
    // short when the s is dropped.
    const bool finalS = s.killFinalS && (w.back() == 's' || w.back() == 'S');
    const std::size_t length = size - (finalS ? 1 : 0);
    const std::uint64_t fold = s.foldMask;

    WordTable::KeyHasher hasher;
    std::uint64_t high = 0;
    std::uint64_t digits = 0;
    if (size <= 8) {
        // Most words: one 8-byte word, no loop.
        std::uint64_t x = 0;
        std::memcpy(&x, source, 8);
        x &= ~std::uint64_t{0} >> (64 - 8 * size);
        high = x;
        // Example: '5' is 0x35; 0x35+0x50 = 0x85 has its top bit set and 0x35+0x46 = 0x7B does
        // not, so that byte is marked a digit. Sums stay below 0x100, so no carry reaches the next
        // byte.
        digits = (x + ones * (0x80 - '0')) & ~(x + ones * (0x7F - '9'));
        const std::uint64_t lowered = WordTable::lowerAscii(x, fold);
        std::memcpy(key, &lowered, 8);
        if (length != 0)
            hasher.add(lowered & (~std::uint64_t{0} >> (64 - 8 * length)));
    }
    for (std::size_t i = 0; size > 8 && i < size; i += 8) {
        std::uint64_t x = 0;
        std::memcpy(&x, source + i, 8);
        if (size - i < 8)
            x &= WordTable::lowBytes(size - i);
        high |= x;
        // Per byte, valid while every byte is below 0x80: the top bit says >= '0', > '9'.
        digits |= (x + ones * (0x80 - '0')) & ~(x + ones * (0x7F - '9'));
        const std::uint64_t lowered = WordTable::lowerAscii(x, fold);
        std::memcpy(key + i, &lowered, 8);
        if (i < length)
            hasher.add(length - i < 8 ? lowered & WordTable::lowBytes(length - i) : lowered);
    }
    // Any byte of 0x80 or above sends the word to commitCaseless; nothing has been counted yet.
    if (high & highBits)
        return false;
    // Returning true means the word is handled: it is dropped without touching the totals.
    if (s.noEmbeddedNumbers && (digits & highBits))
        return true;

    const auto n = static_cast<std::int64_t>(size);
    const bool longEnough = n > s.minWordLength;
    if (longEnough)
        ++DocumentWordCount;
    DocumentCharCount += n;
    // A lone "s" with the final s dropped has an empty key; its characters were counted but no
    // record is made.
    if (length == 0 || !longEnough)
        return true;

    const std::string_view k(key, length);
    const std::uint32_t hash = hasher.finish(length);
    const auto chars = static_cast<std::int64_t>(length % 65536);
    bool toTotal = true;
    const int slot = s.slot(toTotal);
    // kQueueFrom is a table size: below it, records are found at once; from it on, words wait in
    // the queue.
    if (m_words.size() >= kQueueFrom) {
        queueWord(k, hash, s.InCustom, slot, toTotal, chars);
        return true;
    }
    WordStats &record = m_words.findOrAddPadded(k, hash);
    if (s.InCustom)
        countIn(record, Custom, chars, true);
    countIn(record, slot, chars, toTotal);
    return true;
}

// The characters taken are U+0080 to U+00BF (C2 80 to C2 BF: the no-break space, the
// signs) and U+2000 to U+203F (E2 80 80 to E2 80 BF: the spaces, dashes and quotes of
// typeset text); lowering keeps each of them, so the key is the word with its ASCII
// letters lowered, as lowerUtf8 would make it.
bool CWordRezidaro::commitCaseless(const Scan &s, std::string_view w)
{
    const std::size_t size = w.size();
    if (m_keyBuffer.size() < size + WordTable::kKeySlack) {
        m_keyBuffer.resize(size + WordTable::kKeySlack + 64);
        m_wordBuffer.resize(m_keyBuffer.size());
    }
    char *key = m_keyBuffer.data();
    const bool fold = s.foldMask != 0;
    const auto byte = [w](std::size_t i) { return static_cast<unsigned char>(w[i]); };
    const auto continuation = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    std::int64_t chars = 0;
    bool digit = false;
    // chars counts characters, not bytes: "a", C2 A0, "b" is four bytes and three characters.
    for (std::size_t i = 0; i < size; ++chars) {
        if (byte(i) < 0x80) {
            key[i] = fold ? lowerAscii(w[i]) : w[i];
            digit |= isDigit(w[i]);
            ++i;
        } else if (byte(i) == 0xC2 && i + 1 < size && continuation(i + 1)) {
            std::memcpy(key + i, w.data() + i, 2);
            i += 2;
        } else if (byte(i) == 0xE2 && i + 2 < size && byte(i + 1) == 0x80 && continuation(i + 2)) {
            std::memcpy(key + i, w.data() + i, 3);
            i += 3;
        } else {
            return false;
        }
    }
    if (s.noEmbeddedNumbers && digit)
        return true;

    // Strict bound as in commitText, on characters, so a non-breaking space counts as one
    // character.
    const bool longEnough = chars > s.minWordLength;
    if (longEnough)
        ++DocumentWordCount;
    DocumentCharCount += chars;
    const bool finalS = s.killFinalS && (w.back() == 's' || w.back() == 'S');
    const std::size_t length = size - (finalS ? 1 : 0);
    if (length == 0 || !longEnough)
        return true;

    const std::string_view k(key, length);
    const std::uint32_t hash = WordTable::keyHash(k);
    // Dropping a final s takes one character off the stored count, not only the byte.
    const std::int64_t n = (chars - (finalS ? 1 : 0)) % 65536;
    if (m_words.size() >= kQueueFrom) {
        bool toTotal = true;
        const int slot = s.slot(toTotal);
        queueWord(k, hash, s.InCustom, slot, toTotal, n);
        return true;
    }
    countAt(s, &m_words.findOrAdd(k, hash), nullptr, n);
    return true;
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
    // Example: "12e5" reaches strtod as "12e5", non-zero, and is dropped; "12e-400" underflows to
    // 0.0 and is kept; "12x" and "12e" return false below as non-zero numbers.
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
    // Words that are no number, and all-zero numbers, are kept unless the first byte is '0': "-0"
    // and "abc" stay, "000" and "0abc" go.
    return w[0] != '0';
}

bool CWordRezidaro::dadaravEquals(std::string_view w, std::string_view keyword) const
{
    // The length check first: a keyword can only equal a word of its own byte length.
    if (w.size() != keyword.size())
        return false;
    return m_settings->CaseInsensitive ? equalsIgnoreAsciiCase(w, keyword) : w == keyword;
}

bool CWordRezidaro::matchPhrase(const Scan &s, std::string_view w)
{
    // Any one keyword is a hit; false is returned so that commitText adds the word itself.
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
    // Keywords must follow one another. With keywords red and car, "red red car" breaks at the
    // second red, restarts on it as the first keyword, and completes at car.
    if (m_phrasePosition < m_dadaravs.size() && dadaravEquals(w, m_dadaravs[m_phrasePosition])) {
        complete = ++m_phrasePosition >= m_dadaravs.size();
    } else {
        // In JoinedPhrase a single word equal to the keywords joined as written, with '-' or with
        // '_' ("redcar", "red-car", "red_car") completes the phrase at once.
        if (m_mode == AnalysisMode::JoinedPhrase)
            for (const std::string &joined : m_joinedDadaravs)
                if (dadaravEquals(w, joined))
                    complete = true;
        // m_dadaravs[0] exists here: Analyze refuses keyword modes with no keywords.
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
    // Only the completing word is recorded as a match, keyed by that word but counted with the
    // characters of all keywords; the earlier words went to the totals only.
    addWord(s, w, m_dadaravLength, isAscii(w));
    m_phrasePosition = 0;
    return true;
}

void CWordRezidaro::countAt(const Scan &s, WordStats *record, WordStats *match, std::int64_t n)
{
    bool toTotal = true;
    const int slot = s.slot(toTotal);
    // Custom text counts in the Custom slot and also in its own slot, the Custom call always to
    // the totals.
    if (s.InCustom)
        countWord(record, match, Custom, n, true);
    countWord(record, match, slot, n, toTotal);
}

void CWordRezidaro::addWord(const Scan &s, std::string_view w, std::int64_t length, bool ascii)
{
    std::string_view key = w;
    // ASCII is lowered byte by byte; other text goes through lowerUtf8.
    if (m_settings->CaseInsensitive && ascii) {
        m_key.resize(w.size());
        for (std::size_t i = 0; i < w.size(); ++i)
            m_key[i] = lowerAscii(w[i]);
        key = m_key;
    } else if (m_settings->CaseInsensitive) {
        lowerUtf8(w, m_key);
        key = m_key;
    }
    const std::uint32_t hash = WordTable::keyHash(key);

    // Lowering keeps the number of characters.
    std::int64_t n =
        length != 0 ? length : static_cast<std::int64_t>(ascii ? w.size() : utf8Length(key));
    // Character counts are kept below 65536 per word, as in the other commit paths.
    n %= 65536;

    if (m_mode != AnalysisMode::Statistics) {
        countAt(s, nullptr, &m_matches.findOrAdd(key, hash), n);
        return;
    }
    // A table that fits in the caches gains nothing from the queue.
    if (m_words.size() >= kQueueFrom) {
        bool toTotal = true;
        const int slot = s.slot(toTotal);
        queueWord(key, hash, s.InCustom, slot, toTotal, n);
        return;
    }
    countAt(s, &m_words.findOrAdd(key, hash), nullptr, n);
}

// Without keywords nothing reads the table during the scan, so a word's counts can be
// applied a few words later: meanwhile its index slot and record are fetched from memory
// in the background. The order of insertion, and so of enumeration, is unchanged.
void CWordRezidaro::queueWord(std::string_view key, std::uint32_t hash, bool custom, int slot,
                              bool toTotal, std::int64_t n)
{
    // A full queue applies its oldest word first, so words reach the table in the order they came.
    if (m_queued == kQueue)
        applyQueued();
    // The new word goes behind the m_queued waiting ones, wrapping at kQueue.
    PendingWord &p = m_queue[(m_queueHead + m_queued) % kQueue];
    p.key.assign(key);
    p.hash = hash;
    p.custom = custom;
    p.slot = slot;
    p.toTotal = toTotal;
    p.n = n;
    ++m_queued;
    m_words.prefetchSlot(hash);
    // The entry of the word half a queue back is fetched now, after its slot was fetched half a
    // queue earlier, so both are in cache when it is applied.
    if (m_queued > kQueue / 2) {
        const PendingWord &half = m_queue[(m_queueHead + m_queued - 1 - kQueue / 2) % kQueue];
        m_words.prefetchEntry(half.hash);
    }
}

void CWordRezidaro::applyQueued()
{
    // Always the oldest word: m_queueHead is the front of the ring.
    const PendingWord &p = m_queue[m_queueHead];
    WordStats &record = m_words.findOrAdd(p.key, p.hash);
    if (p.custom)
        countWord(&record, nullptr, Custom, p.n, true);
    countWord(&record, nullptr, p.slot, p.n, p.toTotal);
    m_queueHead = (m_queueHead + 1) % kQueue;
    --m_queued;
}

void CWordRezidaro::flushQueue()
{
    while (m_queued > 0)
        applyQueued();
}

void CWordRezidaro::countWord(WordStats *record, WordStats *match, int slot, std::int64_t n,
                              bool toTotal)
{
    const auto i = static_cast<std::size_t>(slot);
    // The Count column takes only words of slots the settings collect, and only when they go to
    // the totals.
    const bool toCount = toTotal && m_settings->Collect[i] != 0;
    if (record) {
        addToCell((*record)[i].count, 1);
        addToCell((*record)[i].chars, n);
    }
    CategoryWordTotal[i] += 1;
    CategoryCharTotal[i] += n;
    if (toCount) {
        if (record) {
            addToCell((*record)[Count].count, 1);
            addToCell((*record)[Count].chars, n);
        }
        CategoryWordTotal[Count] += 1;
        CategoryCharTotal[Count] += n;
    }
    if (m_dadaravHit && match) {
        // Set once, to the running count of visible words including this one: after four body
        // words, a match in the body gives 5.
        if (FirstVisibleMatch == 0 && (slot == Body || slot == Header || slot == LinkText))
            FirstVisibleMatch =
                CategoryWordTotal[Body] + CategoryWordTotal[Header] + CategoryWordTotal[LinkText];
        // Link text inside a heading counts as link text only (not in the totals).
        if (slot == LinkText && !toTotal)
            ++HeadingLinkMatches;
        addToCell((*match)[i].count, 1);
        addToCell((*match)[i].chars, n);
        if (toCount) {
            addToCell((*match)[Count].count, 1);
            addToCell((*match)[Count].chars, n);
        }
    }
    // A hit is cleared once counted to the totals, so it marks one word only.
    if (toTotal)
        m_dadaravHit = false;
}

void CWordRezidaro::SetDadaravs(std::string_view text)
{
    // At most kMaxDadaravText characters are taken, cut at a UTF-8 boundary.
    m_dadaravText.assign(text.substr(0, utf8PrefixBytes(text, kMaxDadaravText)));
    m_dadaravs.clear();
    std::string_view rest = m_dadaravText;
    // Splitting at single spaces; at most 31 tokens from the loop, and a token of more than 30
    // characters is skipped. "red car" gives "red" here and "car" as the rest below.
    while (m_dadaravs.size() < 31) {
        const std::size_t space = rest.find(' ');
        if (space == std::string_view::npos)
            break;
        const std::string_view token = rest.substr(0, space);
        if (utf8Length(token) <= 30)
            m_dadaravs.emplace_back(token);
        rest.remove_prefix(space + 1);
    }
    // The text after the last space becomes the last keyword without the 30-character limit; a
    // trailing space adds nothing.
    if (!rest.empty())
        m_dadaravs.emplace_back(rest);

    // m_dadaravLength is the characters of all keywords, 6 for "red car", and is the length
    // matchPhrase records for a completed phrase.
    m_dadaravLength = 0;
    for (auto &joined : m_joinedDadaravs)
        joined.clear();
    for (std::size_t k = 0; k < m_dadaravs.size(); ++k) {
        m_dadaravLength += static_cast<std::int64_t>(utf8Length(m_dadaravs[k]));
        if (k > 0) {
            // Index 0 joins with no separator, 1 with '-', 2 with '_'.
            m_joinedDadaravs[1] += '-';
            m_joinedDadaravs[2] += '_';
        }
        for (auto &joined : m_joinedDadaravs)
            joined += m_dadaravs[k];
    }
}

void CWordRezidaro::FormatDetails(std::string &text) const
{
    // Each pair takes two engine texts, first and first+1, as a two-line format and fills in the
    // word and character counts, ending lines with CR LF.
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
