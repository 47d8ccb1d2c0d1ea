#pragma once
// The whole program in a test: application, frame, view and document, with the scripted
// modal door answering its dialogs. Commands go by id, as the menu gives them.
#include <QCoreApplication>
#include <QMenuBar>
#include <QToolBar>
#include <QTest>
#include <gtest/gtest.h>

#include "MainFrm.h"
#include "MorvekApp.h"
#include "MorvekResources.h"
#include "MorvekView.h"
#include "platform/ScriptedModal.h"
#include "support/BarOutline.h"

namespace morvek2::test {

inline QString ExampleFile(const char* name)
{
    return QStringLiteral(LABS_SOURCE_DIR "/examples/") + QString::fromUtf8(name);
}

struct MorvekAppFixture {
    platform::ScriptedModal modal;
    CMorvekApp app;
    bool started = false;

    MorvekAppFixture()
    {
        PrepareMorvekApplication();
        started = app.InitInstance();
    }

    CMainFrame& Frame() { return *app.MainFrame(); }
    CMorvekView& View() { return *app.View(); }
    ProcessorControls St() { return app.View()->Processor().Controls(); }
    const ProcessorState& Observed() { return app.View()->Processor().State(); }

    // The idle update, then the command as a click gives it; false when it was disabled.
    bool Exec(int id)
    {
        Idle();
        return Frame().Commands().Execute(id);
    }
    void Idle()
    {
        Frame().Commands().UpdateAll();
        Frame().UpdatePanes();
    }
    QAction* Action(int id) { return Frame().Commands().Action(id); }
    bool Enabled(int id)
    {
        Idle();
        return Action(id)->isEnabled();
    }
    bool Checked(int id)
    {
        Idle();
        return Action(id)->isChecked();
    }

    // An open command answered with a file of examples/ (or a path with a folder).
    bool Load(int id, const char* name)
    {
        const QString file = QString::fromUtf8(name);
        modal.AnswerOpenFile(file.contains(QLatin1Char('/')) ? file : ExampleFile(name));
        return Exec(id);
    }
    void LoadCross()
    {
        Load(ID_LOAD_FRAME, "frame-40x60.bit");
        Load(ID_LOAD_OBJECT, "cross.obj");
        Load(ID_LOAD_MASK, "cross.msk");
    }
};

// "Файл[32775,...]|СБРОС|...": the menus with their items' command ids.
inline QString MenuOutline(const QMenuBar& bar) { return platform::test::MenuOutline(bar, platform::test::Items::Ids); }
using platform::test::ToolbarOutline;

}  // namespace morvek2::test
