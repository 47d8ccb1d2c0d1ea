/*
 * Carries out ReplaceFile's steps with Win32 calls: a new file is written beside the target and
 * moved over it, or the existing file is truncated and rewritten. Both writers report success only
 * when writing, flushing and closing have all succeeded.
 */
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef ReplaceFile  // the system's own, a macro for ReplaceFileW

#include <algorithm>
#include <string>

#include "ReplaceFile.h"

namespace morvek2::replace {

namespace {

bool WriteAll(HANDLE file, std::string_view text)
{
    while (!text.empty()) {
        // WriteFile takes a 32-bit length, so long text goes in pieces of at most 1 GiB. std::min
        // needs NOMINMAX above, or the min macro would break it.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size(), 1u << 30));
        DWORD n = 0;
        if (!::WriteFile(file, text.data(), chunk, &n, nullptr) || n == 0)
            return false;
        text.remove_prefix(n);
    }
    return true;
}

// A name beside path that nobody else holds: CREATE_NEW fails on a name taken.
HANDLE CreateTemporary(const std::filesystem::path& folder, const std::filesystem::path& path, std::wstring& name)
{
    const unsigned long long stamp = ::GetTickCount64();
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        // For a.txt, process 1234 and stamp 5000 the first name is ".a.txt.1234-5000", the next
        // ends in 5001.
        name = (folder / (L"." + path.filename().wstring() + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                          std::to_wstring(stamp + attempt)))
                   .wstring();
        const HANDLE file =
            ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        // Only a taken name is worth another attempt; any other error would come back, so it is
        // returned at once.
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool WriteBeside(const std::filesystem::path& target, std::string_view text, std::filesystem::path& written)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::wstring temporary;
    const HANDLE file = CreateTemporary(folder, target, temporary);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool ok = WriteAll(file, text) && ::FlushFileBuffers(file);
    // Closed even after a failure, and before the deletion: the handle shares nothing, so the file
    // could not be deleted while it is open.
    ok = ::CloseHandle(file) && ok;
    if (!ok) {
        ::DeleteFileW(temporary.c_str());
        return false;
    }
    written = temporary;
    return true;
}

bool MoveOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // Without permission to copy, a move to another volume fails instead of turning into a copy
    // that is not one step.
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool WriteInPlace(const std::filesystem::path& target, std::string_view text)
{
    // TRUNCATE_EXISTING fails on a missing file rather than creating it.
    const HANDLE file =
        ::CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool ok = WriteAll(file, text) && ::FlushFileBuffers(file);
    return ::CloseHandle(file) && ok;
}

unsigned long LinkCount(const std::filesystem::path& target)
{
    // Access 0 is enough to query the file's information, and full sharing avoids clashes with
    // handles others hold.
    const HANDLE file = ::CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(file, &info) != 0;
    ::CloseHandle(file);
    return known ? info.nNumberOfLinks : 0;
}

}  // namespace morvek2::replace
