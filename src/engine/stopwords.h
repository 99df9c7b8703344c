#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace zumvo {

// A language's stop words, matched without regard to case (the engine's Unicode case
// mapping; in Turkish and Azerbaijani I lowers to dotless ı and İ to i).
class StopWords
{
public:
    // The words of a list file: one a line, surrounding blanks (CR included) trimmed, empty
    // lines and lines starting with '#' skipped, a UTF-8 byte order mark at the start
    // ignored. Invalid UTF-8 is kept as the bytes it is and matches only those bytes.
    // Lines longer than kMaxWordBytes are no words and are skipped.
    void addList(std::string_view bytes);
    // A user's list that replaces the shipped one: its first line is "#replace".
    static bool replacesShipped(std::string_view bytes);
    // The language whose case rules fold the words (call before adding any).
    void setLanguage(std::string_view language);
    void clear() { m_words.clear(); }

    bool contains(std::string_view word) const;
    bool empty() const { return m_words.empty(); }
    std::size_t size() const { return m_words.size(); }

    static constexpr std::size_t kMaxWordBytes = 200;

private:
    void fold(std::string_view word, std::string &out) const;

    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const
        {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> m_words;
    bool m_turkic = false;
    mutable std::string m_scratch;
    mutable std::string m_folded;
};

} // namespace zumvo
