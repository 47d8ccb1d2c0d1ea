#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Builds small uncompressed bitmap files in memory for tests.
namespace morvek2::test {

inline void Put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The file header, the 40-byte information header and the colour table of a
// bitmap whose pixel data (dataSize bytes) follows them.
inline std::vector<std::uint8_t> Headers(int width, int height, int bitCount, std::uint32_t compression,
                                         std::uint32_t dataSize, std::uint32_t imageSize,
                                         const std::vector<std::uint32_t>& palette, std::uint32_t coloursUsed)
{
    const std::uint32_t table = static_cast<std::uint32_t>(palette.size() * 4);
    std::vector<std::uint8_t> out = {'B', 'M'};
    Put32(out, 14 + 40 + table + dataSize);
    Put32(out, 0);
    Put32(out, 14 + 40 + table);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bitCount));
    Put32(out, compression);
    Put32(out, imageSize);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, coloursUsed);
    Put32(out, 0);
    for (std::uint32_t c : palette)
        Put32(out, c);
    return out;
}

struct Bmp {
    int width = 0;
    int height = 0;  // rows below are top row first; negative height stores them top-down
    int bitCount = 24;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB, for 1..8 bits
    // One entry per pixel, top row first: a palette index, or the stored value
    // (0x00RRGGBB for 24 and 32 bits, 0RRRRRGGGGGBBBBB for 16).
    std::vector<std::uint32_t> pixels;
    bool zeroSizes = false;  // leave image size and colours used 0

    std::vector<std::uint8_t> File() const
    {
        const int rows = height < 0 ? -height : height;
        const size_t stride = (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
        std::vector<std::uint8_t> bits(stride * static_cast<size_t>(rows), 0);
        for (int y = 0; y < rows; ++y) {
            const size_t at = stride * static_cast<size_t>(height < 0 ? y : rows - 1 - y);
            for (int x = 0; x < width; ++x) {
                const std::uint32_t v =
                    pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
                if (bitCount <= 8) {
                    const size_t bit = static_cast<size_t>(x) * static_cast<size_t>(bitCount);
                    bits[at + bit / 8] |= static_cast<std::uint8_t>(v << (8 - bitCount - bit % 8));
                } else {
                    const size_t p = at + static_cast<size_t>(x) * static_cast<size_t>(bitCount / 8);
                    for (int b = 0; b < bitCount / 8; ++b)
                        bits[p + static_cast<size_t>(b)] = static_cast<std::uint8_t>(v >> (8 * b));
                }
            }
        }
        const auto size = static_cast<std::uint32_t>(bits.size());
        std::vector<std::uint8_t> out = Headers(width, height, bitCount, 0, size, zeroSizes ? 0 : size, palette,
                                                zeroSizes ? 0 : static_cast<std::uint32_t>(palette.size()));
        out.insert(out.end(), bits.begin(), bits.end());
        return out;
    }
};

// A run-length file (RLE8 for 8 bits, RLE4 for 4) with the given run bytes
// after its colour table.
inline std::vector<std::uint8_t> RleFile(int width, int height, int bitCount, const std::vector<std::uint32_t>& palette,
                                         const std::vector<std::uint8_t>& runs)
{
    const auto size = static_cast<std::uint32_t>(runs.size());
    std::vector<std::uint8_t> out = Headers(width, height, bitCount, bitCount == 8 ? 1 : 2, size, size, palette,
                                            static_cast<std::uint32_t>(palette.size()));
    out.insert(out.end(), runs.begin(), runs.end());
    return out;
}

}  // namespace morvek2::test
