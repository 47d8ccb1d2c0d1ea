#pragma once
// Test support: the stand-in demonstration program under the names a test needs, in a
// folder put first on the search path for the life of the object.
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/types.h>

#ifndef LABS_STANDIN_PATH
#error "LABS_STANDIN_PATH names the stand-in program"
#endif

namespace standin {

class StandInFolder {
public:
    explicit StandInFolder(const QStringList& names, double seconds = 30)
    {
        for (const QString& n : names)
            QFile::link(QStringLiteral(LABS_STANDIN_PATH), m_dir.filePath(n));
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_oldPath);
        qputenv("LABS_STANDIN_LOG", QFile::encodeName(LogPath()));
        qputenv("LABS_STANDIN_SECONDS", QByteArray::number(seconds));
    }
    ~StandInFolder()
    {
        for (pid_t pid : Pids())
            ::kill(pid, SIGKILL);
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

inline bool ProcessExists(pid_t pid) { return ::kill(pid, 0) == 0; }

}  // namespace standin
