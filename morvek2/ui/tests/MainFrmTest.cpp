/*
 * Drives the program's main window without a user: each test builds a fixture, or the application
 * itself where the command line matters, runs commands by id and reads back action states, pane
 * texts and widgets. Answers to dialogs and file choosers are queued in the scripted modal before
 * the command that asks for them, and its log then tells what was asked. The pane texts follow
 * global status strings, so tests call Idle before reading a pane, and those that write the
 * strings by hand put the initial words back at the end.
 */
#include <QLabel>
#include <QTemporaryDir>
#include <QMenu>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QStatusBar>
#include <QToolTip>

#include "AboutDlg.h"
#include "MorvekAppFixture.h"
#include "morvek2/engine/StatusTexts.h"
#include "platform/FileNames.h"
#include "morvek2/engine/StepRun.h"
#include "platform/Dialog.h"
#include "support/MenuKeys.h"
#include "platform/Ids.h"
#include "platform/SvgArt.h"
#include "MorvekResources.h"
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

using namespace morvek2;
using namespace morvek2::test;
using namespace platform;

TEST(MainFrame, StartUpWindowMenuBarsAndCommandStates)
{
    MorvekAppFixture f;
    ASSERT_TRUE(f.started);
    EXPECT_EQ(f.Frame().windowTitle(), QStringLiteral("morvek2"));
    EXPECT_TRUE(f.Frame().isMaximized());
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Моделирование спец процессора - идентификатора"));

    // The whole menu is compared as one string, so a command that is added, dropped or moved to
    // another place fails here.
    EXPECT_EQ(MenuOutline(*f.Frame().menuBar()),
              QStringLiteral("Файл[32781,32778,32776,-,32798,-,32990,-,57665]|Вид[59392,59393,32800,32807]|"
                             "Алгоритм[32773,-,32771,32792,-,32794,32793,32795,-,32801,32797,32805,-,32803]|"
                             "Просмотр[32772,-,32779,-,32785,32786,32787,32788,-,32789,32790]|СБРОС|?[57667,-,57664]"));
    // Each button size is checked against the bar's icon size. The multi-object bar differs from
    // the other two: its icons are 16 by 15, not 16 by 16.
    const struct {
        int id;
        const char* outline;
        QSize button;
    } bars[] = {
        {AFX_IDW_TOOLBAR,
         "57665 | 32781 32778 32776 | 32772 | 32779 | 32785 32786 32787 32788 | 32790 32789 | 32774 57664",
         {16, 16}},
        {IDR_SINGLE_BAR, "32773 | 32771 32792 | 32793 32795 | 32794", {16, 16}},
        {IDR_MULTI_BAR, "32798 | 32797 32805 | 32801 | 32803", {16, 15}},
    };
    // Filled in the order of the table above. The null check in the loop ends the test before a
    // missing bar gets in, so the three positions can be compared afterwards without further
    // checks.
    std::vector<QToolBar*> order;
    for (const auto& b : bars) {
        QToolBar* bar = f.Frame().FindToolBar(b.id);
        ASSERT_NE(bar, nullptr) << b.id;
        EXPECT_EQ(ToolbarOutline(*bar), QString::fromUtf8(b.outline));
        EXPECT_EQ(bar->iconSize(), b.button);
        EXPECT_EQ(f.Frame().toolBarArea(bar), Qt::TopToolBarArea);
        order.push_back(bar);
    }
    // Side by side in their order.
    EXPECT_LT(order[0]->x(), order[1]->x());
    EXPECT_LT(order[1]->x(), order[2]->x());

    // Right after start.
    for (int id : {ID_LOAD_FRAME, ID_LOAD_OBJECT, ID_LOAD_MASK, ID_LOAD_OBJECTS, ID_RESET, ID_SINGLE_BAR, ID_MULTI_BAR,
                   ID_APP_ABOUT, ID_APP_EXIT, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_HELP_FINDER})
        EXPECT_TRUE(f.Enabled(id)) << id;
    // No matrix is loaded yet, so there is nothing to run, step through or show, and these
    // commands start out gray.
    for (int id : {ID_SEQUENTIAL, ID_PARALLEL, ID_STEP_MODE, ID_CHECKPOINTS, ID_NEXT_STEP, ID_STOP, ID_GENERATE,
                   ID_SOURCE_TABLE, ID_RECOGNIZED_TABLE, ID_MULTI_RUN, ID_SHOW_RESULT, ID_ELEMENT_VIEW, ID_SHOW_A,
                   ID_SHOW_B, ID_SHOW_C, ID_SHOW_BUFFER, ID_SHOW_OBJECT, ID_SHOW_MASK})
        EXPECT_FALSE(f.Enabled(id)) << id;
    EXPECT_FALSE(f.Checked(ID_STEP_MODE));

    // Prompts and tooltips from the string table.
    EXPECT_EQ(f.Action(ID_PARALLEL)->toolTip(), QStringLiteral("Параллельный алгоритм"));
    EXPECT_EQ(f.Action(ID_RESET)->statusTip(), QStringLiteral("Сброс свех переменных в начальное состояние"));
    EXPECT_EQ(f.Action(ID_RECOGNIZED_TABLE)->toolTip(), QStringLiteral("Распознанная тблица"));

    // The panes: the idle texts, enabled; the message pane reads "Готово".
    f.Idle();
    // The idle words keep their lower-case letters here, although the titles of loaded files are
    // shown in capitals.
    EXPECT_EQ(f.Frame().PaneText(ID_PANE_FRAME), QStringLiteral("Кадр"));
    EXPECT_EQ(f.Frame().PaneText(ID_PANE_OBJECT), QStringLiteral("Объект"));
    EXPECT_EQ(f.Frame().PaneText(ID_PANE_MASK), QStringLiteral("Маска"));
    EXPECT_EQ(f.Frame().statusBar()->currentMessage(), QStringLiteral("Готово"));
}

TEST(MainFrame, PanesFitTheirTexts)
{
    MorvekAppFixture f;
    // The label of a pane is found by its object name, which is "pane" followed by the pane's id.
    auto* pane = f.Frame().findChild<QLabel*>(QStringLiteral("pane%1").arg(ID_PANE_FRAME));
    ASSERT_NE(pane, nullptr);
    f.Idle();
    // Taken after Idle, with the short initial word in the pane. This is the width the pane must
    // come back to at the end.
    const int shortWidth = pane->width();
    // Writing the global stands in for loading a file. The text is in capitals already, because
    // the pane shows titles in upper case and is compared with this string unchanged.
    g_strFrameStatus = "A-VERY-LONG-NAME-OF-A-FRAME-FILE-INDEED.BIT (128X128)";
    f.Idle();
    EXPECT_EQ(pane->text(), QString::fromStdString(g_strFrameStatus));
    EXPECT_GT(pane->width(), shortWidth);
    // Growing is not enough: the label must hold the full text as measured in the window's font,
    // or its end would be cut off.
    EXPECT_GE(pane->width(), f.Frame().fontMetrics().horizontalAdvance(pane->text()));
    // The pane has to shrink again as well as grow, and the long name must not stay in the global
    // for later tests.
    g_strFrameStatus = kFrameStatusInitial;
    f.Idle();
    EXPECT_EQ(pane->width(), shortWidth);
}

TEST(MainFrame, PanesUpperCaseTheLoadedTitlesAndKeepTheInitialWords)
{
    MorvekAppFixture f;
    // Pairs of a status string and the text the pane must show. Upper-casing has to reach beyond
    // ASCII: "ё" becomes "Ё", the Greek final "ς" becomes "Σ", and the "x" between the sizes
    // becomes "X". The initial word is the exception and stays "Кадр" instead of turning into
    // "КАДР".
    const struct {
        const char* status;
        const char* shown;
    } cases[] = {
        {"scene.bit (20x30)", "SCENE.BIT (20X30)"},
        {"кадр_ёж.bit (2x3)", "КАДР_ЁЖ.BIT (2X3)"},
        {"Съёмка щит і ї ґ ў.bit (1x1)", "СЪЁМКА ЩИТ І Ї Ґ Ў.BIT (1X1)"},
        {"façade über ÿ œ ł.bit (1x1)", "FAÇADE ÜBER Ÿ Œ Ł.BIT (1X1)"},
        {"αβγ ς ώ.bit (1x1)", "ΑΒΓ Σ Ώ.BIT (1X1)"},
        {kFrameStatusInitial, "Кадр"},
    };
    for (const auto& c : cases) {
        g_strFrameStatus = c.status;
        f.Idle();
        EXPECT_EQ(f.Frame().PaneText(ID_PANE_FRAME), QString::fromUtf8(c.shown)) << c.status;
    }
    // Only the object's string changes now, so the object pane must follow it while the mask pane
    // keeps its initial word.
    g_strObjectStatus = "Звезда.obj (4x6)";
    f.Idle();
    EXPECT_EQ(f.Frame().PaneText(ID_PANE_OBJECT), QStringLiteral("ЗВЕЗДА.OBJ (4X6)"));
    EXPECT_EQ(f.Frame().PaneText(ID_PANE_MASK), QStringLiteral("Маска"));
    g_strFrameStatus = kFrameStatusInitial;
    g_strObjectStatus = kObjectStatusInitial;
}

TEST(MainFrame, AGrayedButtonStillShowsItsTooltipAndPrompt)
{
    MorvekAppFixture f;
    // The points used below are taken from the buttons' geometry, which the layout of a shown
    // window sets.
    f.Frame().show();
    f.Idle();
    const struct {
        int bar;
        int command;
        const char* prompt;
        const char* tooltip;
    } cases[] = {
        {IDR_SINGLE_BAR, ID_SEQUENTIAL, "Запуск последовательного алгоритма распознавания",
         "Последовательный алгоритм"},
        {IDR_MULTI_BAR, ID_MULTI_RUN, "Запуск параллельного алгоритма распознавания всех объектов",
         "Параллельный алгоритм (модифицированный)"},
        {AFX_IDW_TOOLBAR, ID_SHOW_MASK, "Просмотр маски объекта", "Маска объекта"},
    };
    for (const auto& c : cases) {
        QToolBar* bar = f.Frame().FindToolBar(c.bar);
        ASSERT_NE(bar, nullptr);
        // The case is about a disabled button, so it proves nothing if the command happens to be
        // enabled.
        ASSERT_FALSE(f.Action(c.command)->isEnabled()) << c.command;
        QWidget* button = bar->widgetForAction(f.Action(c.command));
        ASSERT_NE(button, nullptr);
        // The geometry of a button is relative to its bar, so this point can be used in events
        // sent to the bar without conversion.
        const QPoint at = button->geometry().center();
        // Sent to the bar and not to the disabled button, since it is the bar that has to find the
        // command under the pointer. The old position lies one pixel to the left, which makes this
        // a real move.
        QHoverEvent hover(QEvent::HoverMove, at, bar->mapToGlobal(at), at - QPoint(1, 0));
        QCoreApplication::sendEvent(bar, &hover);
        EXPECT_EQ(f.Frame().statusBar()->currentMessage(), QString::fromUtf8(c.prompt)) << c.command;
        QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
        QCoreApplication::sendEvent(bar, &help);
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.tooltip)) << c.command;
        // The pointer leaves to a point outside the bar, and the prompt must give way to the idle
        // message.
        QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), at);
        QCoreApplication::sendEvent(bar, &leave);
        EXPECT_EQ(f.Frame().statusBar()->currentMessage(), QStringLiteral("Готово")) << c.command;
        // A tooltip left open would let the next case read the text of this one.
        QToolTip::hideText();
    }

    // A grayed menu item is highlighted and prompts as well.
    QAction* algorithm = nullptr;
    // A top-level menu is looked up by its title here, while the entries inside are reached by
    // command id.
    for (QAction* a : f.Frame().menuBar()->actions())
        if (a->text() == QStringLiteral("Алгоритм"))
            algorithm = a;
    ASSERT_NE(algorithm, nullptr);
    ASSERT_FALSE(f.Action(ID_PARALLEL)->isEnabled());
    // Activating the title and then the entry highlights the entry without triggering it, which is
    // what a user does before clicking. The prompt has to follow the highlight even though the
    // entry is disabled.
    f.Frame().menuBar()->setActiveAction(algorithm);
    algorithm->menu()->setActiveAction(f.Action(ID_PARALLEL));
    EXPECT_EQ(algorithm->menu()->activeAction(), f.Action(ID_PARALLEL));
    EXPECT_EQ(f.Frame().statusBar()->currentMessage(), QStringLiteral("Запуск параллельного алгоритма распознавания"));
    // Activating the title can leave the menu popped up, so it is closed before the window is
    // destroyed.
    algorithm->menu()->close();
}

TEST(MainFrame, BarCommandsHideAndShowTheirBars)
{
    MorvekAppFixture f;
    // Qt reports a child as visible only while its window is visible too, so the checks on the
    // bars need a shown window.
    f.Frame().show();
    // The flag is a pointer to the frame's own member that mirrors whether the bar is shown. It is
    // null for the main toolbar, which is judged by its visibility and check mark alone.
    const struct {
        int command;
        int bar;
        int CMainFrame::*flag;
    } cases[] = {{ID_SINGLE_BAR, IDR_SINGLE_BAR, &CMainFrame::m_bShowSingleBar},
                 {ID_MULTI_BAR, IDR_MULTI_BAR, &CMainFrame::m_bShowMultiBar},
                 {ID_VIEW_TOOLBAR, AFX_IDW_TOOLBAR, nullptr}};
    for (const auto& c : cases) {
        QToolBar* bar = f.Frame().FindToolBar(c.bar);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(f.Checked(c.command)) << c.command;
        // The bars start out shown, so the first command hides and the second shows again.
        // Visibility, check mark and flag have to agree after both.
        for (bool shown : {false, true}) {
            ASSERT_TRUE(f.Exec(c.command));
            EXPECT_EQ(bar->isVisible(), shown) << c.command;
            EXPECT_EQ(f.Checked(c.command), shown) << c.command;
            if (c.flag != nullptr) {
                EXPECT_EQ(f.Frame().*c.flag, shown ? 1 : 0);
            }
        }
    }
    ASSERT_TRUE(f.Exec(ID_VIEW_STATUS_BAR));
    EXPECT_FALSE(f.Frame().statusBar()->isVisible());
    EXPECT_FALSE(f.Checked(ID_VIEW_STATUS_BAR));

    // No menu of the bars on a right click: it would hide a bar behind its flag's back.
    const std::unique_ptr<QMenu> barMenu(f.Frame().createPopupMenu());
    EXPECT_TRUE(barMenu == nullptr || barMenu->actions().isEmpty());
}

TEST(MainFrame, MenuBarFromTheKeyboard)
{
    MorvekAppFixture f;
    QToolBar* bar = f.Frame().FindToolBar(AFX_IDW_TOOLBAR);
    ASSERT_NE(bar, nullptr);
    // "Вид" opens at "Панель инструментов".
    platform::test::ToggleToolbarFromKeyboard(f.Frame(), *bar, 1);
}

TEST(MainFrame, ADisplayToggleIsTheOnlyOneChecked)
{
    MorvekAppFixture f;
    // The display commands are disabled until matrices are loaded, and Exec could not run them
    // before this.
    f.LoadCross();
    QToolBar* bar = f.Frame().FindToolBar(AFX_IDW_TOOLBAR);
    // Each choice must also take the check mark away from the one before it. Medium A comes last,
    // so its mark has to appear after others have been shown.
    for (int shown : {ID_SHOW_B, ID_SHOW_MASK, ID_SHOW_A}) {
        ASSERT_TRUE(f.Exec(shown));
        // Walks the display commands by number, which relies on their ids being consecutive from
        // ID_SHOW_A to ID_SHOW_MASK.
        for (int id = ID_SHOW_A; id <= ID_SHOW_MASK; ++id) {
            EXPECT_EQ(f.Checked(id), id == shown) << shown << " " << id;
            // The toolbar button is the same action as the menu item.
            EXPECT_TRUE(bar->actions().contains(f.Action(id)));
        }
    }
}

TEST(MainFrame, AboutBoxFromMenuAndToolbarClosesWithOk)
{
    MorvekAppFixture f;
    QString caption;
    int answered = 0;
    // Queues two answers, one for each opening below. They note the title and press OK, which lets
    // the modal dialog return.
    for (int round = 0; round < 2; ++round)
        f.modal.AnswerDialog([&](QDialog& d) {
            caption = d.windowTitle();
            ++answered;
            static_cast<Dialog&>(d).PressButton(IDOK);
        });
    // The menu item and the toolbar button are one action.
    ASSERT_TRUE(f.Exec(ID_APP_ABOUT));
    // The first opening went by the command id; this one triggers the action itself, as a click on
    // its button does.
    f.Action(ID_APP_ABOUT)->trigger();
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(caption, QStringLiteral("Спец процессор идентификатор"));
    EXPECT_EQ(f.modal.Log(), (QStringList{QStringLiteral("dialog 100"), QStringLiteral("dialog 100")}));

    // Enter presses the default OK; Escape closes as well.
    CAboutDlg about;
    about.InitDialog();
    QStringList texts;
    for (QLabel* l : about.findChildren<QLabel*>())
        texts << l->text();
    for (const char* text : {"Лабораторный практикум к курсу \"Параллельные системы\"",
                             "Создан на основе результатов лабораторной работы №3 по теме Операционные ТОВЕЛ - "
                             "\"Структуры распознавания\"",
                             "morvek2 Версия 2.0"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    auto* emblem = about.Item<QLabel>(IDC_EMBLEM);
    ASSERT_NE(emblem, nullptr);
    EXPECT_FALSE(emblem->pixmap().isNull());
    EXPECT_EQ(EmblemPicture().size(), QSize(464, 160));
    about.show();
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        about.setResult(-1);
        // The key of the previous round has hidden the box, so it is shown again before the next
        // key.
        about.show();
        QTest::keyClick(&about, static_cast<Qt::Key>(key));
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

TEST(MainFrame, CtrlOLoadsTheChosenFileAsTheFrame)
{
    // What "Загрузка матрицы" leaves, for comparison.
    QString loadedPane;
    {
        // This first application lives only in the inner block and is gone before the second one
        // is built. The text of the pane is all that is kept of it.
        MorvekAppFixture f;
        ASSERT_TRUE(f.Load(ID_LOAD_FRAME, "frame-40x60.bit"));
        f.Idle();
        loadedPane = f.Frame().PaneText(ID_PANE_FRAME);
    }
    MorvekAppFixture f;
    // The answer has to be queued first, because the command asks for the file while it runs.
    f.modal.AnswerOpenFile(ExampleFile("frame-40x60.bit"));
    ASSERT_TRUE(f.Exec(ID_FILE_OPEN));
    EXPECT_EQ(f.modal.Log(), QStringList{QStringLiteral("open file")});
    EXPECT_EQ(f.St().m_nFrameRows, 40);
    EXPECT_EQ(f.St().m_nFrameCols, 60);
    EXPECT_EQ(f.St().m_bFrameLoaded, 1);
    EXPECT_TRUE(f.Enabled(ID_SHOW_A));
    f.Idle();
    EXPECT_EQ(f.Frame().PaneText(ID_PANE_FRAME), loadedPane);
    // Guards the comparison above: two panes that both still read the initial word would be equal
    // as well.
    EXPECT_NE(loadedPane, QStringLiteral("Кадр"));

    // A stepping run holds the state: the document step only.
    f.Load(ID_LOAD_OBJECT, "cross.obj");
    f.Load(ID_LOAD_MASK, "cross.msk");
    SetCheckpointMask(f.St(), 1u);
    // The run stays open from here until ID_STOP below, so the next file is opened in the middle
    // of it.
    ASSERT_TRUE(f.Exec(ID_STEP_MODE));
    f.modal.AnswerOpenFile(ExampleFile("ring.obj"));
    ASSERT_TRUE(f.Exec(ID_FILE_OPEN));
    // The file was chosen, but the running steps must keep their data: the frame still has its 40
    // rows.
    EXPECT_EQ(f.St().m_nFrameRows, 40);
    // Ends the run before the fixture takes the application down.
    f.Exec(ID_STOP);
}

TEST(MainFrame, AFileOnTheCommandLineOpensAsTheDocumentOrGivesItsMessageOverTheWindow)
{
    const struct {
        QString argument;
        bool loaded;
    } cases[] = {
        {ExampleFile("cross.obj"), true},
        {QStringLiteral(LABS_SOURCE_DIR "/examples/no-such-file.bit"), false},
    };
    for (const auto& c : cases) {
        // Declared before the application, so the modal is in place when InitInstance puts up a
        // message, and it is destroyed after the application.
        ScriptedModal modal;
        CMorvekApp app;
        // True is expected in both cases: a file that cannot be opened costs a message, not the
        // start of the program.
        EXPECT_TRUE(app.InitInstance({c.argument})) << c.argument.toStdString();
        EXPECT_TRUE(app.MainFrame()->isVisible());
        // The status string is global, and the first case has changed it. The second case expects
        // the initial word again, so a new application has to begin with it.
        EXPECT_EQ(g_strFrameStatus != kFrameStatusInitial, c.loaded);
        // Opened as the document and loaded as the frame; the object stays empty.
        EXPECT_EQ(app.View()->Processor().Controls().m_nObjRows, 0);
        if (c.loaded)
            EXPECT_TRUE(modal.MessageTexts().isEmpty());
        else
            EXPECT_EQ(modal.MessageTexts(),
                      QStringList{QStringLiteral("Не удается открыть документ %1.").arg(c.argument)});
    }
}

#ifndef _WIN32
// A name that is not UTF-8 (an older system's Windows-1251 "кадр.bit") opens from
// the command line and from Ctrl+O, as the system has it.
TEST(MainFrame, AFileNamedInBytesThatAreNoUtf8Opens)
{
    // The clock's count makes the directory name differ from that of an earlier run.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("morvek2_names_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir);
    // On these systems native() is a plain string of the very bytes given, so the name reaches the
    // disk without any conversion.
    const std::string bytes = (dir / "\xEA\xE0\xE4\xF0.bit").native();
    // Two rows of three digits, hence the 2 by 3 expected below. The unnamed stream is closed at
    // the end of this statement, so the file is complete before the program reads it.
    std::ofstream(bytes, std::ios::binary) << "101\n010\n";
    char program[] = "morvek2";
    std::string argument = bytes;
    char* argv[] = {program, argument.data()};
    // Element 0 is the program's name. The file name is now a QString, and it must still lead back
    // to the same bytes when the file is opened.
    const QString name = SystemArguments(2, argv).at(1);
    {
        ScriptedModal modal;
        CMorvekApp app;
        ASSERT_TRUE(app.InitInstance({name}));
        EXPECT_TRUE(modal.MessageTexts().isEmpty()) << modal.MessageTexts().join(u'|').toStdString();
        EXPECT_EQ(app.View()->Processor().Controls().m_nFrameRows, 2);
        EXPECT_EQ(app.View()->Processor().Controls().m_nFrameCols, 3);
    }
    {
        // One that is not there is named readably in the message.
        ScriptedModal modal;
        CMorvekApp app;
        // This name has three bytes that are not UTF-8, so the message must show exactly three
        // marks in front of ".bit".
        ASSERT_TRUE(app.InitInstance({FileNameFromSystem("\xEA\xE0\xE4.bit")}));
        EXPECT_EQ(modal.MessageTexts(),
                  QStringList{QStringLiteral("Не удается открыть документ %1.")
                                  .arg(QString(QChar::ReplacementCharacter).repeated(3) + QStringLiteral(".bit"))});
    }
    // The same name now comes as the answer of the file chooser instead of an argument.
    MorvekAppFixture f;
    f.modal.AnswerOpenFile(name);
    ASSERT_TRUE(f.Exec(ID_FILE_OPEN));
    EXPECT_TRUE(f.modal.MessageTexts().isEmpty());
    EXPECT_EQ(f.St().m_nFrameCols, 3);
    f.Idle();
    // Each byte that is no UTF-8 shows as a mark, not as the "?" of a lost name.
    EXPECT_EQ(f.Frame().PaneText(ID_PANE_FRAME),
              QString(QChar::ReplacementCharacter).repeated(4) + QStringLiteral(".BIT (2X3)"));
    std::filesystem::remove_all(dir);
}
#endif

TEST(MainFrame, EveryToolbarButtonHasItsOwnPicture)
{
    MorvekAppFixture f;  // the resources of the pictures come with the program
    std::vector<QImage> pictures;
    for (const ToolbarTemplate& bar : {MainToolbar(), SingleObjectToolbar(), MultiObjectToolbar()}) {
        const QSize size = bar.buttonSize;
        // Gaps between buttons have no picture, so only the other entries count: three buttons and
        // one gap need three drawings.
        const auto images = static_cast<size_t>(
            std::count_if(bar.buttons.begin(), bar.buttons.end(), [](int id) { return id != kToolbarGap; }));
        // The loop below indexes the drawings up to this count, so a mismatch has to end the test
        // here.
        ASSERT_EQ(bar.art.size(), images) << bar.id;
        for (size_t i = 0; i < images; ++i) {
            EXPECT_FALSE(RenderSvg(bar.art[i], size * 2).isNull()) << bar.art[i].toStdString();
            // The strip holds the pictures side by side, one button width apart: with a width of
            // 16 the third one starts at x = 32.
            const QImage picture = bar.strip.copy(static_cast<int>(i) * size.width(), 0, size.width(), size.height());
            // Counts the pixels that are not fully transparent. A picture that is blank, or nearly
            // so, stays at or below the 20 required.
            int painted = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    painted += qAlpha(picture.pixel(x, y)) != 0 ? 1 : 0;
            EXPECT_GT(painted, 20) << bar.art[i].toStdString();
            // The list is kept across the three bars, so a picture is also compared with those of
            // the bars before.
            for (const QImage& other : pictures)
                EXPECT_NE(picture, other) << bar.art[i].toStdString();
            pictures.push_back(picture);
        }
    }
}

TEST(MainFrame, SavePictureWritesTheCanvasAsPng)
{
    MorvekAppFixture f;
    f.LoadCross();
    ASSERT_TRUE(f.Exec(ID_SHOW_A));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("view.png"));
    f.modal.AnswerSaveFile(path);
    ASSERT_TRUE(f.Exec(ID_FILE_SAVE_PICTURE));
    // The name offered in the dialog does not depend on the path that the scripted answer then
    // picks.
    EXPECT_EQ(f.modal.FileRequests().back().initialName, QStringLiteral("morvek2.png"));
    const QImage saved(path, "PNG");
    ASSERT_FALSE(saved.isNull());
    const QImage& canvas = f.View().Canvases().m_canvas.Image();
    // Images of different formats do not compare equal in Qt, and a PNG may be read back in
    // another format than the canvas uses. Both sides are therefore brought to RGB32 first.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), canvas.convertToFormat(QImage::Format_RGB32));
    // The frame's digits are in it, not only the background.
    int other = 0;
    // The values start at (10, 10), so the pixel at (1, 1) is background, and this corner holds
    // the first digits.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            other += saved.pixel(x, y) != saved.pixel(1, 1);
    EXPECT_GT(other, 20);
    EXPECT_EQ(f.Action(ID_FILE_SAVE_PICTURE)->statusTip(), QStringLiteral("Сохранить изображение вида в файл PNG"));
}
