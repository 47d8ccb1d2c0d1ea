// The bitmap decoder: a decoded picture lies within the size caps, every kept
// part is that part of the whole picture, and the catalogue conversion of the
// same file agrees with the decoder, element by element, all of them 0 or 1.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzFile.h"
#include "morvek2/io/Dib.h"

using namespace morvek2;

namespace {

void CheckPart(const std::vector<std::uint8_t>& file, const DecodedPicture& whole, PictureKeep keep)
{
    DecodedPicture part;
    const char* message = nullptr;
    const bool decoded = DecodeBitmap(file, part, message, keep);
    const int w = std::min(keep.maxWidth, whole.width), h = std::min(keep.maxHeight, whole.height);
    FUZZ_CHECK(decoded);
    FUZZ_CHECK(part.width == w && part.height == h);
    FUZZ_CHECK(part.fullWidth == whole.width && part.fullHeight == whole.height);
    FUZZ_CHECK(part.pixels.size() == static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            FUZZ_CHECK(part.pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] ==
                       whole.pixels[static_cast<size_t>(part.top + y) * static_cast<size_t>(whole.width) +
                                    static_cast<size_t>(part.left + x)]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    static fuzz::ScratchFile scratch("input.bmp");
    static std::unique_ptr<ProcessorState> st = ProcessorState::Create();
    const std::vector<std::uint8_t> file(data, data + size);
    DecodedPicture whole;
    const char* message = nullptr;
    const bool decoded = DecodeBitmap(file, whole, message);
    if (!decoded) {
        FUZZ_CHECK(whole.IsEmpty() && whole.fullWidth == 0);
        FUZZ_CHECK(std::strcmp(message, kNotBitmapMessage) == 0 || std::strcmp(message, kPictureTooLargeMessage) == 0);
    } else {
        FUZZ_CHECK(whole.width > 0 && whole.height > 0);
        FUZZ_CHECK(whole.width <= kMaxPictureSide && whole.height <= kMaxPictureSide);
        FUZZ_CHECK(static_cast<long long>(whole.width) * whole.height <= kMaxPicturePixels);
        FUZZ_CHECK(whole.pixels.size() == static_cast<size_t>(whole.width) * static_cast<size_t>(whole.height));
        FUZZ_CHECK(whole.left == 0 && whole.top == 0);
        for (const std::uint32_t pixel : whole.pixels)
            FUZZ_CHECK(pixel <= 0x00FFFFFFu);
        CheckPart(file, whole, {kSwatchSize, kSwatchSize, false});
        CheckPart(file, whole, {7, 3, true});
    }

    // The conversion reads the same bytes from a file.
    NullHost host;
    st->m_nObjRows = st->m_nObjCols = st->m_nMaskRows = st->m_nMaskCols = 0;
    const bool loaded = LoadCatalogueBitmap(*st, host, scratch.Dir(), scratch.Write(data, size).filename());
    FUZZ_CHECK(loaded == decoded);
    if (!loaded)
        return 0;
    const int rows = std::min(whole.height, kMaxObject), cols = std::min(whole.width, kMaxObject);
    FUZZ_CHECK(st->m_nObjRows == rows && st->m_nObjCols == cols && st->m_nMaskRows == rows && st->m_nMaskCols == cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const bool black = r < kSwatchSize && c < kSwatchSize &&
                               whole.pixels[static_cast<size_t>(r) * static_cast<size_t>(whole.width) +
                                            static_cast<size_t>(c)] == 0;
            FUZZ_CHECK(st->m_object[r][c] == (black ? 1 : 0));
            FUZZ_CHECK(st->m_mask[r][c] == (black ? 0 : 1));
        }
    return 0;
}
