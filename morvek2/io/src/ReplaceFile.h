#pragma once
#include <filesystem>
#include <string_view>

namespace morvek2 {

// Saves text as the file path names, never leaving a half-written file behind.
// A symbolic link is followed (the link stays, its file gets the text); the file
// is replaced atomically by a new one written beside it, with the old one's
// permissions. A file with several hard links is written in place instead, so
// every name keeps seeing it, with a copy of the old text kept beside it until
// the write has succeeded. False on any failure, with the file as it was (or,
// should even putting it back fail, its copy left beside it), and for a name
// that is no regular file.
bool ReplaceFile(const std::filesystem::path& path, std::string_view text);

// What the system does for it (ReplaceFilePosix.cpp, ReplaceFileWindows.cpp).
namespace replace {

// Writes text to a new file in folder, named after target, and flushes it to
// disk; the name in written. False with nothing left behind on failure.
bool WriteBeside(const std::filesystem::path& target, std::string_view text, std::filesystem::path& written);
// Renames from over to in one step.
bool MoveOver(const std::filesystem::path& from, const std::filesystem::path& to);
// Truncates the existing file target, writes text into it and flushes it to disk.
bool WriteInPlace(const std::filesystem::path& target, std::string_view text);
// The number of names the regular file target has; 0 when it cannot be told.
unsigned long LinkCount(const std::filesystem::path& target);

}  // namespace replace

}  // namespace morvek2
