/*
 * Finds the language a document declares. documentLanguage jumps from '<' to '<', skipping
 * comments, and stops at the first html tag. It reads that tag's lang value, or failing that its
 * xml:lang value, through attributeValue. primaryLanguage then trims the value and reduces it to a
 * lower-case primary subtag of two or three letters.
 */
#include "engine/language.h"

#include "engine/scanner.h"

#include <cstring>

namespace zumvo {

std::string primaryLanguage(std::string_view tag)
{
    // Surrounding meta spaces are dropped first, so " en-GB " gives "en".
    while (!tag.empty() && isMetaSpace(tag.front()))
        tag.remove_prefix(1);
    while (!tag.empty() && isMetaSpace(tag.back()))
        tag.remove_suffix(1);
    // A tag with no '-' or '_' is taken whole, because cut is npos and substr runs to the end.
    const std::size_t cut = tag.find_first_of("-_");
    const std::string_view primary = tag.substr(0, cut);
    if (cut != std::string_view::npos && cut + 1 >= tag.size())
        return {}; // "en-": a broken tag
    // A subtag of one letter or of four or more, such as "i" or "engl", gives empty.
    if (primary.size() < 2 || primary.size() > 3)
        return {};
    std::string out;
    for (char c : primary) {
        const char l = lowerAscii(c);
        // Any byte that is not an ASCII letter, a digit included, rejects the whole tag.
        if (l < 'a' || l > 'z')
            return {};
        out += l;
    }
    if (out == "nb" || out == "nn")
        out = "no";
    return out;
}

namespace {

// The value of attribute `name` in the tag whose attributes start at i, or npos.
bool attributeValue(std::string_view text, std::size_t i, std::string_view name,
                    std::string_view &value)
{
    const std::size_t n = text.size();
    // Each turn reads one attribute (name, optional '=' and value); the loop ends at the tag's '>'
    // or the text's end.
    while (i < n && text[i] != '>') {
        while (i < n && (isMetaSpace(text[i]) || text[i] == '/'))
            ++i;
        const std::size_t nameFrom = i;
        while (i < n && !isMetaSpace(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '/')
            ++i;
        const std::string_view attribute = text.substr(nameFrom, i - nameFrom);
        while (i < n && isMetaSpace(text[i]))
            ++i;
        std::string_view v;
        if (i < n && text[i] == '=') {
            ++i;
            while (i < n && isMetaSpace(text[i]))
                ++i;
            // An unclosed quote takes the value to the text's end.
            if (i < n && (text[i] == '"' || text[i] == '\'')) {
                const char quote = text[i++];
                const std::size_t close = text.find(quote, i);
                const std::size_t to = close == std::string_view::npos ? n : close;
                v = text.substr(i, to - i);
                i = to < n ? to + 1 : n;
            } else {
                const std::size_t from = i;
                while (i < n && !isMetaSpace(text[i]) && text[i] != '>')
                    ++i;
                v = text.substr(from, i - from);
            }
        }
        // An attribute written without '=' matches with an empty value; a bare lang then ends the
        // search empty, and xml:lang is not tried.
        if (attribute.size() == name.size() && equalsIgnoreAsciiCase(attribute, name)) {
            value = v;
            return true;
        }
        if (attribute.empty() && i < n && text[i] != '>')
            ++i; // a stray byte such as a lone '='
    }
    return false;
}

} // namespace

std::string documentLanguage(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const void *lt = std::memchr(text.data() + i, '<', text.size() - i);
        if (!lt)
            return {};
        i = static_cast<std::size_t>(static_cast<const char *>(lt) - text.data());
        // A comment is skipped whole, so an html tag inside it is not seen; an unclosed comment
        // ends the search empty.
        if (text.substr(i, 4) == "<!--") {
            const std::size_t close = text.find("-->", i + 4);
            if (close == std::string_view::npos)
                return {};
            i = close + 3;
            continue;
        }
        // The byte after "html" must not be a letter or digit, so "<htmlx" is passed over while
        // "<html>" and "<HTML lang=de>" match.
        if (i + 5 <= text.size() && equalsIgnoreAsciiCase(text.substr(i + 1, 4), "html") &&
            (i + 5 == text.size() || !isAsciiAlnum(text[i + 5]))) {
            std::string_view value;
            if (attributeValue(text, i + 5, "lang", value) ||
                attributeValue(text, i + 5, "xml:lang", value))
                return primaryLanguage(value);
            // Only the first html tag is examined; without a language attribute the result is
            // empty.
            return {};
        }
        ++i;
    }
    return {};
}

} // namespace zumvo
