#include "platform/Process.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace platform {

namespace {

bool IsProgramFile(const QString& path)
{
    const QFileInfo fi(path);
    return fi.isFile() && fi.isExecutable();
}

// Programs that were started and then lost track of, reaped when they end.
std::vector<pid_t> g_orphans;

void ReapOrphans()
{
    std::erase_if(g_orphans, [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

}  // namespace

QString FindProgram(const QString& name, const QString& programDir, const QString& searchPath)
{
    if (name.isEmpty())
        return {};
    if (name.contains(QLatin1Char('/')))
        return QDir::isAbsolutePath(name) && IsProgramFile(name) ? name : QString();

    QStringList names{name};
    if (name.size() > 4 && name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        names << name.left(name.size() - 4);

    QStringList folders;
    if (QDir::isAbsolutePath(programDir))
        folders << programDir;
    for (const QString& entry : searchPath.split(QLatin1Char(':')))
        if (QDir::isAbsolutePath(entry))  // empty and relative entries mean the current folder
            folders << entry;

    for (const QString& folder : folders)
        for (const QString& n : names) {
            const QString path = QDir(folder).filePath(n);
            if (IsProgramFile(path))
                return QDir::cleanPath(path);
        }
    return {};
}

QString FindProgram(const QString& name)
{
    return FindProgram(name, QCoreApplication::applicationDirPath(), qEnvironmentVariable("PATH"));
}

Process::~Process()
{
    Poll();
    if (m_pid > 0 && !m_bEnded)
        g_orphans.push_back(m_pid);
}

bool Process::Start(const QString& name)
{
    ReapOrphans();
    Poll();
    if (m_pid > 0 && !m_bEnded)
        g_orphans.push_back(m_pid);
    m_pid = 0;
    m_bEnded = false;
    m_exitCode = -1;

    const QString path = FindProgram(name);
    if (path.isEmpty())
        return false;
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
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // Its own process group: a demonstration lives on its own, not with our terminal.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    pid_t pid = 0;
    const int rc = posix_spawn(&pid, file.constData(), &actions, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    m_pid = pid;
    m_exitCode = kStillActive;
    return true;
}

void Process::Poll()
{
    if (m_pid <= 0 || m_bEnded)
        return;
    int status = 0;
    const pid_t r = waitpid(m_pid, &status, WNOHANG);
    if (r == m_pid) {
        m_bEnded = true;
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else if (r < 0 && errno == ECHILD) {
        m_bEnded = true;  // reaped elsewhere; the status is lost
        m_exitCode = 0;
    }
}

bool Process::IsRunning()
{
    Poll();
    return m_pid > 0 && !m_bEnded;
}

int Process::ExitCode()
{
    Poll();
    return m_exitCode;
}

bool Process::Terminate()
{
    if (!IsRunning())
        return false;
    // Ask first, as the desktop does; a program that does not end in time is killed.
    kill(m_pid, SIGTERM);
    for (int i = 0; i < 200 && IsRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (IsRunning()) {
        kill(m_pid, SIGKILL);
        int status = 0;
        if (waitpid(m_pid, &status, 0) == m_pid) {
            m_bEnded = true;
            m_exitCode = 128 + SIGKILL;
        }
    }
    return true;
}

}  // namespace platform
