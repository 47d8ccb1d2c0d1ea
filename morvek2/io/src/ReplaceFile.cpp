#include "ReplaceFile.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace morvek2 {

namespace {

// The file a chain of symbolic links ends at (path itself when it is none). A
// link may name a file not yet there: saving creates it. Empty for a loop.
std::filesystem::path FollowLinks(std::filesystem::path path)
{
    std::error_code error;
    for (int hop = 0; hop < 40; ++hop) {
        if (!std::filesystem::is_symlink(path, error))
            return path;
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error)
            return {};
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return {};
}

bool ReadAll(const std::filesystem::path& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad() && in.is_open();
}

bool WriteThroughHardLinks(const std::filesystem::path& target, std::string_view text)
{
    std::string old;
    std::filesystem::path copy;
    if (!ReadAll(target, old) || !replace::WriteBeside(target, old, copy))
        return false;
    std::error_code error;
    if (replace::WriteInPlace(target, text)) {
        std::filesystem::remove(copy, error);
        return true;
    }
    // Half written: the old text goes back; if even that fails the copy stays.
    if (replace::WriteInPlace(target, old))
        std::filesystem::remove(copy, error);
    return false;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, std::string_view text)
{
    if (path.empty())
        return false;
    const std::filesystem::path target = FollowLinks(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(target, error);
    if (target.empty() || (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)))
        return false;  // a folder, a device, a FIFO: never renamed over
    if (std::filesystem::exists(status) && replace::LinkCount(target) > 1)
        return WriteThroughHardLinks(target, text);
    std::filesystem::path written;
    if (!replace::WriteBeside(target, text, written))
        return false;
    if (replace::MoveOver(written, target))
        return true;
    std::filesystem::remove(written, error);
    return false;
}

}  // namespace morvek2
