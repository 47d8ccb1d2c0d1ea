#pragma once
#include <string>
#include <string_view>

namespace morvek2 {

// Upper-cases UTF-8 text letter by letter (Latin, Greek and Cyrillic
// letters); bytes that are not valid UTF-8 are kept as they are.
std::string UpperCaseText(std::string_view text);

// The upper-case partner of one code point, or the code point itself.
char32_t UpperCaseLetter(char32_t c);

}  // namespace morvek2
