/*
 * Gives tests a scratch current folder and whole-file byte helpers, so that code using relative
 * file names reads and writes there. A test creates the folder first, then writes its files by
 * bare name; the old folder comes back when the object goes out of scope.
 */
#pragma once
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TestBitmapFile.h"
#include "platform/PixelView.h"

namespace morvek2::test {

// A fresh current folder for one test: the organizer keeps its list files there.
class TemporaryCurrentFolder {
public:
    TemporaryCurrentFolder() : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(m_dir.path().toStdString());
    }
    // The body runs before the members are destroyed, so the process has already left the folder
    // when m_dir removes it.
    ~TemporaryCurrentFolder() { std::filesystem::current_path(m_previous); }
    TemporaryCurrentFolder(const TemporaryCurrentFolder&) = delete;
    TemporaryCurrentFolder& operator=(const TemporaryCurrentFolder&) = delete;

    std::filesystem::path Path() const { return std::filesystem::current_path(); }

private:
    QTemporaryDir m_dir;
    std::filesystem::path m_previous;
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    // Binary mode on both sides keeps line ends as they are, so the bytes compare exactly.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A 24-bit bottom-up bitmap file of the given size and colours.
inline std::string BitmapFile(int width, int height, const std::function<platform::Color(int x, int y)>& colour)
{
    const std::vector<std::uint8_t> bytes = Bitmap24(width, height, colour);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace morvek2::test
