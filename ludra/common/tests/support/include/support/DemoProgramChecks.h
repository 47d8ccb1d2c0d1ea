#pragma once
// The checks every demonstration program passes as a running process: it answers
// --help and --version without a display, and it ends at once and cleanly on SIGTERM
// (the laboratory program ends it so). Each takes the program's path.
#include "platform/Process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <string>

namespace ludra::test {

// Whether the process has its own SIGTERM handler in place (Linux: SigCgt).
inline bool CatchesTerm(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
    return false;
}

// platform::Process::Terminate sends SIGTERM, then SIGKILL after two seconds: the
// program must end on the first, with status 0, within a second.
inline void ExpectEndsCleanlyOnTerminate(const QString& program)
{
    platform::Process demo;
    // A failed check must not leave the program behind.
    struct EndAtExit {
        platform::Process& p;
        ~EndAtExit()
        {
            if (p.IsRunning())
                p.Terminate();
        }
    } guard{demo};
    ASSERT_TRUE(demo.Start(program));
    QElapsedTimer started;
    started.start();
    while (!CatchesTerm(demo.Pid()) && demo.IsRunning() && started.elapsed() < 10000)
        QThread::msleep(10);
    ASSERT_TRUE(demo.IsRunning()) << "ended by itself with " << demo.ExitCode();
    ASSERT_TRUE(CatchesTerm(demo.Pid()));
    QThread::msleep(300);  // let its window come up: the end must work from the event loop

    QElapsedTimer ending;
    ending.start();
    EXPECT_TRUE(demo.Terminate());
    EXPECT_LT(ending.elapsed(), 1000);
    EXPECT_EQ(demo.ExitCode(), 0);
}

// --help and --version answer on standard output with status 0 where no display
// exists at all, and an unknown option is refused with status 2. `name` is the
// executable's name, as the answers print it.
inline void ExpectAnswersWithoutDisplay(const QString& program, const QString& name)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(variable));
    const struct {
        const char* option;
        int status;
        const char* says;  // on standard output for 0, on standard error otherwise
    } cases[] = {{"--help", 0, "--version"}, {"--version", 0, "1."}, {"--no-such-option", 2, "no-such-option"}};
    for (const auto& c : cases) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, {QString::fromLatin1(c.option)});
        ASSERT_TRUE(p.waitForFinished(10000)) << c.option;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.option;
        EXPECT_EQ(p.exitCode(), c.status) << c.option;
        const QString out =
            QString::fromLocal8Bit(c.status == 0 ? p.readAllStandardOutput() : p.readAllStandardError());
        EXPECT_TRUE(out.contains(QString::fromLatin1(c.says))) << c.option << ": " << out.toStdString();
        if (c.status == 0) {
            EXPECT_TRUE(out.contains(name)) << c.option << ": " << out.toStdString();
        }
    }
}

}  // namespace ludra::test
