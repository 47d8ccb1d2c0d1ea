#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace morvek2::test {

// A 24-bit bottom-up bitmap file from rows of characters: '1' black, '0'
// white, 'r' red, anything else grey.
inline std::vector<std::uint8_t> Bitmap24(const std::vector<std::string>& rows)
{
    const int height = static_cast<int>(rows.size());
    const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    const int stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = static_cast<std::uint32_t>(stride * height);
    std::vector<std::uint8_t> out;
    const auto put = [&out](std::uint32_t v, int bytes) {
        for (int b = 0; b < bytes; ++b)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
    };
    out.push_back('B');
    out.push_back('M');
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
    for (int r = height - 1; r >= 0; --r) {
        for (char ch : rows[static_cast<std::size_t>(r)]) {
            const std::uint32_t rgb = ch == '1' ? 0x000000u : ch == '0' ? 0xFFFFFFu : ch == 'r' ? 0xFF0000u : 0x808080u;
            put(rgb, 3);  // blue, green, red
        }
        for (int pad = width * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return out;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace morvek2::test
