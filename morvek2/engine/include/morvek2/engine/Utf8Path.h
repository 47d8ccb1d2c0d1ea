#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace morvek2 {

// Paths travel as UTF-8 text everywhere in the core (entries, messages, command
// lines). These two are the only crossings between that text and the system's
// own form: a plain std::filesystem::path(std::string) reads the bytes in the
// local code page on Windows, and path::string() throws for a name outside it.
// Neither throws; bytes that are no UTF-8 become U+FFFD on Windows and stay as
// they are elsewhere.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace morvek2
