#include "platform/Process.h"
#include "support/StandIn.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

using platform::FindProgram;
using platform::Process;
using platform::test::ProcessExists;
using platform::test::StandInFolder;

namespace {

// Returns void because ASSERT_TRUE needs that; a file that cannot be opened ends this helper, not
// the calling test.
void MakeFile(const QString& path, bool executable)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    // setPermissions replaces the whole set, so the file can be executed just when the owner's
    // execute bit is added here.
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        p |= QFile::ExeOwner;
    f.setPermissions(p);
}

// A program's file name: Windows knows a program by its ".exe", POSIX by its mode.
QString Program(const char* name)
{
#ifdef _WIN32
    return QString::fromUtf8(name) + QStringLiteral(".exe");
#else
    return QString::fromUtf8(name);
#endif
}

}  // namespace

TEST(FindProgram, ProgramFolderFirstThenSearchPathNeverTheCurrentFolder)
{
    QTemporaryDir prog, path1, path2, cwd;
    MakeFile(prog.filePath(Program("a")), true);
    MakeFile(prog.filePath(QStringLiteral("b.txt")), false);
    MakeFile(path1.filePath(Program("a")), true);
    MakeFile(path1.filePath(Program("d")), true);
    MakeFile(path2.filePath(Program("d")), true);
#ifndef _WIN32
    MakeFile(prog.filePath("b.exe"), false);
    MakeFile(path2.filePath("e"), true);
    MakeFile(path2.filePath("f.exe"), true);
    MakeFile(path2.filePath("f"), true);
    MakeFile(cwd.filePath("planted"), true);
#endif
    MakeFile(cwd.filePath("planted.exe"), true);
    const QString oldCwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    // Split at the platform's own list separator, empty and relative entries among them.
    const QString searchPath =
        QStringList{QString(), QStringLiteral("."), QStringLiteral("relative"), path1.path(), QString(), path2.path()}
            .join(QDir::listSeparator());

    const struct {
        QString name;
        QString expected;
    } cases[] = {
        {Program("a"), prog.filePath(Program("a"))},   // next to the program wins
        {Program("d"), path1.filePath(Program("d"))},  // then the search path in order
#ifndef _WIN32
        {"e.exe", path2.filePath("e")},      // tried without ".exe"
        {"f.exe", path2.filePath("f.exe")},  // the name itself first
        {"b.exe", {}},                       // not executable
        {"planted", {}},                     // the current folder is never searched
        {"./planted", {}},                   // a relative path is refused
#endif
        {QStringLiteral("b.txt"), {}},  // no program
        {QStringLiteral("planted.exe"), {}},
        {QStringLiteral("./planted.exe"), {}},
        {QStringLiteral(".\\planted.exe"), {}},
        {QString(), {}},
        {Program("missing"), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindProgram(c.name, prog.path(), searchPath), c.expected) << c.name.toStdString();
    EXPECT_EQ(FindProgram(cwd.filePath("planted.exe"), prog.path(), searchPath), cwd.filePath("planted.exe"));
    // An empty program folder does not mean the current one either.
    EXPECT_EQ(FindProgram(QStringLiteral("planted.exe"), QString(), QString()), QString());
    QDir::setCurrent(oldCwd);
}

TEST(Process, ReportsRunningExitCodeAndTerminates)
{
    StandInFolder standIn({QStringLiteral("StandInLong")}, 30);
    Process p;
    // A failed start leaves the object usable: not running, with exit code -1, and ready for the
    // next Start.
    EXPECT_FALSE(p.Start(QStringLiteral("no-such-program-here")));
    EXPECT_FALSE(p.IsRunning());
    EXPECT_EQ(p.ExitCode(), -1);

    ASSERT_TRUE(p.Start(QStringLiteral("StandInLong.exe")));
    // The program writes its process id to a log when it starts, so the id can be compared only
    // after that has happened.
    ASSERT_TRUE(standIn.WaitForStarts(1));
    EXPECT_EQ(standIn.Pids()[0], p.Pid());  // it inherited our environment
    EXPECT_TRUE(p.IsRunning());
    EXPECT_EQ(p.ExitCode(), Process::kStillActive);
    EXPECT_TRUE(p.Terminate());
    EXPECT_FALSE(p.IsRunning());
    EXPECT_NE(p.ExitCode(), Process::kStillActive);
    EXPECT_FALSE(ProcessExists(p.Pid()));
    // There is nothing left to end, so a second Terminate reports false.
    EXPECT_FALSE(p.Terminate());
}

// Ending asks first, as the desktop does: a program that listens ends by itself, at
// once and with its own code, and is not killed.
TEST(Process, AsksAProgramToEndBeforeKillingIt)
{
#ifdef _WIN32
    // Asked through its window: wine without a display makes none.
    HWND probe = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (probe == nullptr)
        GTEST_SKIP() << "no windows can be made here";
    DestroyWindow(probe);
#endif
    StandInFolder standIn({QStringLiteral("StandInPolite")}, 30);
    qputenv("LABS_STANDIN_POLITE", "1");
    qputenv("LABS_STANDIN_EXIT", "5");  // what it returns when its time is up instead
    Process p;
    ASSERT_TRUE(p.Start(QStringLiteral("StandInPolite.exe")));
    qunsetenv("LABS_STANDIN_POLITE");
    qunsetenv("LABS_STANDIN_EXIT");
    ASSERT_TRUE(standIn.WaitForStarts(1));
    QElapsedTimer ending;
    ending.start();
    EXPECT_TRUE(p.Terminate());
    EXPECT_EQ(p.ExitCode(), 0);
    EXPECT_LT(ending.elapsed(), 1500);  // killing would wait 2 s first
    EXPECT_FALSE(ProcessExists(p.Pid()));
}

TEST(Process, ExitCodeOfAnEndedProgram)
{
    StandInFolder standIn({QStringLiteral("StandInShort")}, 0);
    qputenv("LABS_STANDIN_EXIT", "3");
    Process p;
    ASSERT_TRUE(p.Start(QStringLiteral("StandInShort.exe")));
    qunsetenv("LABS_STANDIN_EXIT");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.IsRunning(); }, 5000));
    EXPECT_EQ(p.ExitCode(), 3);
}

TEST(Process, LeavesARunningProgramRunningWhenForgotten)
{
    StandInFolder standIn({QStringLiteral("StandInKept")}, 30);
    long long pid = 0;
    {
        Process p;
        ASSERT_TRUE(p.Start(QStringLiteral("StandInKept.exe")));
        pid = p.Pid();
    }
    EXPECT_TRUE(ProcessExists(pid));
    platform::test::EndProcess(pid);
#ifndef _WIN32
    int status = 0;
    waitpid(pid, &status, 0);
#endif
}
