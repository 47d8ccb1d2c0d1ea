#pragma once
// The shell and help checks every laboratory program passes, as one parameterised
// test: each program's tests instantiate it with the program's descriptor and what
// its tables give.
#include "labshell/LabApp.h"
#include "labshell/LabProgram.h"
#include "platform/Modal.h"
#include "platform/ScriptedModal.h"
#include "support/LabHelp.h"
#include "support/ShellOutline.h"

#include <QKeySequence>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace labshell::test {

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

}  // namespace labshell::test
