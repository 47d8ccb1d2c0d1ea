#include "platform/Process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>

namespace {

// Whether the process has its own SIGTERM handler in place (Linux: SigCgt).
bool CatchesTerm(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
    return false;
}

// tovel ends its demonstration with platform::Process::Terminate: SIGTERM, then
// SIGKILL after two seconds. Ludra1 must end on the first, cleanly and at once.
TEST(Ludra1, EndsCleanlyOnTerminate)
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
    ASSERT_TRUE(demo.Start(QStringLiteral(LUDRA1_PATH)));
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

}  // namespace
