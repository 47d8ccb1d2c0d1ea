#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace morvek2 {

// One known object of a list file. File and folder as the system names them: its
// bytes on POSIX, UTF-8 on Windows.
struct KnownObject {
    std::string strFile;
    std::string strFolder;  // absolute, without the closing separator
    // Read from a relative line: written back relative to the list's folder,
    // so that a folder holding a list and its objects can be moved.
    bool bRelative = false;

    bool operator==(const KnownObject&) const = default;
};

// "morvek_obj_t.lst" for text objects (type 0), "morvek_obj_b.lst" for bitmaps (1).
std::filesystem::path ListFileName(int fileType);

// Appends one entry per line that ends with a line feed; false when the file
// cannot be opened or is not a regular file (out unchanged). A line that is not
// UTF-8 keeps its bytes when they name a file, and is otherwise read as
// Windows-1251 (lists of older Windows builds). Relative lines
// are made absolute against the current folder, the list files' own. Entries
// past kMaxListEntries are left out and *cut (when given) is set.
bool ReadListFile(const std::filesystem::path& listFile, std::vector<KnownObject>& out, bool* cut = nullptr);
// Writes folder, separator, file and a line feed per entry (entries read
// relative: their path relative to the current folder); false when the file
// cannot be written. The new list replaces the old one only once it is
// complete on disk: a failed write leaves the old file as it was.
bool WriteListFile(const std::filesystem::path& listFile, const std::vector<KnownObject>& entries);

// Lines longer than this are skipped whole: no path is that long.
inline constexpr std::size_t kMaxListLine = 4096;
// More known objects than anyone handles in the organizer's list box.
inline constexpr std::size_t kMaxListEntries = 10000;
// Larger list files are refused unread.
inline constexpr std::uint64_t kMaxListFileBytes = 64ull * 1024 * 1024;

inline constexpr const char* kCannotOpenListMessage = "Невозможно открыть файл";
inline constexpr const char* kCannotCreateListMessage = "Не возможно создать файл";
inline constexpr const char* kListCutMessage =
    "Количество объектов в списке превысило предел равный 10000\nПрограмма обрежет список на этом пределе";

}  // namespace morvek2
