#include "engine/enginetext.h"

namespace zumvo {

namespace {
EngineTextLookup g_lookup = nullptr;
} // namespace

void setEngineTextLookup(EngineTextLookup lookup)
{
    g_lookup = lookup;
}

std::string builtinEngineText(int id)
{
    switch (id) {
    case 1054:
        return "Document word count = %d";
    case 1055:
        return "Document character count = %d";
    case 1056:
        return "Title word count = %d";
    case 1057:
        return "Title character count = %d";
    case 1058:
        return "Meta Dadaravs word count = %d";
    case 1059:
        return "Meta Dadaravs characters count = %d";
    case 1060:
        return "Meta Description word count = %d";
    case 1061:
        return "Meta Description character count = %d";
    case 1062:
        return "The character counts shown takes into account all\r\ncharacters including "
               "punctuation and spaces.";
    default:
        return {};
    }
}

std::string engineText(int id)
{
    std::string text;
    if (g_lookup && g_lookup(id, text))
        return text;
    return builtinEngineText(id);
}

} // namespace zumvo
