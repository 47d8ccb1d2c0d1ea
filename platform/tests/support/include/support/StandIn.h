#pragma once
// Test support: the stand-in demonstration program under the names a test needs, in a
// folder that is the whole search path (first on it on Windows) for the life of the object.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <sys/types.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#endif

#ifndef LABS_STANDIN_PATH
#error "LABS_STANDIN_PATH names the stand-in program"
#endif

namespace platform::test {

#ifdef _WIN32
inline bool ProcessExists(long long pid)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (process == nullptr)
        return false;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}
// Ends a stand-in at once and waits until it has.
inline void EndProcess(long long pid)
{
    if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, static_cast<DWORD>(pid))) {
        TerminateProcess(process, 137);
        WaitForSingleObject(process, 5000);
        CloseHandle(process);
    }
}
#else
inline bool ProcessExists(long long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0; }
inline void EndProcess(long long pid) { ::kill(static_cast<pid_t>(pid), SIGKILL); }
#endif

class StandInFolder {
public:
    explicit StandInFolder(const QStringList& names, double seconds = 30)
    {
        for (const QString& n : names) {
#ifdef _WIN32
            // A shortcut is no program there, and a program needs its ".exe".
            const QString name =
                n.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) ? n : n + QStringLiteral(".exe");
            QFile::copy(QStringLiteral(LABS_STANDIN_PATH), m_dir.filePath(name));
#else
            QFile::link(QStringLiteral(LABS_STANDIN_PATH), m_dir.filePath(n));
#endif
        }
        m_oldPath = qgetenv("PATH");
#ifdef _WIN32
        // The copied stand-in finds the libraries it needs on the old path.
        qputenv("PATH", QFile::encodeName(QDir::toNativeSeparators(m_dir.path())) +
                            QString(QDir::listSeparator()).toLatin1() + m_oldPath);
#else
        // The folder alone: a demonstration installed on the system must not answer
        // for a stand-in, nor a missing stand-in be found installed.
        qputenv("PATH", QFile::encodeName(m_dir.path()));
#endif
        qputenv("LABS_STANDIN_LOG", QFile::encodeName(LogPath()));
        qputenv("LABS_STANDIN_SECONDS", QByteArray::number(seconds));
    }
    ~StandInFolder()
    {
        for (pid_t pid : Pids())
            EndProcess(pid);
        qputenv("PATH", m_oldPath);
        qunsetenv("LABS_STANDIN_LOG");
        qunsetenv("LABS_STANDIN_SECONDS");
    }
    QString Folder() const { return m_dir.path(); }
    QString LogPath() const { return m_dir.filePath(QStringLiteral("started.log")); }
    // The stand-ins that have started so far (each writes its id when it starts).
    std::vector<pid_t> Pids() const
    {
        std::vector<pid_t> pids;
        QFile f(LogPath());
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& line : f.readAll().split('\n'))
                if (!line.trimmed().isEmpty())
                    pids.push_back(static_cast<pid_t>(line.trimmed().toLong()));
        return pids;
    }
    // Waits until n stand-ins have written their id.
    bool WaitForStarts(size_t n, int ms = 5000) const
    {
        return QTest::qWaitFor([&] { return Pids().size() >= n; }, ms);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

}  // namespace platform::test
