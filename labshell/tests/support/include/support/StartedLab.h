#pragma once
// A laboratory program started in a test the way its main() starts it.
#include "labshell/LabApp.h"
#include "labshell/MainFrm.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "support/MenuKeys.h"

#include <QToolBar>
#include <gtest/gtest.h>
#include <utility>

namespace labshell::test {

// The application prepared and the main window up, with the scripted modal door in
// place first; `started` says whether InitInstance succeeded.
struct StartedLab {
    explicit StartedLab(labshell::LabProgram program) : app(Prepared(std::move(program))), started(app.InitInstance())
    {
    }
    labshell::CMainFrame& Frame() { return *app.MainFrame(); }

    platform::ScriptedModal modal;
    labshell::CLabApp app;
    bool started;

private:
    static labshell::LabProgram Prepared(labshell::LabProgram program)
    {
        labshell::PrepareApplication(program);
        return program;
    }
};

// The first item of the menu right of the first one toggles the toolbar from the
// keyboard: Alt hides the bar, F10 shows it again.
inline void ExpectToolbarToggledFromTheKeyboard(labshell::LabProgram program)
{
    StartedLab lab(std::move(program));
    ASSERT_TRUE(lab.started);
    QToolBar* bar = lab.Frame().FindToolBar(platform::AFX_IDW_TOOLBAR);
    ASSERT_NE(bar, nullptr);
    platform::test::ToggleToolbarFromKeyboard(lab.Frame(), *bar, 1);
}

}  // namespace labshell::test
