#pragma once

#include <QString>

namespace zumvo {

// A numbered text of the string table; a language module may replace it. An id nobody
// knows comes back as its own number. The English texts live in strings_en.ts only.
QString loadString(int id);
// The text of id, or an empty text when no table has it.
QString loadStringOrEmpty(int id);

// Lets the engine's numbered texts (the document details) come from the same tables.
void installEngineTexts();

// Fixed product names (never translated).
inline constexpr char kProductShortName[] = "Zumvo";
inline constexpr char kProductTitle[] = "Brellix Dadarav Ziziruv Rezidaro";
inline constexpr char kCompanyName[] = "Brellix";

// "Error message - Zumvo" and "File Details - Brellix Dadarav Ziziruv Rezidaro".
QString errorCaption();
QString detailsCaption();

} // namespace zumvo
