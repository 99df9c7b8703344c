/*
 * Answers whether a lower-cased marker starts at a text position. The constructor builds the
 * border table, and matchesAt feeds text bytes to the automaton up to the end of each asked match.
 * m_next and m_state are kept between calls, so rising positions read each byte only once. Earlier
 * positions and positions past the text are checked with compareAt.
 */
#include "engine/markermatcher.h"

namespace zumvo {

namespace {

char lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

char textAt(std::string_view text, std::size_t i)
{
    // Bytes past the end read as NUL, which lets a marker holding NUL match there.
    return i < text.size() ? lowered(text[i]) : '\0';
}

} // namespace

MarkerMatcher::MarkerMatcher(std::string_view marker)
    : m_marker(marker)
{
    for (char &c : m_marker)
        c = lowered(c);
    m_holdsNul = m_marker.find('\0') != std::string::npos;
    const std::size_t m = m_marker.size();
    m_border.assign(m + 1, 0);
    std::size_t k = 0;
    // m_border[q+1] is the longest proper border of the first q+1 bytes; for "abab" the table
    // becomes 0,0,0,1,2.
    for (std::size_t q = 1; q < m; ++q) {
        while (k > 0 && m_marker[q] != m_marker[k])
            k = m_border[k];
        if (m_marker[q] == m_marker[k])
            ++k;
        m_border[q + 1] = k;
    }
}

bool MarkerMatcher::compareAt(std::string_view text, std::size_t i, std::string_view marker)
{
    for (std::size_t k = 0; k < marker.size(); ++k)
        if (textAt(text, i + k) != lowered(marker[k]))
            return false;
    return true;
}

bool MarkerMatcher::matchesAt(std::string_view text, std::size_t i)
{
    const std::size_t m = m_marker.size();
    if (m == 0)
        return true;
    // Past the end only NUL bytes follow.
    if (i > text.size())
        return m_holdsNul && compareAt(text, i, m_marker);
    // Without a NUL in the marker, a match cannot run past the text's end, so a short tail fails
    // at once.
    if (text.size() - i < m && !m_holdsNul)
        return false;
    // A repeated position returns the cached answer without reading.
    if (i == m_lastQuery)
        return m_lastAnswer;
    if (m_lastQuery != kNone && i < m_lastQuery)
        return compareAt(text, i, m_marker);

    // Nothing matched before i can start at i or later: begin afresh there.
    if (m_next < i) {
        m_next = i;
        m_state = 0;
    }
    // Read up to the marker's last byte at i; a match ending there starts at i.
    const std::size_t target = i + m;
    bool hit = false;
    while (m_next < target) {
        const char c = textAt(text, m_next);
        while (m_state > 0 && m_marker[m_state] != c)
            m_state = m_border[m_state];
        if (m_marker[m_state] == c)
            ++m_state;
        hit = m_state == m;
        // After a full match the state falls back to the border, so overlapping matches are still
        // found: "aa" in "aaa" matches at 0 and at 1.
        if (hit)
            m_state = m_border[m];
        ++m_next;
    }
    m_lastQuery = i;
    m_lastAnswer = hit;
    return hit;
}

} // namespace zumvo
