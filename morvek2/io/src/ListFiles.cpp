#include "morvek2/io/ListFiles.h"

#include <algorithm>
#include <system_error>

#include "ReplaceFile.h"
#include "morvek2/io/TextEncoding.h"
#include "morvek2/engine/Utf8Path.h"
#include "morvek2/io/FileBytes.h"

namespace morvek2 {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetterForm(std::string_view text)
{
    return text.size() >= 2 && text[1] == ':' &&
           ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

// Unix, drive-letter and network forms are kept as they are written.
bool IsAbsoluteForm(std::string_view text)
{
    return (!text.empty() && IsSeparator(text[0])) || IsDriveLetterForm(text);
}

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
        full /= PathFromUtf8(relative);
    std::string text = Utf8FromPath(full.lexically_normal());
    while (text.size() > 1 && IsSeparator(text.back()) && !(text.size() == 3 && IsDriveLetterForm(text)))
        text.pop_back();
    return text;
}

KnownObject Entry(const std::string& line)
{
    KnownObject entry;
    entry.bRelative = !IsAbsoluteForm(line);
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

// The line of one entry: folder, separator, file and line feed; an entry read
// relative goes back relative to the current folder, the list's own.
std::string EntryLine(const KnownObject& entry)
{
    if (entry.bRelative) {
        std::error_code error;
        const std::filesystem::path here = std::filesystem::current_path(error);
        const std::filesystem::path relative =
            error ? std::filesystem::path() : PathFromUtf8(entry.strFolder).lexically_relative(here);
        if (!relative.empty() && relative.is_relative()) {
            // A bare name stays bare; a line that named no file keeps its folder.
            if (relative == "." && !entry.strFile.empty())
                return entry.strFile + '\n';
            // Backslashes, as the shipped lists and Windows builds write them.
            std::string folder = Utf8FromPath(relative);
            std::replace(folder.begin(), folder.end(), '/', '\\');
            // A folder named like a drive ("b:") must not read as one.
            if (IsAbsoluteForm(folder))
                folder.insert(0, ".\\");
            return folder + '\\' + entry.strFile + '\n';
        }
    }
    // The root is the one folder read with its separator ("/name"); any
    // other folder ending in one was read from a doubled separator.
    std::string line = entry.strFolder;
    if (entry.strFolder != "/")
        line += SeparatorFor(entry.strFolder);
    return line + entry.strFile + '\n';
}

#ifndef _WIN32
bool Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}
#endif

// A line that is not UTF-8 is either a name as this system has it (the organizer
// writes the bytes it was given) or text from an older Windows build in
// Windows-1251. The bytes win where they name a file here, or a folder whose own
// name is not UTF-8 (its object may be gone); elsewhere the line is read as that
// older text, as before.
KnownObject LineEntry(std::string_view line)
{
    if (IsValidUtf8(line))
        return Entry(std::string(line));
#ifndef _WIN32
    KnownObject asBytes = Entry(std::string(line));
    const std::filesystem::path folder = PathFromUtf8(asBytes.strFolder);
    if (Exists(folder / PathFromUtf8(asBytes.strFile)) || (!IsValidUtf8(asBytes.strFolder) && Exists(folder)))
        return asBytes;
#endif
    return Entry(Windows1251ToUtf8(line));
}

}  // namespace

std::filesystem::path ListFileName(int fileType) { return fileType == 1 ? "morvek_obj_b.lst" : "morvek_obj_t.lst"; }

bool ReadListFile(const std::filesystem::path& listFile, std::vector<KnownObject>& out, bool* cut)
{
    std::vector<std::uint8_t> bytes;
    if (ReadRegularFile(listFile, kMaxListFileBytes, bytes) != FileStatus::Ok)
        return false;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    std::vector<KnownObject> read;
    bool more = false;
    // A last line without a line feed is not an entry.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
        std::string_view line = text.substr(start, end - start);
        // Every carriage return at the end goes: no name ends in one, and a
        // name that did could not be written back as it was read.
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Blank lines name nothing; no real path is as long as a cut line.
        if (line.empty() || line.size() > kMaxListLine)
            continue;
        if (read.size() == kMaxListEntries) {
            more = true;
            break;
        }
        read.push_back(LineEntry(line));
    }
    out.insert(out.end(), read.begin(), read.end());
    if (cut != nullptr)
        *cut = more;
    return true;
}

bool WriteListFile(const std::filesystem::path& listFile, const std::vector<KnownObject>& entries)
{
    std::string text;
    for (const KnownObject& entry : entries)
        text += EntryLine(entry);
    return ReplaceFile(listFile, text);
}

}  // namespace morvek2
