#include "morvek2/io/ListFiles.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "TextEncoding.h"

namespace morvek2 {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetterForm(std::string_view text)
{
    return text.size() >= 2 && text[1] == ':' &&
           ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

// Unix, drive-letter and network forms are kept as they are written.
bool IsAbsoluteForm(std::string_view text) { return (!text.empty() && IsSeparator(text[0])) || IsDriveLetterForm(text); }

// A relative folder against the current one, in the platform's form.
std::string FullFolder(std::string relative)
{
    if (std::filesystem::path::preferred_separator == '/')
        for (char& c : relative)
            if (c == '\\')
                c = '/';
    std::error_code error;
    std::filesystem::path full = std::filesystem::current_path(error);
    if (!relative.empty())
        full /= std::filesystem::u8path(relative);
    full = full.lexically_normal();
    const auto u8 = full.u8string();
    std::string text(u8.begin(), u8.end());
    while (text.size() > 1 && IsSeparator(text.back()) && !(text.size() == 3 && IsDriveLetterForm(text)))
        text.pop_back();
    return text;
}

KnownObject Entry(const std::string& line)
{
    KnownObject entry;
    const size_t at = line.find_last_of("\\/:");
    if (at == std::string::npos) {
        entry.strFile = line;
        entry.strFolder = FullFolder({});
        return entry;
    }
    entry.strFile = line.substr(at + 1);
    std::string folder = line.substr(0, at);
    // "C:name" and "/name": the drive or the root is the folder.
    if (line[at] == ':' || folder.empty())
        folder = line.substr(0, at + 1);
    entry.strFolder = IsAbsoluteForm(folder) ? folder : FullFolder(folder);
    return entry;
}

// A folder written by a Windows build keeps its backslash.
char SeparatorFor(const std::string& folder)
{
    if (IsDriveLetterForm(folder) || (folder.find('\\') != std::string::npos && folder.find('/') == std::string::npos))
        return '\\';
    return static_cast<char>(std::filesystem::path::preferred_separator);
}

}  // namespace

std::filesystem::path ListFileName(int fileType)
{
    return fileType == 1 ? "morvek_obj_b.lst" : "morvek_obj_t.lst";
}

bool ReadListFile(const std::filesystem::path& listFile, std::vector<KnownObject>& out)
{
    std::error_code error;
    if (std::filesystem::is_directory(listFile, error))
        return false;
    std::ifstream in(listFile, std::ios::binary);
    if (!in)
        return false;

    std::vector<KnownObject> read;
    std::string line;
    bool tooLong = false;
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
        const char c = *it;
        if (c != '\n') {
            if (line.size() < kMaxListLine)
                line += c;
            else
                tooLong = true;
            continue;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Blank lines name nothing; no real path is as long as a cut line.
        if (!line.empty() && !tooLong)
            read.push_back(Entry(DecodeLegacyText(line)));
        line.clear();
        tooLong = false;
    }
    out.insert(out.end(), read.begin(), read.end());
    return true;
}

bool WriteListFile(const std::filesystem::path& listFile, const std::vector<KnownObject>& entries)
{
    std::error_code error;
    if (std::filesystem::is_directory(listFile, error))
        return false;
    std::ofstream out(listFile);
    if (!out)
        return false;
    for (const KnownObject& entry : entries) {
        out << entry.strFolder;
        if (entry.strFolder.empty() || !IsSeparator(entry.strFolder.back()))
            out << SeparatorFor(entry.strFolder);
        out << entry.strFile << '\n';
    }
    out.close();
    return !out.fail();
}

}  // namespace morvek2
