#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace morvek2 {

// One known object of a list file. Texts are UTF-8.
struct KnownObject {
    std::string strFile;
    std::string strFolder;  // absolute, without the closing separator

    bool operator==(const KnownObject&) const = default;
};

// "morvek_obj_t.lst" for text objects (type 0), "morvek_obj_b.lst" for bitmaps (1).
std::filesystem::path ListFileName(int fileType);

// Appends one entry per line that ends with a line feed; false when the file
// cannot be opened (out unchanged). Relative lines are made absolute against
// the current folder.
bool ReadListFile(const std::filesystem::path& listFile, std::vector<KnownObject>& out);
// Writes folder, separator, file and a line feed per entry; false when the
// file cannot be created.
bool WriteListFile(const std::filesystem::path& listFile, const std::vector<KnownObject>& entries);

// Lines longer than this are skipped whole: no path is that long.
inline constexpr std::size_t kMaxListLine = 4096;

inline constexpr const char* kCannotOpenListMessage = "Невозможно открыть файл";
inline constexpr const char* kCannotCreateListMessage = "Не возможно создать файл";

}  // namespace morvek2
