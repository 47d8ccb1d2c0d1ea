#pragma once
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/PixelView.h"

namespace morvek2::test {

// A fresh current folder for one test: the organizer keeps its list files there.
class TemporaryCurrentFolder {
public:
    TemporaryCurrentFolder() : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(m_dir.path().toStdString());
    }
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
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A 24-bit bottom-up bitmap file of the given size and colours.
inline std::string BitmapFile(int width, int height, const std::function<platform::Color(int x, int y)>& colour)
{
    const int stride = (width * 3 + 3) / 4 * 4;
    const int bitsSize = stride * height;
    std::string b;
    auto put = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    b += "BM";
    put(static_cast<std::uint32_t>(14 + 40 + bitsSize), 4);
    put(0, 4);
    put(14 + 40, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(static_cast<std::uint32_t>(bitsSize), 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const platform::Color c = colour(x, y);
            put(static_cast<std::uint32_t>(platform::BlueOf(c)), 1);
            put(static_cast<std::uint32_t>(platform::GreenOf(c)), 1);
            put(static_cast<std::uint32_t>(platform::RedOf(c)), 1);
        }
        for (int pad = width * 3; pad < stride; ++pad)
            b.push_back(0);
    }
    return b;
}

}  // namespace morvek2::test
