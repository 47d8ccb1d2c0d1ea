#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace morvek2 {

enum class FileStatus {
    Ok,
    NotReadable,  // missing, unreadable, or not a regular file (device, FIFO, folder)
    TooLarge,     // a regular file over the caller's cap, left unread
};

// Reads a whole regular file. Whatever the path names, the call returns at
// once: the file is opened without waiting (a FIFO is not waited for) and
// anything but a regular file is refused before a byte is read. On failure
// out is left empty.
FileStatus ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes, std::vector<std::uint8_t>& out);

}  // namespace morvek2
