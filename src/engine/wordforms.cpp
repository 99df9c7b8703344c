#include "engine/wordforms.h"

#include <libstemmer.h>
#include <string>

namespace zumvo {

WordForms::WordForms(std::string_view language)
{
    const std::string name(language);
    // Snowball knows its algorithms by ISO 639 codes too ("de", "no"); null for the others.
    if (name.size() >= 2 && name.size() <= 3)
        m_stemmer = sb_stemmer_new(name.c_str(), "UTF_8");
}

WordForms::~WordForms()
{
    if (m_stemmer != nullptr)
        sb_stemmer_delete(m_stemmer);
}

std::string_view WordForms::stem(std::string_view word)
{
    if (m_stemmer == nullptr)
        return word;
    if (const auto found = m_stems.find(word); found != m_stems.end())
        return found->second;
    const sb_symbol *stemmed = sb_stemmer_stem(
        m_stemmer, reinterpret_cast<const sb_symbol *>(word.data()), static_cast<int>(word.size()));
    std::string value;
    if (stemmed == nullptr) {
        value.assign(word); // out of memory in the stemmer: the word stands for itself
    } else {
        const int length = sb_stemmer_length(m_stemmer);
        value.assign(reinterpret_cast<const char *>(stemmed), static_cast<std::size_t>(length));
    }
    return m_stems.emplace(std::string(word), std::move(value)).first->second;
}

} // namespace zumvo
