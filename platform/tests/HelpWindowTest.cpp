/*
 * Drives the help window and the help checkers over sample pages under the :/helptest resource
 * prefix. The window tests open help with ShowHelp, move through it with followed links, named
 * actions or keys, and read the result back from the browser's source URL. HelpWindow::Current is
 * reachable from every test, so the fixture shows an owner before each one and closes help after
 * it. The HelpCheck tests use no help window: they pass a URL or a loaded QTextBrowser to the
 * checkers and compare the exact problem lists.
 */
#include "platform/HelpWindow.h"
#include "support/HelpCheck.h"
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString kFirst = QStringLiteral(":/helptest/first.html");

// Gives null when no descendant action has that object name, so the history test asserts all three
// actions before using them.
QAction* Find(HelpWindow* w, const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); }

QString Page(HelpWindow* w) { return w->Browser()->source().toString(); }

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override { owner.show(); }
    // Runs even when an ASSERT ended the test body early, and before owner is destroyed, since
    // fixture members outlive TearDown.
    void TearDown() override { platform::test::CloseHelp(); }
    QMainWindow owner;
};

}  // namespace

TEST_F(HelpWindowTest, OpensOneModelessWindowAndRaisesItWhereTheReaderIs)
{
    EXPECT_EQ(HelpWindow::Current(), nullptr);
    HelpWindow* w = ShowHelp(&owner, kFirst, QStringLiteral("Справка: проба"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(HelpWindow::Current(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Справка: проба"));
    EXPECT_EQ(Page(w), QStringLiteral("qrc:/helptest/first.html"));
    EXPECT_EQ(platform::test::Headings(*w->Browser()->document()), (QStringList{"Первая", "Ниже"}));

    // Leaves the start page first. Otherwise a second ShowHelp that reloaded the guide could not
    // be told from one that only raised the window.
    ASSERT_TRUE(platform::test::FollowLink(*w->Browser(), QStringLiteral("second.html#part")));
    EXPECT_EQ(Page(w), QStringLiteral("qrc:/helptest/second.html#part"));
    EXPECT_EQ(ShowHelp(&owner, kFirst, QStringLiteral("Справка: проба")), w);
    EXPECT_EQ(Page(w), QStringLiteral("qrc:/helptest/second.html#part"));
    // Counts the owner's children directly, because Current() names a single window and would not
    // reveal a second one.
    EXPECT_EQ(owner.findChildren<HelpWindow*>().size(), 1);
}

TEST_F(HelpWindowTest, BackForwardAndHomeWalkThePagesVisited)
{
    HelpWindow* w = ShowHelp(&owner, kFirst, QStringLiteral("Справка"));
    QAction* back = Find(w, "helpBack");
    QAction* forward = Find(w, "helpForward");
    QAction* home = Find(w, "helpHome");
    ASSERT_TRUE(back && forward && home);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    ASSERT_TRUE(platform::test::FollowLink(*w->Browser(), QStringLiteral("second.html")));
    // The history is now first.html, second.html, first.html#later. One step back gives
    // second.html, and one step forward reaches the end again, which must disable forward.
    ASSERT_TRUE(platform::test::FollowLink(*w->Browser(), QStringLiteral("first.html#later")));
    EXPECT_TRUE(back->isEnabled());
    back->trigger();
    EXPECT_EQ(Page(w), QStringLiteral("qrc:/helptest/second.html"));
    EXPECT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(Page(w), QStringLiteral("qrc:/helptest/first.html#later"));
    EXPECT_FALSE(forward->isEnabled());

    // From here the page file stays the same and only the position in it changes, so the scroll
    // bar is checked along with the URL: above 0 at the anchor, 0 after home.
    ASSERT_TRUE(platform::test::FollowLink(*w->Browser(), QStringLiteral("#later")));
    EXPECT_EQ(Page(w), QStringLiteral("qrc:/helptest/first.html#later"));
    EXPECT_GT(w->Browser()->verticalScrollBar()->value(), 0);
    home->trigger();
    EXPECT_EQ(Page(w), QStringLiteral("qrc:/helptest/first.html"));
    EXPECT_EQ(w->Browser()->verticalScrollBar()->value(), 0);
}

TEST_F(HelpWindowTest, ClosingForgetsPageAndHistory)
{
    HelpWindow* w = ShowHelp(&owner, kFirst, QStringLiteral("Справка"));
    ASSERT_TRUE(platform::test::FollowLink(*w->Browser(), QStringLiteral("second.html")));
    // The old w is not used past this point until ShowHelp assigns it again.
    platform::test::CloseHelp();
    EXPECT_EQ(HelpWindow::Current(), nullptr);
    EXPECT_TRUE(owner.findChildren<HelpWindow*>().isEmpty());

    w = ShowHelp(&owner, kFirst, QStringLiteral("Справка"));
    EXPECT_EQ(Page(w), QStringLiteral("qrc:/helptest/first.html"));
    EXPECT_FALSE(w->Browser()->isBackwardAvailable());
    EXPECT_FALSE(Find(w, "helpBack")->isEnabled());
}

TEST_F(HelpWindowTest, EscapeClosesAndTheWindowGoesWithItsOwner)
{
    HelpWindow* w = ShowHelp(&owner, kFirst, QStringLiteral("Справка"));
    QTest::keyClick(w->Browser(), Qt::Key_Escape);
    // No event loop runs in the test body, so a deletion posted by deleteLater would stay pending.
    // This delivers such events for all objects now.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HelpWindow::Current(), nullptr);

    // Made on the heap so it can die in mid-test. Deleting a QObject deletes its children, and
    // Current() must then give null, not a dangling pointer.
    auto* other = new QMainWindow;
    ShowHelp(other, kFirst, QStringLiteral("Справка"));
    delete other;
    EXPECT_EQ(HelpWindow::Current(), nullptr);
}

TEST_F(HelpWindowTest, AnotherGuideStartsFreshAndAMissingOneSaysSo)
{
    HelpWindow* w = ShowHelp(&owner, kFirst, QStringLiteral("Справка"));
    // Gives the window some history, so the check below proves that changing guides clears it.
    ASSERT_TRUE(platform::test::FollowLink(*w->Browser(), QStringLiteral("#later")));
    EXPECT_EQ(ShowHelp(&owner, QStringLiteral(":/helptest/second.html"), QStringLiteral("Другая")), w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Другая"));
    EXPECT_EQ(Page(w), QStringLiteral("qrc:/helptest/second.html"));
    EXPECT_FALSE(w->Browser()->isBackwardAvailable());

    ShowHelp(&owner, QStringLiteral(":/helptest/absent.html"), QStringLiteral("Нет"));
    EXPECT_EQ(platform::test::Headings(*w->Browser()->document()), QStringList{"Справка не найдена"});
}

TEST(HelpCheck, FindsLinksWithoutTheirPageOrAnchorAndPassesSoundOnes)
{
    EXPECT_EQ(platform::test::BrokenLinks(HelpUrl(kFirst)), QStringList{});
    // One entry for each way a link can fail: an anchor absent from its own page, an absent page,
    // and an existing page without the anchor.
    EXPECT_EQ(platform::test::BrokenLinks(HelpUrl(QStringLiteral(":/helptest/broken.html"))),
              (QStringList{"/helptest/broken.html: #nowhere", "/helptest/broken.html: missing.html",
                           "/helptest/broken.html: second.html#none"}));
}

TEST(HelpCheck, GuideProblemsNameMissingHeadingsBrokenLinksAndUnlistedSections)
{
    QTextBrowser sound;
    sound.setSource(HelpUrl(kFirst));
    EXPECT_EQ(platform::test::GuideProblems(sound, {"Первая", "Ниже"}), "");

    QTextBrowser broken;
    broken.setSource(HelpUrl(QStringLiteral(":/helptest/broken.html")));
    // "Здесь" passes and adds no line. The others come out in a fixed order, headings, then links,
    // then sections, joined by newlines with none at the end; a sound guide gives an empty string.
    EXPECT_EQ(platform::test::GuideProblems(broken, {"Здесь", "Битая", "Нет такой"}),
              "heading missing or out of order: Битая\n"
              "heading missing or out of order: Нет такой\n"
              "link leads nowhere: /helptest/broken.html: #nowhere\n"
              "link leads nowhere: /helptest/broken.html: missing.html\n"
              "link leads nowhere: /helptest/broken.html: second.html#none\n"
              "section no link leads to: Сирота");
}
