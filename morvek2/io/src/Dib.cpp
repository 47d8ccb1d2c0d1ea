#include <fstream>
#include <string>
#include <system_error>

#include "morvek2/io/Dib.h"

namespace morvek2 {

namespace {

std::string NotFoundText(const std::filesystem::path& path)
{
    std::string text = kFileNotFoundFormat;
    const size_t at = text.find("%1");
    const auto name = path.u8string();
    return text.replace(at, 2, std::string(name.begin(), name.end()));
}

}  // namespace

CDib::CDib(const std::filesystem::path& path, EngineHost& host)
{
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(path, error);
    std::ifstream in;
    if (regular)
        in.open(path, std::ios::binary);
    if (!regular || !in) {
        host.ShowMessage(NotFoundText(path));
        return;
    }

    const auto length = std::filesystem::file_size(path, error);
    if (error || length > static_cast<std::uintmax_t>(kMaxBitmapFileBytes)) {
        host.ShowMessage(kNotBitmapMessage);
        return;
    }
    std::vector<std::uint8_t> file(static_cast<size_t>(length));
    in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // A file that shrank under us decodes as far as it goes.
    file.resize(static_cast<size_t>(in.gcount()));

    const char* message = nullptr;
    if (!DecodeBitmap(file, m_picture, message))
        host.ShowMessage(message);
}

}  // namespace morvek2
