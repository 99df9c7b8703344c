/*
 * Loads stop-word lists and answers whether a word is on them, ignoring case. Each list line and
 * each queried word goes through the same fold, so a match is a byte comparison of folded forms.
 * Words are folded once, when they are inserted, using the language in force at that time, so
 * setLanguage has to come before addList. contains and fold write to the mutable m_folded and
 * m_scratch buffers, so even these const calls change the object.
 */
#include "engine/stopwords.h"

#include "engine/textutil.h"

namespace zumvo {

namespace {

std::string_view trimmed(std::string_view line)
{
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    return line;
}

std::string_view withoutBom(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    return bytes;
}

} // namespace

void StopWords::setLanguage(std::string_view language)
{
    // Only the exact codes "tr" and "az" count; "tr-TR" leaves the general mapping in force.
    m_turkic = language == "tr" || language == "az";
}

void StopWords::fold(std::string_view word, std::string &out) const
{
    // This is a quick pre-check: a word with no 'I' and no 0xC4 byte skips the copy. 0xC4 also
    // starts other characters, and the loop copies those unchanged.
    if (m_turkic && word.find_first_of("I\xC4") != std::string_view::npos) {
        // I and İ (C4 B0) before the general mapping, which knows no language.
        m_scratch.clear();
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (word[i] == 'I') {
                // Writes dotless ı, which lowerUtf8 then leaves as it is.
                m_scratch += "\xC4\xB1";
            } else if (word[i] == '\xC4' && i + 1 < word.size() && word[i + 1] == '\xB0') {
                m_scratch += 'i';
                // Also skips the B0 byte of İ.
                ++i;
            } else {
                m_scratch += word[i];
            }
        }
        lowerUtf8(m_scratch, out);
        return;
    }
    lowerUtf8(word, out);
}

void StopWords::addList(std::string_view bytes)
{
    bytes = withoutBom(bytes);
    std::string folded;
    while (!bytes.empty()) {
        const std::size_t eol = bytes.find('\n');
        const std::string_view line = trimmed(bytes.substr(0, eol));
        // With no newline the rest of the input is used up, so the loop ends after this line.
        bytes.remove_prefix(eol == std::string_view::npos ? bytes.size() : eol + 1);
        // The limit applies to the trimmed bytes before folding, the same limit that contains
        // uses.
        if (line.empty() || line[0] == '#' || line.size() > kMaxWordBytes)
            continue;
        fold(line, folded);
        // A duplicate word after folding (e.g. "The" and "the") leaves the set unchanged.
        m_words.insert(folded);
    }
}

bool StopWords::replacesShipped(std::string_view bytes)
{
    bytes = withoutBom(bytes);
    const std::string_view first = trimmed(bytes.substr(0, bytes.find('\n')));
    // Only the exact text matches after trimming. "#REPLACE" and "#replace all" do not, and
    // addList skips this line anyway because it starts with '#'.
    return first == "#replace";
}

bool StopWords::contains(std::string_view word) const
{
    if (m_words.empty() || word.size() > kMaxWordBytes)
        return false;
    fold(word, m_folded);
    // The transparent Hash and equal_to<> let the lookup use a string_view without building a
    // std::string.
    return m_words.find(std::string_view(m_folded)) != m_words.end();
}

} // namespace zumvo
