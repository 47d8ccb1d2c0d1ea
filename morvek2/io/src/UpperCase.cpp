/*
 * Turns UTF-8 text into capitals without a locale: UpperCaseText decodes one sequence at a time,
 * passes its code point through UpperCaseLetter and appends the result. The mapping goes range by
 * range, gives one code point for one, and returns whatever falls outside its ranges unchanged.
 */
#include "morvek2/io/UpperCase.h"

#include "TextEncoding.h"

namespace morvek2 {

namespace {

bool Odd(char32_t c) { return (c & 1) != 0; }

}  // namespace

char32_t UpperCaseLetter(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    if (c < 0x80)
        return c;
    // Latin-1 and Latin Extended-A.
    if (c == 0xB5)
        return 0x39C;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    // Has to come before the odd/even ranges: 0x131 is odd and would become 0x130 there.
    if (c == 0x131)
        return U'I';
    if (c == 0x17F)
        return U'S';
    if ((c >= 0x100 && c <= 0x137 && Odd(c)) || (c >= 0x14A && c <= 0x177 && Odd(c)))
        return c - 1;
    if ((c >= 0x139 && c <= 0x148 && !Odd(c)) || (c >= 0x179 && c <= 0x17E && !Odd(c)))
        return c - 1;
    // Greek.
    if (c == 0x3C2)
        return 0x3A3;
    // 0x3C2 is taken out above, because this subtraction would turn it into 0x3A2, which is no
    // letter.
    if ((c >= 0x3B1 && c <= 0x3CB))
        return c - 0x20;
    if (c == 0x3AC)
        return 0x386;
    if (c >= 0x3AD && c <= 0x3AF)
        return c - 0x25;
    if (c == 0x3CC)
        return 0x38C;
    if (c == 0x3CD || c == 0x3CE)
        return c - 0x3F;
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F)
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    if ((c >= 0x460 && c <= 0x481 && Odd(c)) || (c >= 0x48A && c <= 0x4BF && Odd(c)) ||
        (c >= 0x4D0 && c <= 0x52F && Odd(c)))
        return c - 1;
    if (c >= 0x4C1 && c <= 0x4CE && !Odd(c))
        return c - 1;
    if (c == 0x4CF)
        return 0x4C0;
    return c;
}

std::string UpperCaseText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t cp = 0;
        const size_t len = DecodeUtf8(text, cp);
        // A malformed byte is copied as it is and skipped alone, so the loop still moves on.
        if (len == 0) {
            out += text[0];
            text.remove_prefix(1);
            continue;
        }
        AppendUtf8(out, UpperCaseLetter(cp));
        text.remove_prefix(len);
    }
    return out;
}

}  // namespace morvek2
