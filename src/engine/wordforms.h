#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sb_stemmer;

namespace zumvo {

// Word forms by the Snowball stemmer of a language (libstemmer): each distinct word is
// stemmed once and its stem kept. A language Snowball has no stemmer for has none
// (available() false); stem then gives the word itself.
class WordForms
{
public:
    explicit WordForms(std::string_view language);
    ~WordForms();
    WordForms(const WordForms &) = delete;
    WordForms &operator=(const WordForms &) = delete;

    bool available() const { return m_stemmer != nullptr; }
    // The stem of a word (lower-cased as given: stems are taken of folded words). The view
    // lives as long as this object.
    std::string_view stem(std::string_view word);
    std::size_t stemmed() const { return m_stems.size(); }

private:
    sb_stemmer *m_stemmer = nullptr;
    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const
        {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> m_stems;
};

} // namespace zumvo
