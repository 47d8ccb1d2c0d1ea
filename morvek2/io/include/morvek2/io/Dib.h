#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ProcessorControls.h"
#include "morvek2/engine/ProcessorState.h"

namespace morvek2 {

// A decoded picture, or the part of it a caller keeps: width * height colours
// 0x00RRGGBB, row-major, top row first (whatever the file's row order), rows
// packed without padding. Its layout is that of platform::PixelView, so the UI
// draws it without a copy. The kept part starts at (left, top) of the whole
// fullWidth x fullHeight picture.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    int fullWidth = 0;
    int fullHeight = 0;
    int left = 0;
    int top = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0 || pixels.empty(); }
};

// Pictures beyond these are refused before anything is allocated for them.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;

// The part of a picture that a caller uses: at most maxWidth x maxHeight
// pixels at its top-left or its bottom-right corner. Only that part is
// allocated; every pixel of the file is still checked.
struct PictureKeep {
    int maxWidth = kMaxPictureSide;
    int maxHeight = kMaxPictureSide;
    bool bottomRight = false;
};

// One bitmap file, read and decoded at once. A file that cannot be opened or
// is not a bitmap we can draw shows its message through the host and leaves
// the object empty; nothing in it is trusted. Width and height are those of
// the whole picture; Picture() holds the kept part.
class CDib {
public:
    CDib(const std::filesystem::path& path, EngineHost& host, PictureKeep keep = {});

    bool IsEmpty() const { return m_picture.IsEmpty(); }
    int Width() const { return m_picture.fullWidth; }
    int Height() const { return m_picture.fullHeight; }
    const DecodedPicture& Picture() const { return m_picture; }

private:
    DecodedPicture m_picture;
};

// Decodes a whole file image (file header included); false when it is refused,
// with the reason's message in message.
bool DecodeBitmap(const std::vector<std::uint8_t>& file, DecodedPicture& out, const char*& message,
                  PictureKeep keep = {});

// A catalogue object from a bitmap: black pixels are the object, every other
// colour background; only the top-left 20 x 20 pixels can be black; the mask
// is the complement. False (state unchanged) when the file could not be read.
bool LoadCatalogueBitmap(ProcessorControls st, EngineHost& host, const std::filesystem::path& folder,
                         const std::filesystem::path& file);

inline constexpr const char* kNotBitmapMessage = "Not a bitmap file";
// A picture, or a file that large, over the size caps.
inline constexpr const char* kPictureTooLargeMessage = "Размер рисунка превышает допустимый";
inline constexpr const char* kFileNotFoundFormat = "%1 was not found.";
inline constexpr int kSwatchSize = 20;
// Files beyond this are refused unread: the largest picture we take needs less.
inline constexpr long long kMaxBitmapFileBytes = 4 * kMaxPicturePixels + 64 * 1024;

}  // namespace morvek2
