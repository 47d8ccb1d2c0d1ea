#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "morvek2/io/Dib.h"

namespace morvek2 {

namespace {

using std::uint16_t;
using std::uint32_t;
using std::uint64_t;
using std::uint8_t;

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;

constexpr uint32_t kWhite = 0x00FFFFFFu;

// Every read is checked against the end of the file image.
class Bytes {
public:
    explicit Bytes(const std::vector<uint8_t>& file) : m_data(file.data()), m_size(file.size()) {}

    uint64_t Size() const { return m_size; }
    bool Has(uint64_t at, uint64_t count) const { return at <= m_size && count <= m_size - at; }
    uint8_t U8(uint64_t at) const { return m_data[at]; }
    uint16_t U16(uint64_t at) const { return static_cast<uint16_t>(m_data[at] | (m_data[at + 1] << 8)); }
    uint32_t U32(uint64_t at) const
    {
        return static_cast<uint32_t>(m_data[at]) | (static_cast<uint32_t>(m_data[at + 1]) << 8) |
               (static_cast<uint32_t>(m_data[at + 2]) << 16) | (static_cast<uint32_t>(m_data[at + 3]) << 24);
    }
    int32_t I32(uint64_t at) const { return static_cast<int32_t>(U32(at)); }

private:
    const uint8_t* m_data;
    uint64_t m_size;
};

// One colour channel given by a bit mask, scaled to eight bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // False for a mask whose bits are not contiguous.
    bool Set(uint32_t m)
    {
        mask = m;
        if (m == 0) {
            shift = bits = 0;
            return true;
        }
        shift = std::countr_zero(m);
        const uint32_t run = m >> shift;
        bits = std::popcount(run);
        return (run & (run + 1)) == 0;
    }

    uint32_t Scale(uint32_t pixel) const
    {
        if (bits == 0)
            return 0;
        const uint64_t value = (pixel & mask) >> shift;
        const uint64_t max = (uint64_t{1} << bits) - 1;
        return static_cast<uint32_t>((value * 255 + max / 2) / max);
    }
};

struct Layout {
    int64_t width = 0;
    int64_t height = 0;  // as stored: negative for top-down rows
    int bitCount = 0;
    uint32_t compression = kBiRgb;
    Channel red, green, blue;
    std::vector<uint32_t> palette;  // 0x00RRGGBB
    uint64_t bits = 0;              // offset of the pixel bits in the file image
};

constexpr uint32_t PaletteColor(uint8_t blue, uint8_t green, uint8_t red)
{
    return (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue;
}

bool KnownHeaderSize(uint32_t size)
{
    // 12: OS/2 core; 16..64: OS/2 second version, possibly cut short; 40, 52,
    // 56: Windows info headers; 108, 124: the fourth and fifth versions.
    if (size == 12 || size == 108 || size == 124)
        return true;
    return size >= 16 && size <= 64 && size % 4 == 0;
}

enum class LayoutCheck { Ok, NotBitmap, TooLarge };

bool ReadLayoutFields(const Bytes& in, Layout& out, bool& tooLarge);

LayoutCheck ReadLayout(const Bytes& in, Layout& out)
{
    bool tooLarge = false;
    if (!ReadLayoutFields(in, out, tooLarge))
        return LayoutCheck::NotBitmap;
    return tooLarge ? LayoutCheck::TooLarge : LayoutCheck::Ok;
}

// A picture over the size caps is otherwise checked in full: only a valid
// bitmap is told it is too large.
bool ReadLayoutFields(const Bytes& in, Layout& out, bool& tooLarge)
{
    constexpr uint64_t kFileHeader = 14;
    if (!in.Has(0, kFileHeader + 4) || in.U16(0) != 0x4D42)
        return false;
    const uint32_t headerSize = in.U32(kFileHeader);
    if (!KnownHeaderSize(headerSize) || !in.Has(kFileHeader, headerSize))
        return false;
    const uint64_t h = kFileHeader;
    const bool core = headerSize == 12;

    uint32_t planes = 0;
    uint32_t colorsUsed = 0;
    if (core) {
        out.width = in.U16(h + 4);
        out.height = in.U16(h + 6);
        planes = in.U16(h + 8);
        out.bitCount = in.U16(h + 10);
    } else {
        out.width = in.I32(h + 4);
        out.height = in.I32(h + 8);
        planes = in.U16(h + 12);
        out.bitCount = in.U16(h + 14);
        out.compression = headerSize >= 20 ? in.U32(h + 16) : kBiRgb;
        colorsUsed = headerSize >= 36 ? in.U32(h + 32) : 0;
    }

    if (planes != 1 || out.width <= 0 || out.height == 0)
        return false;
    const int64_t rows = out.height < 0 ? -out.height : out.height;
    tooLarge = out.width > kMaxPictureSide || rows > kMaxPictureSide || out.width * rows > kMaxPicturePixels;

    // The second OS/2 header gives compressions 3 and 4 other meanings
    // (Huffman, 24-bit runs), which we do not draw.
    const bool os2Second =
        headerSize >= 16 && headerSize <= 64 && headerSize != 40 && headerSize != 52 && headerSize != 56;
    if (os2Second && out.compression >= kBiBitfields)
        return false;

    const int bpp = out.bitCount;
    switch (out.compression) {
    case kBiRgb:
        if (bpp != 1 && bpp != 2 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
            return false;
        break;
    case kBiRle8:
    case kBiRle4:
        // Run-length bits always run from the bottom row up.
        if (bpp != (out.compression == kBiRle8 ? 8 : 4) || out.height < 0)
            return false;
        break;
    case kBiBitfields:
    case kBiAlphaBitfields:
        if (bpp != 16 && bpp != 32)
            return false;
        break;
    default: return false;
    }

    // Channel masks: inside the longer headers, else right after the header.
    uint64_t tableStart = h + headerSize;
    if (out.compression == kBiBitfields || out.compression == kBiAlphaBitfields) {
        uint64_t masksAt = h + 40;
        if (headerSize < 52) {
            masksAt = tableStart;
            tableStart += out.compression == kBiAlphaBitfields ? 16 : 12;
            if (!in.Has(masksAt, 12))
                return false;
        }
        if (!out.red.Set(in.U32(masksAt)) || !out.green.Set(in.U32(masksAt + 4)) || !out.blue.Set(in.U32(masksAt + 8)))
            return false;
    } else if (bpp == 16) {
        out.red.Set(0x7C00);
        out.green.Set(0x03E0);
        out.blue.Set(0x001F);
    } else if (bpp == 32) {
        out.red.Set(0x00FF0000);
        out.green.Set(0x0000FF00);
        out.blue.Set(0x000000FF);
    }

    // The file header's offset to the bits, when it points past the headers
    // into the file; it may cut the colour table short or leave a gap.
    const uint64_t offset = in.U32(10);
    const bool offsetSane = offset >= tableStart && offset < in.Size();

    // The colour table: one that colours pixels, or that the bits are taken
    // to follow, must lie inside the file.
    const uint64_t entrySize = core ? 3 : 4;
    uint64_t colors = colorsUsed;
    if (colors == 0 && bpp <= 8)
        colors = uint64_t{1} << bpp;
    if ((bpp <= 8 || !offsetSane) && !in.Has(tableStart, colors * entrySize))
        return false;

    if (offsetSane) {
        out.bits = offset;
        colors = std::min(colors, (offset - tableStart) / entrySize);
    } else {
        out.bits = tableStart + colors * entrySize;
    }
    if (bpp <= 8) {
        colors = std::min(colors, uint64_t{1} << bpp);
        out.palette.resize(colors);
        for (uint64_t i = 0; i < colors; ++i) {
            const uint64_t at = tableStart + i * entrySize;
            out.palette[i] = PaletteColor(in.U8(at), in.U8(at + 1), in.U8(at + 2));
        }
    }
    return true;
}

class Picture {
public:
    Picture(const Layout& layout, DecodedPicture& out, PictureKeep keep)
        : m_layout(layout), m_out(out), m_width(static_cast<int>(layout.width)),
          m_height(static_cast<int>(layout.height < 0 ? -layout.height : layout.height))
    {
        m_keepWidth = std::clamp(keep.maxWidth, 0, m_width);
        m_keepHeight = std::clamp(keep.maxHeight, 0, m_height);
        if (keep.bottomRight) {
            m_keepLeft = m_width - m_keepWidth;
            m_keepTop = m_height - m_keepHeight;
        }
    }

    bool Decode(const Bytes& in)
    {
        const bool runs = m_layout.compression == kBiRle8 || m_layout.compression == kBiRle4;
        // Plain bits are all there before the picture is allocated.
        if (!runs && !in.Has(m_layout.bits, PlainBytes()))
            return false;
        m_out.width = m_keepWidth;
        m_out.height = m_keepHeight;
        m_out.fullWidth = m_width;
        m_out.fullHeight = m_height;
        m_out.left = m_keepLeft;
        m_out.top = m_keepTop;
        m_out.pixels.assign(static_cast<size_t>(m_keepWidth) * static_cast<size_t>(m_keepHeight), kWhite);
        const bool ok = runs ? DecodeRuns(in) : DecodePlain(in);
        if (!ok)
            m_out = DecodedPicture{};
        return ok;
    }

private:
    // Row y of the file (0 = first stored) as a kept row of the picture, or
    // nothing when that row is not kept.
    uint32_t* Row(int y)
    {
        const int top = (m_layout.height < 0 ? y : m_height - 1 - y) - m_keepTop;
        if (top < 0 || top >= m_keepHeight)
            return nullptr;
        return m_out.pixels.data() + static_cast<size_t>(top) * static_cast<size_t>(m_keepWidth);
    }

    void Store(uint32_t* row, int64_t x, uint32_t color) const
    {
        const int64_t at = x - m_keepLeft;
        if (row != nullptr && at >= 0 && at < m_keepWidth)
            row[at] = color;
    }

    bool Indexed(uint32_t index, uint32_t& color) const
    {
        if (index >= m_layout.palette.size())
            return false;
        color = m_layout.palette[index];
        return true;
    }

    uint32_t Masked(uint32_t pixel) const
    {
        return (m_layout.red.Scale(pixel) << 16) | (m_layout.green.Scale(pixel) << 8) | m_layout.blue.Scale(pixel);
    }

    uint64_t RowBits() const { return static_cast<uint64_t>(m_width) * static_cast<uint64_t>(m_layout.bitCount); }
    uint64_t Stride() const { return (RowBits() + 31) / 32 * 4; }
    // The last row may go without its padding.
    uint64_t PlainBytes() const { return Stride() * static_cast<uint64_t>(m_height - 1) + (RowBits() + 7) / 8; }

    bool DecodePlain(const Bytes& in)
    {
        const int bpp = m_layout.bitCount;
        const uint64_t stride = Stride();
        if (!in.Has(m_layout.bits, PlainBytes()))
            return false;
        for (int y = 0; y < m_height; ++y) {
            const uint64_t at = m_layout.bits + stride * static_cast<uint64_t>(y);
            uint32_t* row = Row(y);
            for (int x = 0; x < m_width; ++x) {
                const uint64_t ux = static_cast<uint64_t>(x);
                uint32_t color = 0;
                switch (bpp) {
                case 1:
                case 2:
                case 4: {
                    const uint64_t bit = ux * static_cast<uint64_t>(bpp);
                    const int shift = 8 - bpp - static_cast<int>(bit % 8);
                    const uint32_t index = (in.U8(at + bit / 8) >> shift) & ((1u << bpp) - 1);
                    if (!Indexed(index, color))
                        return false;
                    break;
                }
                case 8:
                    if (!Indexed(in.U8(at + ux), color))
                        return false;
                    break;
                case 16: color = Masked(in.U16(at + ux * 2)); break;
                case 24:
                    color = PaletteColor(in.U8(at + ux * 3), in.U8(at + ux * 3 + 1), in.U8(at + ux * 3 + 2));
                    break;
                default: color = Masked(in.U32(at + ux * 4)); break;
                }
                Store(row, x, color);
            }
        }
        return true;
    }

    // Run-length bits, bottom row first. Skipped pixels stay white; runs may
    // cover the row's padding up to the padded width (some encoders write
    // every row that wide), and those pixels are dropped; a run past the
    // padded width or the last row refuses the file; bits that end before the
    // end-of-bitmap mark keep what was drawn.
    bool DecodeRuns(const Bytes& in)
    {
        const bool four = m_layout.compression == kBiRle4;
        const auto paddedWidth = static_cast<int64_t>(Stride() * 8 / static_cast<uint64_t>(m_layout.bitCount));
        uint64_t pos = m_layout.bits;
        int64_t x = 0;
        int64_t y = 0;
        auto put = [&](uint32_t index) {
            uint32_t color = 0;
            if (x >= paddedWidth || y >= m_height || !Indexed(index, color))
                return false;
            if (x < m_width)
                Store(Row(static_cast<int>(y)), x, color);
            ++x;
            return true;
        };
        while (in.Has(pos, 2)) {
            const uint32_t count = in.U8(pos);
            const uint32_t value = in.U8(pos + 1);
            pos += 2;
            if (count > 0) {
                for (uint32_t k = 0; k < count; ++k) {
                    const uint32_t index = !four ? value : (k % 2 == 0 ? value >> 4 : value & 0x0F);
                    if (!put(index))
                        return false;
                }
                continue;
            }
            if (value == 0) {
                x = 0;
                ++y;
            } else if (value == 1) {
                break;
            } else if (value == 2) {
                if (!in.Has(pos, 2))
                    break;
                x += in.U8(pos);
                y += in.U8(pos + 1);
                pos += 2;
            } else {
                const uint64_t bytes = four ? (value + 1) / 2 : value;
                if (!in.Has(pos, bytes))
                    return false;
                for (uint32_t k = 0; k < value; ++k) {
                    const uint32_t byte = in.U8(pos + (four ? k / 2 : k));
                    const uint32_t index = !four ? byte : (k % 2 == 0 ? byte >> 4 : byte & 0x0F);
                    if (!put(index))
                        return false;
                }
                pos += (bytes + 1) / 2 * 2;
            }
        }
        return true;
    }

    const Layout& m_layout;
    DecodedPicture& m_out;
    int m_width;
    int m_height;
    int m_keepLeft = 0;
    int m_keepTop = 0;
    int m_keepWidth = 0;
    int m_keepHeight = 0;
};

}  // namespace

bool DecodeBitmap(const std::vector<std::uint8_t>& file, DecodedPicture& out, const char*& message, PictureKeep keep)
{
    out = DecodedPicture{};
    message = kNotBitmapMessage;
    const Bytes in(file);
    Layout layout;
    const LayoutCheck check = ReadLayout(in, layout);
    if (check == LayoutCheck::TooLarge)
        message = kPictureTooLargeMessage;
    if (check != LayoutCheck::Ok)
        return false;
    if (!Picture(layout, out, keep).Decode(in))
        return false;
    message = "";
    return true;
}

}  // namespace morvek2
