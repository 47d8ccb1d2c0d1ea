#include <algorithm>

#include "morvek2/io/Dib.h"

namespace morvek2 {

namespace {

// Rows 0..rows+1 and columns 0..cols+1, inside the storage.
void ClearWithMargin(Byte (&target)[kObjectStore][kObjectStore], int rows, int cols)
{
    const int clearRows = std::clamp(rows + 2, 0, kObjectStore);
    const int clearCols = std::clamp(cols + 2, 0, kObjectStore);
    for (int r = 0; r < clearRows; ++r)
        for (int c = 0; c < clearCols; ++c)
            target[r][c] = 0;
}

}  // namespace

bool LoadCatalogueBitmap(ProcessorControls st, EngineHost& host, const std::filesystem::path& folder,
                         const std::filesystem::path& file)
{
    // Only the swatch can carry object elements: nothing more is decoded.
    const CDib dib(folder / file, host, PictureKeep{kSwatchSize, kSwatchSize});
    if (dib.IsEmpty())
        return false;

    // The storage holds 128 x 128 elements and their margin.
    const int rows = std::min(dib.Height(), kMaxObject);
    const int cols = std::min(dib.Width(), kMaxObject);

    // The margin of the object held before and of the new one, so that no
    // element of an earlier, larger object is left beside this one.
    ClearWithMargin(st.m_object, std::max(st.m_nObjRows, rows), std::max(st.m_nObjCols, cols));
    ClearWithMargin(st.m_mask, std::max(st.m_nMaskRows, rows), std::max(st.m_nMaskCols, cols));

    // Only the top-left swatch can carry object elements.
    const DecodedPicture& picture = dib.Picture();
    auto black = [&picture](int r, int c) {
        if (r >= kSwatchSize || c >= kSwatchSize)
            return false;
        const size_t at = static_cast<size_t>(r) * static_cast<size_t>(picture.width) + static_cast<size_t>(c);
        return (picture.pixels[at] & 0x00FFFFFFu) == 0;
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const bool on = black(r, c);
            st.m_object[r][c] = on ? 1 : 0;
            st.m_mask[r][c] = on ? 0 : 1;
        }
    st.m_nObjRows = st.m_nMaskRows = rows;
    st.m_nObjCols = st.m_nMaskCols = cols;
    return true;
}

}  // namespace morvek2
