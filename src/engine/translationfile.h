#pragma once

#include <string_view>

namespace zumvo {

// True when a Qt translation file (.qm) can be handed to QTranslator without any lookup
// reading outside it. QTranslator checks only the outer block lengths; the hash table,
// the message records and the context table are trusted, so one bad length inside a
// record makes a later lookup read far beyond the file. This checks every block, every
// message record a hash entry points to, every context chain and the numerus rules, and
// refuses what a language module never needs (dependencies on other files, unknown
// blocks, bytes after the last block).
bool isSafeTranslationFile(std::string_view bytes);

} // namespace zumvo
