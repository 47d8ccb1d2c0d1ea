/*
 * Carries out ReplaceFile's steps with POSIX calls: a new file is written beside the target and
 * renamed over it, or the existing file is rewritten in place. Both writers report success only
 * when write, fsync and close have all succeeded.
 */
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "ReplaceFile.h"

namespace morvek2::replace {

namespace {

bool WriteAll(int fd, std::string_view text)
{
    // write may take only part of the text, so the loop goes on with the rest. An interrupted call
    // is repeated; 0 counts as failure, since it makes no progress.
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
    // The umask can be read only by setting one, so it is put straight back; 022 gives mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool WriteBeside(const std::filesystem::path& target, std::string_view text, std::filesystem::path& written)
{
    // The target's own folder, because rename cannot cross file systems.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // Appended piece by piece: g++ 12 at -O2 warns falsely (-Wrestrict) on "." + string.
    std::string name(1, '.');
    name += target.filename().string();
    name += ".XXXXXX";
    std::string temporary = (folder / name).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // mkostemp creates the file with mode 0600, so the wanted mode is set explicitly.
    bool ok = ::fchmod(fd, NewFileMode(target)) == 0;
    ok = ok && WriteAll(fd, text) && ::fsync(fd) == 0;
    // close comes first in the condition so that it runs after a failure too.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    written = temporary;
    return true;
}

bool MoveOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool WriteInPlace(const std::filesystem::path& target, std::string_view text)
{
    // O_NOFOLLOW and no O_CREAT: only the regular file that was judged is written.
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ok = ok && WriteAll(fd, text) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

unsigned long LinkCount(const std::filesystem::path& target)
{
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    return static_cast<unsigned long>(info.st_nlink);
}

}  // namespace morvek2::replace
