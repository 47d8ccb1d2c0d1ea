/*
 * Finds a program, starts it and follows it until it ends. Process keeps the state, an ended flag
 * and an exit code, while a ProcessBackend does the system's part. The state is refreshed only
 * when a method polls, and a program still running when its Process starts another or is destroyed
 * moves to a shared orphan list.
 */
#include "platform/Process.h"
#include "ProcessBackend.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <thread>
#include <vector>

namespace platform {

namespace {

// isFile() is needed because folders can carry the execute permission too.
bool IsProgramFile(const QString& path)
{
    const QFileInfo fi(path);
    return fi.isFile() && fi.isExecutable();
}

// Programs that were started and then lost track of, reaped when they end.
// An empty vector until the first orphan.
std::vector<std::unique_ptr<ProcessBackend>> g_orphans;  // clazy:exclude=non-pod-global-static

// Each Process::Start calls this, so ended orphans are released at the next start.
void ReapOrphans()
{
    std::erase_if(g_orphans, [](const std::unique_ptr<ProcessBackend>& p) { return p->Poll().has_value(); });
}

// A name that names a folder too: "/" everywhere, and the native separator.
bool HasFolder(const QString& name) { return name.contains(QLatin1Char('/')) || name.contains(QDir::separator()); }

}  // namespace

QString FindProgram(const QString& name, const QString& programDir, const QString& searchPath)
{
    if (name.isEmpty())
        return {};
    // A name with a folder is never searched for: it has to be an absolute path to a program, and
    // "tools/calc" gives an empty result.
    if (HasFolder(name))
        return QDir::isAbsolutePath(name) && IsProgramFile(name) ? name : QString();

    // "calc.exe" is tried as written and then as "calc". The length check keeps a bare ".exe" from
    // turning into an empty name.
    QStringList names{name};
    if (name.size() > 4 && name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        names << name.left(name.size() - 4);

    QStringList folders;
    if (QDir::isAbsolutePath(programDir))
        folders << programDir;
    for (const QString& entry : searchPath.split(QDir::listSeparator()))
        if (QDir::isAbsolutePath(entry))  // empty and relative entries mean the current folder
            folders << entry;

    // The folder outranks the spelling: both names are tried in the program's own folder before
    // the first folder of the search path.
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

Process::Process() = default;

Process::~Process() { Forget(); }

long long Process::Pid() const { return m_backend ? m_backend->Id() : 0; }

void Process::Forget()
{
    // Polled first, so a program that has already ended is dropped and not kept as an orphan.
    Poll();
    if (m_backend && !m_bEnded)
        g_orphans.push_back(std::move(m_backend));
    m_backend.reset();
}

bool Process::Start(const QString& name)
{
    ReapOrphans();
    Forget();
    // A failed start leaves -1 as the exit code; the previous program has been let go by then,
    // even if the new one is not found.
    m_bEnded = false;
    m_exitCode = -1;

    const QString path = FindProgram(name);
    if (path.isEmpty())
        return false;
    auto backend = MakeProcessBackend();
    if (!backend->Start(path))
        return false;
    m_backend = std::move(backend);
    m_exitCode = kStillActive;
    return true;
}

void Process::Poll()
{
    // Once the end is recorded the backend is not asked again and the exit code stays.
    if (!m_backend || m_bEnded)
        return;
    if (const std::optional<int> code = m_backend->Poll()) {
        m_bEnded = true;
        m_exitCode = *code;
    }
}

bool Process::IsRunning()
{
    Poll();
    return m_backend && !m_bEnded;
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
    m_backend->AskToEnd();
    // Up to 200 waits of 10 ms, about two seconds, blocking the caller. IsRunning polls each time,
    // so the loop stops soon after the program ends.
    for (int i = 0; i < 200 && IsRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (IsRunning()) {
        m_exitCode = m_backend->Kill();
        m_bEnded = true;
    }
    return true;
}

}  // namespace platform
