/*
 * Writes the text to a newly created file in the target's folder, flushes it and moves it over the
 * target; when a step after the creation fails, the temporary file is deleted.
 */
#include "ReplaceFile.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef ReplaceFile  // the system's own, a macro for ReplaceFileW

#include <algorithm>
#include <string>

namespace morvek2 {

namespace {

bool WriteAll(HANDLE file, std::string_view text)
{
    while (!text.empty()) {
        // WriteFile takes a 32-bit length, so a longer text goes out in pieces of at most 1 GiB.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size(), 1u << 30));
        DWORD n = 0;
        // Zero bytes written counts as a failure, since the text would not shrink and the loop
        // would not end.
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
        name = (folder / (L"." + path.filename().wstring() + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                          std::to_wstring(stamp + attempt)))
                   .wstring();
        const HANDLE file =
            ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        // Only a taken name is worth another try, with the next number: 5000, then 5001. On other
        // errors INVALID_HANDLE_VALUE goes back at once.
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, std::string_view text)
{
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(path, error))
        return false;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::wstring temporary;
    const HANDLE file = CreateTemporary(folder, path, temporary);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool ok = WriteAll(file, text) && ::FlushFileBuffers(file);
    // Closed before the move: the handle was opened without sharing, which would block the rename.
    ok = ::CloseHandle(file) && ok;
    ok = ok && ::MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok)
        ::DeleteFileW(temporary.c_str());
    return ok;
}

}  // namespace morvek2
