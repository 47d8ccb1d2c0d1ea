#pragma once
#include <QString>
#include <QStringList>
#include <sys/types.h>

namespace platform {

// Where a bare program name is looked for: the folder of the running program first,
// then each absolute folder of the search path. Never the current folder: an empty or
// relative entry of the search path is skipped, so a program planted in the working
// folder is not started. A name ending in ".exe" is also tried without it in each folder.
// A name with a folder in it is used only when it is absolute. Empty when not found.
QString FindProgram(const QString& name, const QString& programDir, const QString& searchPath);
QString FindProgram(const QString& name);  // this program's folder and $PATH

// A started program: no arguments, this program's environment and current folder, no
// inherited descriptors beyond the standard three. It is not waited for.
class Process {
public:
    static constexpr int kStillActive = 259;  // the exit code of a process still running

    Process() = default;
    ~Process();  // leaves a running program running
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts the program (found by FindProgram); false when it cannot be started.
    bool Start(const QString& name);
    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    bool IsRunning();
    // kStillActive while running; the exit status once ended (128 + signal when killed);
    // -1 when nothing was started.
    int ExitCode();
    // Ends the program at once and waits for it; false when it was not running.
    bool Terminate();

private:
    void Poll();

    pid_t m_pid = 0;
    bool m_bEnded = false;
    int m_exitCode = -1;
};

}  // namespace platform
