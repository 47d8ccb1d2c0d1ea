#include "ProcessBackend.h"
#include <QDir>
#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace platform {

namespace {

// What a killed program reports: the same as a POSIX SIGKILL, so callers see one code.
constexpr UINT kKilledExitCode = 128 + 9;

// The visible top windows of one process, as the desktop closes them: owned windows
// (dialogs) go with their owner, and Qt's hidden helper windows are left alone.
BOOL CALLBACK CloseTopWindow(HWND window, LPARAM processId)
{
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == static_cast<DWORD>(processId) && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr)
        PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

class WindowsProcess final : public ProcessBackend {
public:
    WindowsProcess() = default;
    WindowsProcess(const WindowsProcess&) = delete;
    WindowsProcess& operator=(const WindowsProcess&) = delete;
    ~WindowsProcess() override
    {
        if (m_process != nullptr)
            CloseHandle(m_process);
    }

    bool Start(const QString& path) override
    {
        // The full path as the application name: Windows' own search, which would look
        // in the current folder first, never runs. The command line is only argv[0].
        const std::wstring application = QDir::toNativeSeparators(path).toStdWString();
        std::wstring commandLine = L"\"" + application + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                            CREATE_NEW_PROCESS_GROUP | CREATE_UNICODE_ENVIRONMENT, nullptr, nullptr, &startup, &info))
            return false;
        CloseHandle(info.hThread);
        m_process = info.hProcess;
        m_id = info.dwProcessId;
        return true;
    }

    long long Id() const override { return m_id; }

    std::optional<int> Poll() override
    {
        if (m_process == nullptr)
            return 0;
        // Signalled first: an exit code of STILL_ACTIVE would otherwise look like running.
        if (WaitForSingleObject(m_process, 0) != WAIT_OBJECT_0)
            return std::nullopt;
        return ExitCode();
    }

    void AskToEnd() override { EnumWindows(CloseTopWindow, static_cast<LPARAM>(m_id)); }

    int Kill() override
    {
        if (m_process == nullptr)
            return static_cast<int>(kKilledExitCode);
        // Fails when it has just ended by itself; its own code is kept then.
        TerminateProcess(m_process, kKilledExitCode);
        WaitForSingleObject(m_process, INFINITE);
        return ExitCode();
    }

private:
    int ExitCode() const
    {
        DWORD code = kKilledExitCode;
        GetExitCodeProcess(m_process, &code);
        return static_cast<int>(code);
    }

    HANDLE m_process = nullptr;
    DWORD m_id = 0;
};

}  // namespace

std::unique_ptr<ProcessBackend> MakeProcessBackend() { return std::make_unique<WindowsProcess>(); }

}  // namespace platform
