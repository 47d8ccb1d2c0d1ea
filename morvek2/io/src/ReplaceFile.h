#pragma once
#include <filesystem>
#include <string_view>

namespace morvek2 {

// Writes text to a new file beside path, flushes it to disk and only then
// renames it over path. False on any failure, with path untouched and the new
// file removed. On POSIX the new file gets the old one's permissions.
bool ReplaceFile(const std::filesystem::path& path, std::string_view text);

}  // namespace morvek2
