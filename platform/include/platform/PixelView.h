#pragma once
#include <cstdint>

// Plain pixel types without Qt, so that decoders that link no Qt can hand
// their pictures to the drawing layer.
namespace platform {

// 0x00RRGGBB; the top byte is ignored wherever a colour is read.
using Color = std::uint32_t;

// What GetPixel answers for a point outside the surface; never equal to a colour.
inline constexpr Color kInvalidColor = 0xFFFFFFFFu;

constexpr Color Rgb(int r, int g, int b)
{
    return (static_cast<Color>(r & 0xFF) << 16) | (static_cast<Color>(g & 0xFF) << 8) | static_cast<Color>(b & 0xFF);
}
constexpr int RedOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>(c & 0xFF); }

// A decoded picture: width * height colours, row-major, top row first, rows
// packed without padding. The view does not own the pixels.
struct PixelView {
    int width = 0;
    int height = 0;
    const Color* pixels = nullptr;

    bool IsEmpty() const { return width <= 0 || height <= 0 || pixels == nullptr; }
};

}  // namespace platform
