/*
 * Starts a program as a child process and follows it to its end through the ProcessBackend
 * interface. Start stores the child's pid, which the other methods use, so it has to succeed
 * before they are called. Poll looks without waiting, AskToEnd sends a signal the child may
 * handle, and Kill ends the child and waits until it is reaped.
 */
#include "ProcessBackend.h"
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

namespace {

// Folds a wait status into one number as shells do: the exit code after a normal exit, otherwise
// 128 plus the signal, so SIGKILL (9) gives 137.
int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

class PosixProcess final : public ProcessBackend {
public:
    bool Start(const QString& path) override
    {
        const QByteArray file = QFile::encodeName(path);
        const QByteArray arg0 = QFile::encodeName(QFileInfo(path).fileName());
        char* argv[] = {const_cast<char*>(arg0.constData()), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);  // no inherited descriptors
#endif
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaddset(&defaults, sig);
        // Blocked and ignored signals pass on to a spawned child. Clearing both lets SIGTERM from
        // AskToEnd reach it even if this process blocks or ignores that signal.
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        // Its own process group: a demonstration lives on its own, not with our terminal.
        posix_spawnattr_setpgroup(&attr, 0);
        // The mask, the default set and the group stored in attr count only with their flags set.
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

        pid_t pid = 0;
        const int rc = posix_spawn(&pid, file.constData(), &actions, &attr, argv, environ);
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0)
            return false;
        m_pid = pid;
        return true;
    }

    long long Id() const override { return m_pid; }

    std::optional<int> Poll() override
    {
        int status = 0;
        // With WNOHANG a child still running gives 0, which ends as nullopt below.
        const pid_t r = waitpid(m_pid, &status, WNOHANG);
        if (r == m_pid)
            return ExitCodeOf(status);
        if (r < 0 && errno == ECHILD)
            return 0;  // reaped elsewhere; the status is lost
        return std::nullopt;
    }

    void AskToEnd() override { kill(m_pid, SIGTERM); }

    int Kill() override
    {
        kill(m_pid, SIGKILL);
        int status = 0;
        return waitpid(m_pid, &status, 0) == m_pid ? ExitCodeOf(status) : 128 + SIGKILL;
    }

private:
    pid_t m_pid = 0;
};

}  // namespace

std::unique_ptr<ProcessBackend> MakeProcessBackend() { return std::make_unique<PosixProcess>(); }

}  // namespace platform
