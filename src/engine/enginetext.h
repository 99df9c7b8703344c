#pragma once

#include <string>

namespace zumvo {

// Numbered texts the engine formats (1054 to 1062). The engine keeps no copy of them: the
// program installs a lookup into its string tables, which returns false for an id it does
// not have. Without one, or for such an id, the text is empty.
using EngineTextLookup = bool (*)(int id, std::string &text);
void setEngineTextLookup(EngineTextLookup lookup);
std::string engineText(int id);

} // namespace zumvo
