#pragma once
#include <string>
#include <string_view>

namespace morvek2 {

// Hand-made: io links no Qt, and the standard library has no Windows-1251 decoding.

// Length of the well-formed UTF-8 sequence at the start of s, with its code
// point in cp; 0 when there is none.
size_t DecodeUtf8(std::string_view s, char32_t& cp);
void AppendUtf8(std::string& out, char32_t cp);

// True when text is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);

// Windows-1251 bytes as UTF-8; the one unassigned byte becomes U+FFFD.
std::string Windows1251ToUtf8(std::string_view text);

}  // namespace morvek2
