/*
 * Reads a picture file of limited size into memory and decodes it into the CDib, showing failures
 * through the host rather than returning them.
 */
#include <string>

#include "morvek2/io/Dib.h"
#include "morvek2/engine/Utf8Path.h"
#include "morvek2/io/FileBytes.h"

namespace morvek2 {

namespace {

std::string NotFoundText(const std::filesystem::path& path)
{
    // The format must hold "%1": replace throws when find returns npos.
    std::string text = kFileNotFoundFormat;
    const size_t at = text.find("%1");
    return text.replace(at, 2, Utf8FromPath(path));
}

}  // namespace

CDib::CDib(const std::filesystem::path& path, EngineHost& host, PictureKeep keep)
{
    std::vector<std::uint8_t> file;
    // On failure nothing is decoded; LoadCatalogueBitmap learns of it by asking IsEmpty.
    switch (ReadRegularFile(path, static_cast<std::uint64_t>(kMaxBitmapFileBytes), file)) {
    case FileStatus::Ok: break;
    case FileStatus::TooLarge: host.ShowMessage(kPictureTooLargeMessage); return;
    case FileStatus::NotReadable: host.ShowMessage(NotFoundText(path)); return;
    }
    const char* message = nullptr;
    if (!DecodeBitmap(file, m_picture, message, keep))
        host.ShowMessage(message);
}

}  // namespace morvek2
