#pragma once

#include <string>

namespace zumvo {

// Numbered texts the engine formats (1054 to 1062). English is built in; a language
// module installs its own lookup, which returns false for an id it does not have.
using EngineTextLookup = bool (*)(int id, std::string &text);
void setEngineTextLookup(EngineTextLookup lookup);
std::string engineText(int id);
std::string builtinEngineText(int id);

} // namespace zumvo
