/*
 * Writes the text to a mkostemp file in the target's folder and renames it into place, so that
 * path shows either the old content or the whole new one.
 */
#include "ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace morvek2 {

namespace {

bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

mode_t NewFileMode(const std::filesystem::path& path)
{
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        return old.st_mode & 07777;
    // The umask can be read only by setting it, so it is zero for a moment and then restored. With
    // a mask of 022 a new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, std::string_view text)
{
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(path, error))
        return false;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // Appended piece by piece: g++ 12 at -O2 warns falsely (-Wrestrict) on "." + string.
    std::string name(1, '.');
    name += path.filename().string();
    name += ".XXXXXX";
    std::string temporary = (folder / name).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // mkostemp creates the file with mode 0600, so the wanted mode is set explicitly.
    bool ok = ::fchmod(fd, NewFileMode(path)) == 0;
    ok = ok && WriteAll(fd, text) && ::fsync(fd) == 0;
    // close stands first in the expression so that it runs even after an earlier failure.
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

}  // namespace morvek2
