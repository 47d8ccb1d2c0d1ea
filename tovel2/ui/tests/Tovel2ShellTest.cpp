/*
 * Starts the lab program inside the test and checks the parts around the view: the main window,
 * menus, toolbar, keys, the introduction and about boxes, the demonstration command and picture
 * saving. Commands are executed by id through the frame, as a menu or toolbar would do it. A
 * scripted modal stands in for the user wherever boxes or dialogs could open, and it is created
 * before the application so that it is in place from the start.
 */
#include "Tovel2App.h"
#include "Tovel2Resources.h"
#include "Tovel2TestSupport.h"
#include "Tovel2View.h"
#include "labshell/Dialogs.h"
#include "labshell/LabApp.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "support/SavedPicture.h"
#include "support/StartedLab.h"
#include "support/ShellOutline.h"
#include "support/StandIn.h"
#include <QPushButton>
#include <gtest/gtest.h>

using namespace platform;
using namespace shelltest;
using namespace tovel2;
using standin::StandInFolder;

TEST(Tovel2Shell, MainWindowMenusToolbarAndKeys)
{
    ScriptedModal modal;
    labshell::PrepareApplication(Tovel2Program());
    labshell::CLabApp app(Tovel2Program());
    ASSERT_TRUE(app.InitInstance());
    labshell::CMainFrame& frame = *app.MainFrame();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Параллельные системы. Лабораторная работа №2"));
    EXPECT_TRUE(frame.isMaximized());
    EXPECT_TRUE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("tovel2"));

    // In the outline a bar separates the top-level entries, square brackets hold a submenu, and a
    // lone hyphen is a separator line.
    EXPECT_EQ(MenuOutline(*frame.menuBar()),
              QStringLiteral(
                  "Выход|&Вид[&Кнопки,-,Сохранить изображение...]|Демонстрация|Тест|Помощь[Справка,-,О программе...]"));
    QToolBar* bar = frame.FindToolBar(AFX_IDW_TOOLBAR);
    ASSERT_NE(bar, nullptr);
    // The bars are separators: exit stands alone, the demonstration and test buttons form a group,
    // and about comes last.
    EXPECT_EQ(ToolbarOutline(*bar), QStringLiteral("57665 | 32771 32772 | 57664"));
    EXPECT_EQ(bar->iconSize(), QSize(16, 16));
    const struct {
        int id;
        const char* tip;
    } tips[] = {{32771, "Демонстрация"}, {32772, "Тестирование"}, {57665, "Выход"}, {57664, "О программе..."}};
    for (const auto& t : tips)
        EXPECT_EQ(frame.Commands().Action(t.id)->toolTip(), QString::fromUtf8(t.tip)) << t.id;

    EXPECT_EQ(KeyCommand(frame, QKeySequence(Qt::Key_F1)), ID_HELP);
    // A result of 0 means that no command is bound to the key, so F1 with Shift must not open the
    // help.
    EXPECT_EQ(KeyCommand(frame, QKeySequence(Qt::SHIFT | Qt::Key_F1)), 0);
    EXPECT_TRUE(frame.Commands().Execute(ID_HELP));
    // Opening the help must go through no modal box or dialog; one would have left an entry in the
    // log.
    EXPECT_TRUE(modal.Log().isEmpty());
}

TEST(Tovel2Shell, DemonstrationIsIgnoredDuringKeyboardEntry)
{
    ScriptedModal modal;
    StandInFolder standIn({QStringLiteral("Ludra2")});
    labshell::CLabApp app(Tovel2Program());
    ASSERT_TRUE(app.InitInstance());
    auto& view = static_cast<CTovel2View&>(*app.View());
    // The flag is set by hand, because only its effect on the command matters here and no matrix
    // has to be typed.
    view.m_bEntryMode = 1;
    app.MainFrame()->Commands().Execute(tovel2::ID_DEMONSTRATION);
    EXPECT_FALSE(app.Demo().m_processInfo.Started());
    view.m_bEntryMode = 0;
    app.MainFrame()->Commands().Execute(tovel2::ID_DEMONSTRATION);
    // The started process runs on its own, so the test waits for its sign of life instead of
    // checking at once. This second half shows that the flag alone held the command back before.
    EXPECT_TRUE(standIn.WaitForStarts(1));
}

TEST(Tovel2Shell, IntroductionAndAboutBoxes)
{
    labshell::CIntroDialog intro(tovel2::IntroTemplate());
    // Du turns dialog units into pixels for the given dialog, so the expected rectangles follow
    // the font in use.
    EXPECT_EQ(intro.size(), Du(intro, {0, 0, 410, 234}).size());
    EXPECT_EQ(intro.Item(IDOK)->geometry(), Du(intro, {160, 204, 89, 12}));
    const struct {
        const char* text;
        QRect du;
    } texts[] = {
        {"Лабораторная работа №2", {159, 7, 89, 9}},
        {"\"Задача минимального покрытия\"", {144, 18, 120, 9}},
        {"Рекомендуется начать работу с просмотра демонстрационной модели матрицы (7 х 5) элементов.",
         {7, 132, 396, 11}},
        {"ВНИМАНИЕ !!!\nХотя в программе и имеется небольшая справка по теме работы,\nСОВЕТУЕМ РАЗБИРАТЬСЯ ПО "
         "МЕТОДИЧКЕ",
         {7, 148, 396, 28}},
    };
    for (const auto& t : texts) {
        QLabel* l = LabelWithText(intro, QString::fromUtf8(t.text));
        ASSERT_NE(l, nullptr) << t.text;
        EXPECT_EQ(l->geometry(), Du(intro, t.du)) << t.text;
    }
    // The advice is the last line of the warning text. It must be part of that one label and not a
    // label of its own.
    for (QLabel* l : intro.findChildren<QLabel*>())
        EXPECT_FALSE(l->text().startsWith(QStringLiteral("СОВЕТ")));

    labshell::CAboutBox about(tovel2::AboutTemplate());
    EXPECT_EQ(about.size(), Du(about, {0, 0, 333, 126}).size());
    QLabel* work = LabelWithText(about, QStringLiteral("Лабораторная работа №2\nПоиск минимального покрытия"));
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->geometry(), Du(about, {180, 34, 146, 22}));
    EXPECT_TRUE(work->alignment() & Qt::AlignHCenter);
}

TEST(Tovel2Shell, MenuBarFromTheKeyboard) { labtest::ExpectToolbarToggledFromTheKeyboard(Tovel2Program()); }

TEST(Tovel2Shell, SavePictureWritesTheViewsScreenAsPng)
{
    labtest::StartedLab lab(Tovel2Program());
    ASSERT_TRUE(lab.started);
    // A finished run puts digits, brackets and cover marks on the screen, so the saved picture is
    // compared with real content and not with an empty background.
    tovel2_test::RunTest(lab.modal, *qobject_cast<CTovel2View*>(lab.app.View()), 4, 6, false, tovel2_test::kCorrect);
    ExpectSavedPictureIsTheScreen(lab.app, lab.modal, QSize(1024, 768));
}
