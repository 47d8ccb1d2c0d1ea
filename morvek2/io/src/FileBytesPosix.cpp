/*
 * Reads a regular file of limited size into a vector, the POSIX form of ReadRegularFile. A
 * Descriptor owns the open file, so each early return closes it, and the size is checked before
 * memory is allocated for it.
 */
#include "morvek2/io/FileBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvek2 {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

FileStatus ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes, std::vector<std::uint8_t>& out)
{
    out.clear();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0)
        return FileStatus::NotReadable;
    // Asking the descriptor, not the path, keeps the check and the reads on the same file.
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0)
        return FileStatus::NotReadable;
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > maxBytes)
        return FileStatus::TooLarge;

    out.resize(static_cast<size_t>(size));
    size_t done = 0;
    while (done < out.size()) {
        // A read may return fewer bytes than asked, so done advances by n: 100 wanted and 60 read
        // leave 40 for the next pass.
        const ssize_t n = ::read(file.Get(), out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out.clear();
            return FileStatus::NotReadable;
        }
        if (n == 0)
            break;  // shrank while we read: what is there is the file
        done += static_cast<size_t>(n);
    }
    out.resize(done);
    return FileStatus::Ok;
}

}  // namespace morvek2
