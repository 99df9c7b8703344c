/*
 * Stores one text lookup and returns its text for an id, or empty without a lookup or a hit.
 */
#include "engine/enginetext.h"

namespace zumvo {

namespace {
EngineTextLookup g_lookup = nullptr;
} // namespace

void setEngineTextLookup(EngineTextLookup lookup)
{
    g_lookup = lookup;
}

std::string engineText(int id)
{
    std::string text;
    if (g_lookup && g_lookup(id, text))
        return text;
    return {};
}

} // namespace zumvo
