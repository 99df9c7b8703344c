#pragma once

#include <string>
#include <string_view>

namespace zumvo {

// The primary subtag of a language tag in lower case ("de-AT" and "pt_BR" give "de" and
// "pt"): two or three ASCII letters before the first '-' or '_'. Empty for anything else.
// A language without a stop-word list (or a region code given as one) simply has none.
// Norwegian Bokmål and Nynorsk ("nb", "nn") give "no", whose list covers both.
std::string primaryLanguage(std::string_view tag);

// The primary language of the lang attribute of the document's first <html> element
// (comments skipped), or empty when it has none or it is no language tag. Later <html>
// elements are not looked at.
std::string documentLanguage(std::string_view text);

} // namespace zumvo
