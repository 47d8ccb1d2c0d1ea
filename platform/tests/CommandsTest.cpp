/*
 * Drives a frame window with its menus, toolbar, status bar and accelerators, and checks that they
 * all reach the same commands. Each test works on a Shell, whose frame and view write to separate
 * logs, so the logs tell which of them ran a command. Commands are started through the router, by
 * triggering actions or by synthetic keys. Enabled and checked states are copied from the update
 * handlers to the actions when the event loop goes idle or UpdateAll is called, so a test that
 * changes the view's flags must do one of these before it reads an action.
 */
#include "platform/FrameWindow.h"
#include "platform/Ids.h"
#include "platform/MenuStyle.h"
#include "platform/View.h"
#include "support/MenuKeys.h"
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The view and the frame both handle kRun, only the view handles kToggle, only the frame
// kOnlyFrame, and neither handles kNobody.
constexpr int kRun = 32771, kToggle = 32772, kOnlyFrame = 32773, kNobody = 32774;

// Records what reaches the view. A test sets the two flags to steer the update handlers; running
// kToggle flips m_bOn itself.
class TestView : public View {
public:
    TestView()
    {
        OnCommandId(kRun, [this] { log << QStringLiteral("view run"); });
        OnUpdateId(kRun, [this](CommandUI& ui) { ui.Enable(m_bRunEnabled); });
        OnCommandId(kToggle, [this] { m_bOn = !m_bOn; });
        OnUpdateId(kToggle, [this](CommandUI& ui) { ui.SetCheck(m_bOn); });
    }
    void OnChar(QChar ch) override { chars += ch; }
    QStringList log;
    QString chars;
    bool m_bRunEnabled = true;
    bool m_bOn = false;
};

class TestFrame : public FrameWindow {
public:
    TestFrame()
    {
        // The view handles this command too, so an entry in this log would show that the view was
        // passed over.
        OnCommandId(kRun, [this] { log << QStringLiteral("frame run"); });
        OnCommandId(kOnlyFrame, [this] { log << QStringLiteral("frame only"); });
    }
    QStringList log;
};

// Draws a toolbar picture in which slice i is filled with red 40 * i: three buttons give 0, 40 and
// 80, so a single pixel tells which slice a button got.
QImage Strip(int buttons, QSize size)
{
    QImage strip(buttons * size.width(), size.height(), QImage::Format_RGB32);
    for (int i = 0; i < buttons; ++i)
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                strip.setPixel(i * size.width() + x, y, qRgb(40 * i, 0, 0));
    return strip;
}

// The window the tests share, complete once constructed. Tests rely on the order of the menu bar:
// the exit command at 0, a popup at 1 and the popup with kRun at 2.
struct Shell {
    Shell()
    {
        // The part before the line break becomes the status bar prompt, the part after it the
        // tooltip.
        frame.SetStrings({{kRun, QStringLiteral("Запуск\nПуск")},
                          {kToggle, QStringLiteral("Переключить\nКнопка")},
                          {ID_APP_EXIT, QStringLiteral("Выйти из программы\nВыход")}});
        // kNobody gets a menu item although nothing handles it, so that there is an action whose
        // disabling can be checked.
        frame.LoadMenu(
            {MenuItem::Command(QStringLiteral("Выход"), ID_APP_EXIT),
             MenuItem::Popup(QStringLiteral("&Вид"), {MenuItem::Command(QStringLiteral("&Кнопки"), ID_VIEW_TOOLBAR)}),
             MenuItem::Popup(QStringLiteral("Работа"),
                             {MenuItem::Command(QStringLiteral("Пуск"), kRun), MenuItem::Separator(),
                              MenuItem::Command(QStringLiteral("Флаг"), kToggle),
                              MenuItem::Command(QStringLiteral("Никто"), kNobody)})});
        // Four entries need only three pictures, because the gap uses none: exit takes slice 0,
        // kRun slice 1 and kToggle slice 2.
        bar = frame.AddToolBar(
            {AFX_IDW_TOOLBAR, {16, 15}, {ID_APP_EXIT, kToolbarGap, kRun, kToggle}, Strip(3, {16, 15})});
        view = new TestView;
        frame.SetView(view);
    }
    TestFrame frame;
    QToolBar* bar = nullptr;
    TestView* view = nullptr;
};

// Lets the event loop run until it waits for events, as it does between user actions.
void GoIdle()
{
    QEventLoop loop;
    // The delay matters: a loop that quit at once could end before it ever ran out of events, and
    // the idle update would not have happened.
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

TEST(Commands, RoutingGoesToTheViewFirstAndStatesFollowTheHandlers)
{
    Shell s;
    CommandRouter& r = s.frame.Commands();
    EXPECT_TRUE(r.Execute(kRun));
    EXPECT_EQ(s.view->log, QStringList{QStringLiteral("view run")});
    EXPECT_TRUE(s.frame.log.isEmpty());
    // The view has no handler for this one, so the router goes on to the frame.
    EXPECT_TRUE(r.Execute(kOnlyFrame));
    EXPECT_EQ(s.frame.log, QStringList{QStringLiteral("frame only")});

    // No handler anywhere: disabled. An update handler that disables: not run.
    EXPECT_FALSE(r.Query(kNobody).IsEnabled());
    EXPECT_FALSE(r.Execute(kNobody));
    s.view->m_bRunEnabled = false;
    // Execute consults the update handler before it runs anything. The false result also means the
    // frame's own kRun handler did not step in for the disabled one.
    EXPECT_FALSE(r.Execute(kRun));
    EXPECT_EQ(s.view->log.size(), 1);
}

TEST(Commands, IdleUpdateSetsEnabledAndCheckedOnTheSharedActions)
{
    Shell s;
    QAction* run = s.frame.Commands().FindAction(kRun);
    QAction* toggle = s.frame.Commands().FindAction(kToggle);
    ASSERT_NE(run, nullptr);
    // The menu item and the toolbar button are one action.
    EXPECT_TRUE(s.bar->actions().contains(run));
    QMenu* work = s.frame.menuBar()->actions().at(2)->menu();
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->actions().at(0), run);

    s.view->m_bRunEnabled = false;
    s.view->m_bOn = true;
    // The shared action now surely has a picture, so the empty icon checked below cannot merely
    // mean that there was none to show.
    s.frame.Commands().Action(ID_APP_EXIT)->setIcon(QIcon(QPixmap::fromImage(Strip(1, {16, 15}))));
    // The flags set above reach the actions only through this idle update.
    GoIdle();
    EXPECT_FALSE(run->isEnabled());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_FALSE(s.frame.Commands().FindAction(kNobody)->isEnabled());

    // A command right on the menu bar shows its text, never the button's picture, and
    // runs and greys with the shared action.
    QAction* exitItem = s.frame.menuBar()->actions().at(0);
    EXPECT_EQ(exitItem->text(), QStringLiteral("Выход"));
    EXPECT_TRUE(exitItem->icon().isNull());
    s.frame.Commands().FindAction(ID_APP_EXIT)->setEnabled(false);
    EXPECT_FALSE(exitItem->isEnabled());
    s.frame.Commands().FindAction(ID_APP_EXIT)->setEnabled(true);
    // The frame must be visible first, or the check after the exit command would pass without it
    // doing anything.
    s.frame.show();
    exitItem->trigger();
    EXPECT_FALSE(s.frame.isVisible());

    s.view->m_bRunEnabled = true;
    // The handler turns m_bOn from true to false, and the idle update that follows carries the new
    // value to the check mark.
    toggle->trigger();  // through the action, as a click would
    GoIdle();
    EXPECT_TRUE(run->isEnabled());
    EXPECT_FALSE(s.view->m_bOn);
    EXPECT_FALSE(toggle->isChecked());
}

TEST(Commands, ToolbarFollowsItsTemplateAndTheStringTable)
{
    Shell s;
    ASSERT_NE(s.bar, nullptr);
    // QMainWindow tells toolbars apart by object name when it saves and restores their layout.
    EXPECT_EQ(s.bar->objectName(), QString::number(AFX_IDW_TOOLBAR));
    EXPECT_EQ(s.bar->iconSize(), QSize(16, 15));
    const QList<QAction*> actions = s.bar->actions();
    ASSERT_EQ(actions.size(), 4);
    // An action carries its command id as data, which is how the tests identify it.
    EXPECT_EQ(actions[0]->data().toInt(), ID_APP_EXIT);
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->data().toInt(), kRun);
    EXPECT_EQ(actions[3]->data().toInt(), kToggle);
    EXPECT_EQ(actions[2]->toolTip(), QStringLiteral("Пуск"));
    EXPECT_EQ(actions[2]->statusTip(), QStringLiteral("Запуск"));
    // Each button shows its own slice of the strip.
    const QImage third = actions[3]->icon().pixmap(QSize(16, 15)).toImage();
    // The middle of a 16 by 15 picture; kToggle has slice 2, so red is 2 * 40 = 80.
    EXPECT_EQ(QColor(third.pixel(8, 7)), QColor(80, 0, 0));
    EXPECT_FALSE(actions[2]->isIconVisibleInMenu());

    // A strip too small for the buttons is refused.
    EXPECT_EQ(s.frame.AddToolBar({200, {16, 16}, {kRun, kToggle}, Strip(1, {16, 16})}), nullptr);
}

TEST(Commands, ToolbarToggleAndStatusPrompts)
{
    Shell s;
    s.frame.CreateStatusBar(QStringLiteral("Готово"));
    s.frame.show();
    QAction* bars = s.frame.Commands().FindAction(ID_VIEW_TOOLBAR);
    // UpdateAll refreshes the states at once, so this test need not wait for the event loop to go
    // idle.
    s.frame.Commands().UpdateAll();
    EXPECT_TRUE(bars->isChecked());
    bars->trigger();
    s.frame.Commands().UpdateAll();
    // The command toggles the bar's own hidden state, and the check mark follows it at the next
    // update.
    EXPECT_TRUE(s.bar->isHidden());
    EXPECT_FALSE(bars->isChecked());
    bars->trigger();
    EXPECT_FALSE(s.bar->isHidden());

    QStatusBar* status = s.frame.statusBar();
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Готово"));
    // Highlighted in a menu, on the menu bar and on the toolbar, a command shows its
    // prompt; when the highlight leaves, the idle message returns.
    QMenu* work = nullptr;
    QAction* exitOnBar = nullptr;
    for (QAction* a : s.frame.menuBar()->actions()) {
        if (a->menu() != nullptr && a->text() == QStringLiteral("Работа"))
            work = a->menu();
        // The exit item sits directly on the bar and has no menu, so it is found by its command id
        // instead of its text.
        if (a->data().toInt() == ID_APP_EXIT)
            exitOnBar = a;
    }
    ASSERT_NE(work, nullptr);
    ASSERT_NE(exitOnBar, nullptr);
    // Activating the title opens its popup, which must be on screen before its items are
    // highlighted.
    s.frame.menuBar()->setActiveAction(work->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(work));
    work->setActiveAction(s.frame.Commands().FindAction(kRun));
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Запуск"));
    work->setActiveAction(s.frame.Commands().FindAction(kToggle));
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Переключить"));
    work->close();
    // Closing the popup is not relied on to clear the title; the highlight is taken off the bar
    // explicitly before the idle message is checked.
    s.frame.menuBar()->setActiveAction(nullptr);
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Готово"));

    s.frame.menuBar()->setActiveAction(exitOnBar);
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Выйти из программы"));
    s.frame.menuBar()->setActiveAction(nullptr);
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Готово"));

    QWidget* button = s.bar->widgetForAction(s.frame.Commands().FindAction(kRun));
    ASSERT_NE(button, nullptr);
    // The events are sent straight to the button, which imitates hovering without moving the real
    // pointer; delivery is immediate, so the message can be read right after.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Запуск"));
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Готово"));

    s.frame.AddStatusPane(59394, QStringLiteral("Кадр"));
    s.frame.AddStatusPane(59395, QStringLiteral("Объект"));
    // Setting one pane must leave its neighbour alone, and asking for an id that was never added
    // gives an empty string.
    s.frame.SetPaneText(59395, QStringLiteral("obj.obj"));
    EXPECT_EQ(s.frame.PaneText(59394), QStringLiteral("Кадр"));
    EXPECT_EQ(s.frame.PaneText(59395), QStringLiteral("obj.obj"));
    EXPECT_EQ(s.frame.PaneText(59396), QString());
}

TEST(Commands, AcceleratorsRunCommandsAndTheViewGetsCharacters)
{
    Shell s;
    // F6 leads to a command without a handler, so pressing it must leave both the log and the
    // view's characters untouched.
    s.frame.LoadAccelerators({{QKeySequence(Qt::Key_F5), kOnlyFrame}, {QKeySequence(Qt::Key_F6), kNobody}});
    s.frame.show();
    s.frame.activateWindow();
    // Qt fires window shortcuts only in the active window, so the keys must wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.frame));
    s.view->setFocus();
    QTest::keyClick(s.view, Qt::Key_F5);
    QTest::keyClick(s.view, Qt::Key_F6);
    EXPECT_EQ(s.frame.log, QStringList{QStringLiteral("frame only")});

    QTest::keyClick(s.view, Qt::Key_1);
    QTest::keyClick(s.view, Qt::Key_Backspace);
    QTest::keyClick(s.view, Qt::Key_Return);
    QTest::keyClick(s.view, Qt::Key_Escape);
    QTest::keyClick(s.view, Qt::Key_Tab);
    // Editing keys arrive as control characters, and Tab reaches the view instead of moving the
    // focus. F5 and F6 left nothing here.
    EXPECT_EQ(s.view->chars, QStringLiteral("1\b\r\x1b\t"));
}

TEST(Commands, AltAndF10GiveTheMenuBarTheKeyboard)
{
    // The style has to be in place before the frame is built and the keys are sent.
    InstallMenuStyle();
    for (const bool f10 : {false, true}) {
        Shell s;
        platform::test::Activate(s.frame);
        // Over "&Вид" to "Работа", open it, and choose its first command.
        platform::test::ChooseFirstItem(s.frame, f10, 2);
        // The menu path ends in the same routing as a direct call: the view answers kRun before
        // the frame.
        EXPECT_EQ(s.view->log, QStringList{QStringLiteral("view run")}) << "F10: " << f10;
        // No key reached the view's character handler on the way.
        EXPECT_TRUE(s.view->chars.isEmpty());
    }
}

namespace {

// Pixels of the title's box in the menu bar's picture that have the highlight colour.
int HighlightedPixels(QMenuBar& bar, QAction* title)
{
    const QImage picture = bar.grab().toImage();
    const QRect box = bar.actionGeometry(title);
    const QRgb highlight = bar.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int count = 0;
    // The box is in widget coordinates, while the picture may be larger on a scaled screen. At
    // twice the scale, x = 10 reads picture column 20. One sample is taken per widget position, so
    // the count can be compared with the area of the box.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += picture.pixel(x * picture.width() / bar.width(), y * picture.height() / bar.height()) == highlight
                         ? 1
                         : 0;
    return count;
}

}  // namespace

// Alt and F10 show where the keyboard is: the active title is drawn highlighted, the
// others stay as they were; Escape gives the bar back unchanged, and Return on the
// top-level exit command then exits.
TEST(Commands, TheMenuBarInKeyboardModeShowsItsActiveTitle)
{
    InstallMenuStyle();
    for (const bool f10 : {false, true}) {
        SCOPED_TRACE(f10 ? "F10" : "Alt");
        // Each pass needs a new Shell, because the last step closes the frame.
        Shell s;
        platform::test::Activate(s.frame);
        QMenuBar* bar = s.frame.menuBar();
        QAction* exit = bar->actions().at(0);
        QAction* view = bar->actions().at(1);
        // Taken before any key is pressed, to compare with the bar after Escape.
        const QImage before = bar->grab().toImage();
        EXPECT_EQ(HighlightedPixels(*bar, exit), 0);

        platform::test::OpenMenuBar(f10);
        ASSERT_EQ(bar->activeAction(), exit);
        const QRect box = bar->actionGeometry(exit);
        // The title's text covers part of the background, so a third of the box is enough to count
        // as highlighted.
        EXPECT_GT(HighlightedPixels(*bar, exit), box.width() * box.height() / 3);
        EXPECT_EQ(HighlightedPixels(*bar, view), 0);
        platform::test::Key(Qt::Key_Right);
        EXPECT_EQ(HighlightedPixels(*bar, exit), 0);
        EXPECT_GT(HighlightedPixels(*bar, view), 0);

        platform::test::Key(Qt::Key_Escape);
        // The first Escape may leave a title active. The second is sent only in that case, so that
        // it does not go to the view.
        if (bar->activeAction() != nullptr)
            platform::test::Key(Qt::Key_Escape);
        EXPECT_EQ(bar->activeAction(), nullptr);
        // Comparing whole pictures catches any trace of keyboard mode, not just the highlight
        // colour.
        EXPECT_EQ(bar->grab().toImage(), before);

        // Opening the bar again starts at the first title, although the second was active before
        // Escape.
        platform::test::OpenMenuBar(f10);
        ASSERT_EQ(bar->activeAction(), exit);
        platform::test::Key(Qt::Key_Return);
        EXPECT_FALSE(s.frame.isVisible());
    }
}
