/*
 * Checks the small services a window relies on: beeps, the wait cursor, the text caret and
 * numbered timers. Beep hooks and override cursors are shared by the whole application, so those
 * tests must leave them as they found them. The timer tests need a running event loop, which a
 * modal dialog or qWait provides, and their limits leave room for a slow machine.
 */
#include "platform/Caret.h"
#include "platform/ScriptedModal.h"
#include "platform/Sound.h"
#include "platform/WaitCursor.h"
#include "platform/WindowTimer.h"
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

TEST(Beep, HookHearsBothKindsAndTheSoundReturnsAfterwards)
{
    std::vector<BeepKind> heard;
    SetBeepHook([&](BeepKind k) { heard.push_back(k); });
    SimpleBeep();
    DefaultBeep();
    // The hook refers to the local vector, so it has to be removed before the test returns.
    SetBeepHook({});
    SimpleBeep();  // the real beep again: not heard
    EXPECT_EQ(heard, (std::vector<BeepKind>{BeepKind::Simple, BeepKind::Default}));
}

TEST(WaitCursor, NestedGuardsRestoreTheNormalCursor)
{
    // Override cursors form a stack for the whole application; one left by an earlier test would
    // spoil the checks below.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        WaitCursor outer;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            WaitCursor inner;
        }
        // The inner guard must take back only its own cursor, leaving the outer one in force.
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Caret, IsCreatedHiddenAndHideAndShowNest)
{
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    Caret caret(owner);
    EXPECT_FALSE(caret.IsVisible());
    caret.Show();  // no caret yet: nothing
    EXPECT_FALSE(caret.Exists());

    caret.Create(2, 16);
    // The Show made before Create was not remembered, so the new caret still starts hidden.
    EXPECT_FALSE(caret.IsVisible());
    caret.SetPos({20, 15});
    caret.Show();
    EXPECT_TRUE(caret.IsVisible());
    auto* block = owner.findChild<QWidget*>(QStringLiteral("caret"));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->geometry(), QRect(20, 15, 2, 16));
    EXPECT_TRUE(block->isVisible());

    // Hides are counted: two Hides make 2, the first Show leaves 1 and the caret stays hidden, the
    // second reaches 0. A further Show stays at 0, so a single Hide is enough to hide it again.
    caret.Hide();
    caret.Hide();
    caret.Show();
    EXPECT_FALSE(caret.IsVisible());  // one Hide still outstanding
    EXPECT_FALSE(block->isVisible());
    caret.Show();
    caret.Show();  // extra Shows do not bank
    EXPECT_TRUE(caret.IsVisible());
    caret.Hide();
    EXPECT_FALSE(caret.IsVisible());

    caret.Destroy();
    // The widget must be gone at once, with no event loop run in between, so block may not be used
    // from here on.
    EXPECT_EQ(owner.findChild<QWidget*>(QStringLiteral("caret")), nullptr);
    caret.Show();
    EXPECT_FALSE(caret.IsVisible());
}

TEST(WindowTimer, TicksWithItsIdAlsoInsideAModalLoop)
{
    std::vector<int> ticks;
    WindowTimer timers([&](int id) { ticks.push_back(id); });
    timers.SetTimer(1, 20);
    EXPECT_TRUE(timers.IsSet(1));

    QDialog modal;
    // The dialog closes itself after 130 ms. A 20 ms timer could tick about six times in that
    // span; three are enough to pass.
    QTimer::singleShot(130, &modal, &QDialog::accept);
    modal.exec();
    const auto during = std::count(ticks.begin(), ticks.end(), 1);
    EXPECT_GE(during, 3);

    timers.SetTimer(1, 10000);  // same id: restarted with the new interval
    ticks.clear();
    QTest::qWait(80);
    EXPECT_TRUE(ticks.empty());

    timers.SetTimer(2, 10);
    QTest::qWait(50);
    EXPECT_FALSE(ticks.empty());
    // all_of is true for an empty list, so the check before it is what proves that timer 2 ticked
    // at all.
    EXPECT_TRUE(std::all_of(ticks.begin(), ticks.end(), [](int id) { return id == 2; }));
    EXPECT_TRUE(timers.KillTimer(2));
    EXPECT_FALSE(timers.KillTimer(2));
    ticks.clear();
    QTest::qWait(50);
    EXPECT_TRUE(ticks.empty());
}

TEST(WindowTimer, HandlerMayKillItsOwnTimer)
{
    int count = 0;
    // The handler is needed to construct the timers and so cannot name them yet; it goes through
    // this pointer, which must be set before the first tick.
    WindowTimer* self = nullptr;
    WindowTimer timers([&](int id) {
        ++count;
        self->KillTimer(id);
    });
    self = &timers;
    timers.SetTimer(7, 5);
    QTest::qWait(60);
    // 60 ms would allow about a dozen ticks of 5 ms, so a count of 1 shows that killing the timer
    // inside its handler took effect.
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(timers.IsSet(7));
}
