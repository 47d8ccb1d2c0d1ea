// The bitmap decoder: a decoded picture lies within the size caps, every kept
// part is that part of the whole picture (of its corner, for large ones), and
// the catalogue conversion of the same file agrees with the decoder, element
// by element, all of them 0 or 1.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzFile.h"
#include "morvek2/io/Dib.h"

using namespace morvek2;

namespace {

// A picture up to this many pixels is also decoded whole; beyond it (up to
// the caps' 64 M) the corners stand in, so that an input stays well below
// the time-out under the sanitizers.
constexpr long long kWholePixels = 1 << 20;

// part must be that part of reference, which holds it.
void CheckPart(const std::vector<std::uint8_t>& file, const DecodedPicture& reference, PictureKeep keep)
{
    DecodedPicture part;
    const char* message = nullptr;
    FUZZ_CHECK(DecodeBitmap(file, part, message, keep));
    const int w = std::min(keep.maxWidth, reference.fullWidth), h = std::min(keep.maxHeight, reference.fullHeight);
    FUZZ_CHECK(part.width == w && part.height == h);
    FUZZ_CHECK(part.fullWidth == reference.fullWidth && part.fullHeight == reference.fullHeight);
    FUZZ_CHECK(part.left == (keep.bottomRight ? part.fullWidth - w : 0));
    FUZZ_CHECK(part.top == (keep.bottomRight ? part.fullHeight - h : 0));
    FUZZ_CHECK(part.pixels.size() == static_cast<size_t>(w) * static_cast<size_t>(h));
    FUZZ_CHECK(part.left >= reference.left && part.left + w <= reference.left + reference.width);
    FUZZ_CHECK(part.top >= reference.top && part.top + h <= reference.top + reference.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            FUZZ_CHECK(part.pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] ==
                       reference.pixels[static_cast<size_t>(part.top - reference.top + y) *
                                            static_cast<size_t>(reference.width) +
                                        static_cast<size_t>(part.left - reference.left + x)]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    static fuzz::ScratchFile scratch("input.bmp");
    static std::unique_ptr<ProcessorState> st = ProcessorState::Create();
    const std::vector<std::uint8_t> file(data, data + size);
    DecodedPicture probe;
    const char* message = nullptr;
    const bool decoded = DecodeBitmap(file, probe, message, PictureKeep{1, 1});
    DecodedPicture topLeft;
    if (!decoded) {
        FUZZ_CHECK(probe.IsEmpty() && probe.fullWidth == 0);
        FUZZ_CHECK(std::strcmp(message, kNotBitmapMessage) == 0 || std::strcmp(message, kPictureTooLargeMessage) == 0);
    } else {
        const long long pixels = static_cast<long long>(probe.fullWidth) * probe.fullHeight;
        FUZZ_CHECK(probe.fullWidth > 0 && probe.fullHeight > 0);
        FUZZ_CHECK(probe.fullWidth <= kMaxPictureSide && probe.fullHeight <= kMaxPictureSide);
        FUZZ_CHECK(pixels <= kMaxPicturePixels);
        FUZZ_CHECK(probe.width == 1 && probe.height == 1 && probe.pixels.size() == 1);
        const bool whole = pixels <= kWholePixels;
        FUZZ_CHECK(DecodeBitmap(file, topLeft, message, whole ? PictureKeep{} : PictureKeep{64, 64}));
        for (const std::uint32_t pixel : topLeft.pixels)
            FUZZ_CHECK(pixel <= 0x00FFFFFFu);
        CheckPart(file, topLeft, {1, 1, false});
        CheckPart(file, topLeft, {kSwatchSize, kSwatchSize, false});
        if (whole)
            CheckPart(file, topLeft, {7, 3, true});
    }

    // The conversion reads the same bytes from a file.
    NullHost host;
    st->m_nObjRows = st->m_nObjCols = st->m_nMaskRows = st->m_nMaskCols = 0;
    const bool loaded = LoadCatalogueBitmap(*st, host, scratch.Dir(), scratch.Write(data, size).filename());
    FUZZ_CHECK(loaded == decoded);
    if (!loaded)
        return 0;
    const int rows = std::min(probe.fullHeight, kMaxObject), cols = std::min(probe.fullWidth, kMaxObject);
    FUZZ_CHECK(st->m_nObjRows == rows && st->m_nObjCols == cols && st->m_nMaskRows == rows && st->m_nMaskCols == cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const bool black =
                r < kSwatchSize && c < kSwatchSize &&
                topLeft.pixels[static_cast<size_t>(r) * static_cast<size_t>(topLeft.width) + static_cast<size_t>(c)] ==
                    0;
            FUZZ_CHECK(st->m_object[r][c] == (black ? 1 : 0));
            FUZZ_CHECK(st->m_mask[r][c] == (black ? 0 : 1));
        }
    return 0;
}
