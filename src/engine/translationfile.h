#pragma once

#include <cstddef>
#include <string_view>

namespace zumvo {

// The largest translation file taken; a language module of a few thousand texts is well
// under a megabyte. Larger files are refused before they are read.
inline constexpr std::size_t kMaxTranslationFileBytes = std::size_t{16} << 20;

// True when a Qt translation file (.qm) can be handed to QTranslator without any lookup
// reading outside it. QTranslator's loader checks only the outer block lengths and stops at
// the first block of length zero; the hash table, the message records and the context table
// are trusted by every later lookup. This reads the blocks exactly as the loader does and
// checks everything a lookup can reach: every message record a hash entry points to, every
// context chain and the numerus rules. It refuses what a language module never holds
// (dependencies on other files, unknown blocks, bytes the loader would not read) and
// structures that would make every lookup slow (more than 256 entries of one hash, records
// of more than 64 fields, context chains of more than 64 names). Linear in bytes.size().
bool isSafeTranslationFile(std::string_view bytes);

} // namespace zumvo
