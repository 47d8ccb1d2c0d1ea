#pragma once
#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

// Where a bare program name is looked for: the folder of the running program first,
// then each absolute folder of the search path. Never the current folder: an empty or
// relative entry of the search path is skipped, so a program planted in the working
// folder is not started. A name ending in ".exe" is also tried without it in each folder.
// A name with a folder in it is used only when it is absolute. Empty when not found.
// The search path is split at the platform's list separator (":" here, ";" on Windows).
QString FindProgram(const QString& name, const QString& programDir, const QString& searchPath);
QString FindProgram(const QString& name);  // this program's folder and $PATH

class ProcessBackend;

// A started program: no arguments, this program's environment and current folder, no
// inherited descriptors beyond the standard three. It is not waited for. What the
// operating system does for it is a ProcessBackend (POSIX here).
class Process {
public:
    static constexpr int kStillActive = 259;  // the exit code of a process still running

    Process();
    ~Process();  // leaves a running program running
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts the program (found by FindProgram); false when it cannot be started.
    bool Start(const QString& name);
    bool Started() const { return Pid() > 0; }
    // The system's process id, 0 when nothing was started.
    long long Pid() const;
    bool IsRunning();
    // kStillActive while running; the exit status once ended (128 + signal when killed);
    // -1 when nothing was started.
    int ExitCode();
    // Ends the program at once and waits for it; false when it was not running.
    bool Terminate();

private:
    void Poll();
    // Keeps a running program polled, so that it is reaped when it ends.
    void Forget();

    std::unique_ptr<ProcessBackend> m_backend;
    bool m_bEnded = false;
    int m_exitCode = -1;
};

}  // namespace platform
