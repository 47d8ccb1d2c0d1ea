// A stand-in for a demonstration program, for the launcher tests. Started without
// arguments, it is steered by its environment:
//   LABS_STANDIN_LOG      file to which it appends its process id at start
//   LABS_STANDIN_SECONDS  how long it runs (default 30)
//   LABS_STANDIN_EXIT     its exit code (default 0)
//   LABS_STANDIN_POLITE   set: it ends with code 0 when asked to (SIGTERM; on Windows
//                         WM_CLOSE to the window it then shows), as a demonstration does
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#ifdef _WIN32
#include <process.h>
#include <windows.h>
#define getpid _getpid
#else
#include <csignal>
#include <unistd.h>
#endif

namespace {

void LogStart()
{
    if (const char* log = std::getenv("LABS_STANDIN_LOG")) {
        if (std::FILE* f = std::fopen(log, "a")) {
            std::fprintf(f, "%ld\n", static_cast<long>(getpid()));
            std::fclose(f);
        }
    }
}

#ifdef _WIN32
LRESULT CALLBACK StandInWindow(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

// A window of its own until it is closed or its time is up.
int RunPolitely(double seconds, int code)
{
    WNDCLASSW c{};
    c.lpfnWndProc = StandInWindow;
    c.hInstance = GetModuleHandleW(nullptr);
    c.lpszClassName = L"LabsStandIn";
    RegisterClassW(&c);
    HWND window = CreateWindowExW(0, c.lpszClassName, L"stand-in", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                  nullptr, c.hInstance, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    LogStart();
    SetTimer(window, 1, static_cast<UINT>(seconds * 1000), nullptr);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        if (m.message == WM_TIMER)
            return code;
        DispatchMessageW(&m);
    }
    return static_cast<int>(m.wParam);
}
#else
void EndPolitely(int) { _exit(0); }

int RunPolitely(double seconds, int code)
{
    std::signal(SIGTERM, EndPolitely);
    LogStart();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return code;
}
#endif

}  // namespace

int main()
{
    const char* seconds = std::getenv("LABS_STANDIN_SECONDS");
    const double s = seconds != nullptr ? std::atof(seconds) : 30.0;
    const char* code = std::getenv("LABS_STANDIN_EXIT");
    const int exitCode = code != nullptr ? std::atoi(code) : 0;
    if (std::getenv("LABS_STANDIN_POLITE") != nullptr)
        return RunPolitely(s, exitCode);
    LogStart();
    std::this_thread::sleep_for(std::chrono::duration<double>(s));
    return exitCode;
}
