#pragma once
// The shell, help, saved picture, introduction and about box checks every laboratory
// program passes, as one parameterised test: each program's tests instantiate it with
// the program's descriptor and what its tables give.
#include "labshell/Dialogs.h"
#include "labshell/LabApp.h"
#include "labshell/LabProgram.h"
#include "platform/Modal.h"
#include "platform/ScriptedModal.h"
#include "support/HelpCheck.h"
#include "support/LabHelp.h"
#include "support/SavedPicture.h"
#include "support/ShellOutline.h"
#include "support/StartedLab.h"

#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace labshell::test {

// A static text of a dialog and where it stands, in dialog units.
struct PlacedText {
    const char* text;
    QRect du;
};

struct LabShellCase {
    const char* name;
    std::function<labshell::LabProgram()> program;
    const char* windowTitle;
    const char* applicationTitle;
    bool maximizeBox;
    const char* menus;
    const char* toolbar;
    QSize iconSize;
    std::vector<std::pair<int, const char*>> tips;
    int f1;       // the command of F1
    int shiftF1;  // the command of Shift+F1, 0 for none
    QStringList helpHeadings;
    QList<QKeySequence> helpKeys;
    const char* helpTitle;
    const char* viewClass;  // the class of its view, as Qt names it
    // What the view shows before "Сохранить изображение..."; empty: the view as started.
    std::function<void(StartedLab&)> drawBeforeSaving;
    QSize introSize;  // the introduction (resource 130), in dialog units
    std::vector<PlacedText> introTexts;
    QSize aboutSize;  // the about box (resource 100), in dialog units
    QStringList aboutTexts;
    const char* demoGuide;       // the demonstration's guide, carried beside the program's
    const char* demoGuideTitle;  // what that page shows
};

inline void PrintTo(const LabShellCase& c, std::ostream* os) { *os << c.name; }

class LabShell : public ::testing::TestWithParam<LabShellCase> {};

TEST_P(LabShell, MainWindowMenusToolbarAndKeys)
{
    const LabShellCase& c = GetParam();
    platform::ScriptedModal modal;
    labshell::PrepareApplication(c.program());
    labshell::CLabApp app(c.program());
    ASSERT_TRUE(app.InitInstance());
    labshell::CMainFrame& frame = *app.MainFrame();
    ASSERT_NE(app.View(), nullptr);
    EXPECT_TRUE(app.View()->inherits(c.viewClass)) << app.View()->metaObject()->className();
    EXPECT_EQ(frame.windowTitle(), QString::fromUtf8(c.windowTitle));
    EXPECT_EQ(platform::ApplicationTitle(), QString::fromUtf8(c.applicationTitle));
    // Shown maximised, with or without a maximise box.
    EXPECT_TRUE(frame.isMaximized());
    EXPECT_EQ(static_cast<bool>(frame.windowFlags() & Qt::WindowMaximizeButtonHint), c.maximizeBox);

    EXPECT_EQ(labshell::test::MenuOutline(*frame.menuBar()), QString::fromUtf8(c.menus));
    QToolBar* bar = frame.FindToolBar(platform::AFX_IDW_TOOLBAR);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(labshell::test::ToolbarOutline(*bar), QString::fromUtf8(c.toolbar));
    EXPECT_EQ(bar->iconSize(), c.iconSize);
    for (const auto& tip : c.tips)
        EXPECT_EQ(frame.Commands().Action(tip.first)->toolTip(), QString::fromUtf8(tip.second)) << tip.first;

    EXPECT_EQ(labshell::test::KeyCommand(frame, QKeySequence(Qt::Key_F1)), c.f1);
    EXPECT_EQ(labshell::test::KeyCommand(frame, QKeySequence(Qt::SHIFT | Qt::Key_F1)), c.shiftF1);
}

TEST_P(LabShell, ReferenceAndItsKeysOpenTheGuide)
{
    const LabShellCase& c = GetParam();
    EXPECT_EQ(LabHelpProblems(c.program(), c.helpKeys, c.helpHeadings, QString::fromUtf8(c.helpTitle)), "");
}

// The program's guide links to the demonstration's, which the program carries beside it.
TEST_P(LabShell, GuideLinksToTheDemonstrationsGuide)
{
    const LabShellCase& c = GetParam();
    EXPECT_EQ(platform::test::GuideLinkProblems(c.program().helpPage, QString::fromUtf8(c.demoGuide),
                                                QString::fromUtf8(c.demoGuideTitle)),
              "");
}

// F1's command opens the guide itself: no message goes through the modal door.
TEST_P(LabShell, HelpCommandGoesPastTheModalDoor)
{
    StartedLab lab(GetParam().program());
    ASSERT_TRUE(lab.started);
    EXPECT_TRUE(lab.Frame().Commands().Execute(GetParam().f1));
    EXPECT_TRUE(lab.modal.Log().isEmpty());
}

TEST_P(LabShell, MenuBarFromTheKeyboard) { ExpectToolbarToggledFromTheKeyboard(GetParam().program()); }

TEST_P(LabShell, SavePictureWritesTheViewsScreenAsPng)
{
    const LabShellCase& c = GetParam();
    StartedLab lab(c.program());
    ASSERT_TRUE(lab.started);
    if (c.drawBeforeSaving)
        c.drawBeforeSaving(lab);
    ExpectSavedPictureIsTheScreen(lab.app, lab.modal, QSize(1024, 768));
}

TEST_P(LabShell, IntroductionAndAboutBoxes)
{
    const LabShellCase& c = GetParam();
    const labshell::LabProgram program = c.program();
    labshell::CIntroDialog intro(program.intro);
    EXPECT_EQ(intro.size(), Du(intro, QRect(QPoint(0, 0), c.introSize)).size());
    for (const PlacedText& t : c.introTexts) {
        QLabel* l = LabelWithText(intro, QString::fromUtf8(t.text));
        ASSERT_NE(l, nullptr) << t.text;
        EXPECT_EQ(l->geometry(), Du(intro, t.du)) << t.text;
    }
    labshell::CAboutBox about(program.about);
    EXPECT_EQ(about.size(), Du(about, QRect(QPoint(0, 0), c.aboutSize)).size());
    for (const QString& text : c.aboutTexts)
        EXPECT_NE(LabelWithText(about, text), nullptr) << text.toStdString();
}

}  // namespace labshell::test
