#pragma once
// Paths a user can name that are not files to read: a reader must refuse each
// at once, without waiting for input that never comes or never ends.
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace morvek2::test {

struct SpecialFile {
    const char* what;
    std::filesystem::path path;
};

class SpecialFiles {
public:
    SpecialFiles()
        : m_dir(std::filesystem::temp_directory_path() /
                ("morvek2_special_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())))
    {
        std::filesystem::create_directories(m_dir / "folder.bit");
#ifndef _WIN32
        ::mkfifo((m_dir / "fifo.bit").c_str(), 0600);
        std::filesystem::create_symlink("/dev/zero", m_dir / "zero.bit");
#endif
    }
    ~SpecialFiles()
    {
        std::error_code error;
        std::filesystem::remove_all(m_dir, error);
    }
    SpecialFiles(const SpecialFiles&) = delete;
    SpecialFiles& operator=(const SpecialFiles&) = delete;

    std::vector<SpecialFile> All() const
    {
#ifdef _WIN32
        // Windows has no FIFO files or /dev/zero; its device names open anywhere.
        return {{"the NUL device", "NUL"}, {"the console", "CONIN$"}, {"a folder", m_dir / "folder.bit"}};
#else
        return {{"/dev/zero", "/dev/zero"},
                {"a FIFO nobody writes to", m_dir / "fifo.bit"},
                {"a symbolic link to /dev/zero", m_dir / "zero.bit"},
                {"a folder", m_dir / "folder.bit"}};
#endif
    }
    const std::filesystem::path& Dir() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};

// How long a refusal may take: far below a hang (a FIFO blocks for good, /dev/zero
// reads without end), far above a slow machine under the sanitizers and a full
// parallel test run, where starting the whole program alone took over a second.
inline constexpr std::chrono::seconds kRefusalTime{5};

}  // namespace morvek2::test
