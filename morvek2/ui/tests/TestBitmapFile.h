/*
 * Builds uncompressed 24-bit BMP files in memory for tests and writes them to disk. One overload
 * emits the headers and the pixel rows from a colour function; the other maps characters to
 * colours and hands over to it.
 */
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace morvek2::test {

// A 24-bit bottom-up bitmap file of the given size, colour(x, y) 0x00RRGGBB
// for each pixel.
inline std::vector<std::uint8_t> Bitmap24(int width, int height,
                                          const std::function<std::uint32_t(int x, int y)>& colour)
{
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and gets 18 / 4 * 4 =
    // 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = static_cast<std::uint32_t>(stride * height);
    std::vector<std::uint8_t> out;
    // Low byte first, as the format requires: put(54, 4) appends 54, 0, 0, 0.
    const auto put = [&out](std::uint32_t v, int bytes) {
        for (int b = 0; b < bytes; ++b)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
    };
    out.push_back('B');
    out.push_back('M');
    // The pixels start after the 14-byte file header and the 40-byte info header, 54 bytes in.
    put(54 + imageSize, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(imageSize, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            put(colour(x, y) & 0xFFFFFFu, 3);  // blue, green, red
        for (int pad = width * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return out;
}

// The same from rows of characters: '1' black, '0' white, 'r' red, anything
// else grey.
inline std::vector<std::uint8_t> Bitmap24(const std::vector<std::string>& rows)
{
    const int height = static_cast<int>(rows.size());
    // The first row sets the width, so no other row may be shorter. An empty list gives a 0 x 0
    // picture.
    const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    return Bitmap24(width, height, [&rows](int x, int y) {
        const char ch = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        return ch == '1' ? 0x000000u : ch == '0' ? 0xFFFFFFu : ch == 'r' ? 0xFF0000u : 0x808080u;
    });
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace morvek2::test
