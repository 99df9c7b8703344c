#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zumvo {

// Tells whether a custom marker starts at a position, ignoring ASCII case. Positions are
// expected in rising order, as a scan asks them: the text is then read once, whatever the
// marker's length (a Knuth-Morris-Pratt automaton that restarts where it has nothing to
// carry). A position asked out of order is compared directly.
class MarkerMatcher
{
public:
    explicit MarkerMatcher(std::string_view marker = {});

    // True when the marker matches text at i. Bytes at and after the text's end read as
    // NUL; an empty marker matches everywhere.
    bool matchesAt(std::string_view text, std::size_t i);

    // The comparison itself, one position at a time.
    static bool compareAt(std::string_view text, std::size_t i, std::string_view marker);

    std::size_t size() const { return m_marker.size(); }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::string m_marker;              // ASCII lower case
    std::vector<std::size_t> m_border; // longest proper border of each prefix, by length
    bool m_holdsNul = false;
    std::size_t m_next = 0;  // the next text position the automaton reads
    std::size_t m_state = 0; // marker bytes matched before m_next
    std::size_t m_lastQuery = kNone;
    bool m_lastAnswer = false;
};

} // namespace zumvo
