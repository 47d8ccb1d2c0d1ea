/*
 * Gives a fuzz target a file on disk holding the current input, and a check that ends the run when
 * a condition fails. A target keeps one ScratchFile, calls Write for each input and passes the
 * returned path to the reader under test. Dir lets it put further files beside that one, and the
 * destructor removes the folder with everything in it.
 */
#pragma once
// The readers take paths: each input goes to one file of the process's own,
// rewritten for every input (in memory where /dev/shm exists).
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

class ScratchFile {
public:
    explicit ScratchFile(const std::string& name)
    {
        const std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        // The process id keeps fuzzers running in parallel apart. Two objects in one process share
        // the folder, and the first one destroyed removes it.
        m_dir = base / ("labs-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        m_path = m_dir / name;
    }
    ~ScratchFile()
    {
        // With the error code, a failed removal is ignored instead of thrown out of the
        // destructor.
        std::error_code error;
        std::filesystem::remove_all(m_dir, error);
    }

    const std::filesystem::path& Write(const std::uint8_t* data, size_t size)
    {
        // O_TRUNC drops the tail of a longer previous input.
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            std::abort();
        // write may take fewer bytes than asked, so the rest is offered again; size 0 leaves an
        // empty file.
        for (size_t done = 0; done < size;) {
            const ssize_t n = ::write(fd, data + done, size - done);
            if (n <= 0)
                std::abort();
            done += static_cast<size_t>(n);
        }
        ::close(fd);
        return m_path;
    }
    const std::filesystem::path& Dir() const { return m_dir; }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_dir;
    std::filesystem::path m_path;
};

// A broken invariant is a finding: abort, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

}  // namespace fuzz
