/*
 * Converts between bytes and Unicode code points: decodes and checks UTF-8, encodes single code
 * points, and turns Windows-1251 text into UTF-8. The validity check steps through the text with
 * DecodeUtf8, and the Windows-1251 conversion writes through AppendUtf8. None of it keeps state
 * between calls.
 */
#include "morvek2/io/TextEncoding.h"

#include <cstdint>

namespace morvek2 {

namespace {

// Code points of bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr char16_t kHighHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

}  // namespace

// Returns the number of bytes the first character takes, or 0 for empty, cut short or malformed
// input; cp may then hold a partial value.
size_t DecodeUtf8(std::string_view s, char32_t& cp)
{
    if (s.empty())
        return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    size_t len = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < len)
        return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        // Each following byte adds six bits: D0 90 gives 0x10, then 0x10 << 6 | 0x10 = 0x410.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses a value written longer than needed (C0 80 gives 0, below the minimum 0x80), one
    // beyond Unicode's range, and surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

// Does not check cp, so the caller must pass a valid code point. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsValidUtf8(std::string_view text)
{
    // Ends because each accepted character removes at least one byte; empty text is valid.
    while (!text.empty()) {
        char32_t cp = 0;
        const size_t len = DecodeUtf8(text, cp);
        if (len == 0)
            return false;
        text.remove_prefix(len);
    }
    return true;
}

std::string Windows1251ToUtf8(std::string_view text)
{
    std::string out;
    // Two bytes each cover the letters; table entries from 0x800 up take three, and the string
    // then grows by itself if needed.
    out.reserve(text.size() * 2);
    // Every byte value has a mapping, so the conversion cannot fail: 0xE0 gives 0x0410 + 0x20 =
    // 0x0430, written as D0 B0.
    for (char ch : text) {
        const auto byte = static_cast<std::uint8_t>(ch);
        if (byte < 0x80)
            out += ch;
        else if (byte < 0xC0)
            AppendUtf8(out, kHighHalf[byte - 0x80]);
        else
            AppendUtf8(out, static_cast<char32_t>(0x0410 + (byte - 0xC0)));
    }
    return out;
}

}  // namespace morvek2
