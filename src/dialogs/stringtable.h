#pragma once

#include <QString>

namespace zumvo {

// A numbered text of the string table; a language module may replace it. An id nobody
// knows comes back as its own number.
QString loadString(int id);
// The text of id, or an empty text when no table has it.
QString loadStringOrEmpty(int id);

// Fixed product names (never translated).
inline constexpr char kProductShortName[] = "Zumvo";
inline constexpr char kProductTitle[] = "Brellix Dadarav Ziziruv Rezidaro";
inline constexpr char kCompanyName[] = "Brellix";

// "Error message - Zumvo" and "File Details - Brellix Dadarav Ziziruv Rezidaro".
QString errorCaption();
QString detailsCaption();

} // namespace zumvo
