/*
 * Checks the launcher's guards by sending it the demonstration command and counting the processes
 * that start. StandInFolder supplies the named programs, or none when its list is empty, and
 * ScriptedModal logs messages and beeps instead of a user answering them. Each guard is tried in
 * its own test, and the last test compares what happens to the process when the launcher is
 * destroyed.
 */
#include "labshell/DemoLauncher.h"
#include "platform/ScriptedModal.h"
#include "support/StandIn.h"
#include <gtest/gtest.h>

using labshell::CDemoLauncher;
using labshell::DemoGuard;
using platform::ScriptedModal;
using platform::test::EndProcess;
using platform::test::ProcessExists;
using platform::test::StandInFolder;

namespace {
constexpr int kDemo = 32771;
}  // namespace

TEST(DemoLauncher, EveryRequestLaunchesWhenThereIsNoGuard)
{
    ScriptedModal modal;
    {
        // The inner scope removes the empty folder before the next one, which does hold the
        // program, is set up.
        StandInFolder nowhere({});
        CDemoLauncher missing(QStringLiteral("Ludra3.exe"), kDemo, DemoGuard::None, false);
        missing.OnCommand(kDemo);
        missing.OnCommand(kDemo);
        EXPECT_FALSE(missing.m_processInfo.Started());
    }
    StandInFolder standIn({QStringLiteral("Ludra3")});
    CDemoLauncher launcher(QStringLiteral("Ludra3.exe"), kDemo, DemoGuard::None, false);
    launcher.OnCommand(kDemo);
    launcher.OnCommand(kDemo);  // a second instance
    ASSERT_TRUE(standIn.WaitForStarts(2));
    const auto pids = standIn.Pids();
    EXPECT_NE(pids[0], pids[1]);
    EXPECT_TRUE(modal.Log().isEmpty());  // no message, ever
}

TEST(DemoLauncher, KeyboardEntryGuardIgnoresTheRequest)
{
    ScriptedModal modal;
    StandInFolder standIn({QStringLiteral("Ludra2")});
    bool entry = true;
    // The guard asks this callback at each request, so changing the local flag switches the
    // launcher's answer without making a new one.
    CDemoLauncher launcher(QStringLiteral("Ludra2.exe"), kDemo, DemoGuard::KeyboardEntry, false, [&] { return entry; });
    launcher.OnCommand(kDemo);
    // Nothing was started, and the log check at the end shows the request was dropped without a
    // message.
    EXPECT_FALSE(launcher.m_processInfo.Started());
    entry = false;
    launcher.OnCommand(kDemo);
    launcher.OnCommand(kDemo);
    ASSERT_TRUE(standIn.WaitForStarts(2));
    EXPECT_TRUE(modal.Log().isEmpty());
}

TEST(DemoLauncher, RefusesWhileTheLastOneRunsAndRelaunchesAfterItEnded)
{
    ScriptedModal modal;
    StandInFolder standIn({QStringLiteral("Ludra1")});
    CDemoLauncher launcher(QStringLiteral("Ludra1.exe"), kDemo, DemoGuard::RefuseWhileRunning, true);
    launcher.OnCommand(kDemo);
    EXPECT_EQ(launcher.m_bDemoStarted, 1);
    ASSERT_TRUE(standIn.WaitForStarts(1));

    launcher.OnCommand(kDemo);
    EXPECT_EQ(modal.Log(),
              (QStringList{QStringLiteral("default beep"), QStringLiteral("message:  Демонстрация уже запущена .")}));
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].caption, QStringLiteral("Внимание"));
    EXPECT_EQ(modal.MessageBoxes()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(modal.MessageBoxes()[0].buttons, platform::MsgButtons::Ok);
    // A wrongly started second process would need a moment to register, so the count is taken
    // after a pause.
    QTest::qWait(100);
    EXPECT_EQ(standIn.Pids().size(), 1u);  // nothing new started

    EndProcess(standIn.Pids()[0]);  // the student closes the demonstration
    // The end of the process is noticed with a delay; a request sent before that would still be
    // refused.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !launcher.m_processInfo.IsRunning(); }, 5000));
    launcher.OnCommand(kDemo);
    ASSERT_TRUE(standIn.WaitForStarts(2));
    EXPECT_EQ(modal.MessageBoxes().size(), 1u);
}

TEST(DemoLauncher, RefusingRuleRetriesAfterAFailedLaunch)
{
    ScriptedModal modal;
    CDemoLauncher launcher(QStringLiteral("Ludra1.exe"), kDemo, DemoGuard::RefuseWhileRunning, true);
    {
        StandInFolder nowhere({});
        launcher.OnCommand(kDemo);  // not found anywhere
    }
    // The flag is set even though nothing started, so it alone cannot decide a refusal: the next
    // request must still launch.
    EXPECT_EQ(launcher.m_bDemoStarted, 1);
    StandInFolder standIn({QStringLiteral("Ludra1")});  // now it is installed
    launcher.OnCommand(kDemo);
    ASSERT_TRUE(standIn.WaitForStarts(1));
    EXPECT_TRUE(modal.Log().isEmpty());
}

TEST(DemoLauncher, AtExitOnlyTheTerminatingRuleEndsTheDemonstration)
{
    const struct {
        DemoGuard guard;
        bool terminate;
    } cases[] = {{DemoGuard::RefuseWhileRunning, true}, {DemoGuard::KeyboardEntry, false}, {DemoGuard::None, false}};
    for (const auto& c : cases) {
        StandInFolder standIn({QStringLiteral("Ludra")});
        // The process id is kept outside the inner scope because the launcher, and its process
        // information, are gone when the check runs.
        pid_t pid = 0;
        {
            CDemoLauncher launcher(QStringLiteral("Ludra.exe"), kDemo, c.guard, c.terminate, [] { return false; });
            launcher.OnCommand(kDemo);
            ASSERT_TRUE(standIn.WaitForStarts(1));
            pid = launcher.m_processInfo.Pid();
        }
        // Leaving the scope destroyed the launcher: with terminate true the process must be gone,
        // with false it must still exist.
        EXPECT_EQ(ProcessExists(pid), !c.terminate) << static_cast<int>(c.guard);
    }
}
