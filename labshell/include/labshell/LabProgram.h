#pragma once
#include "platform/Resources.h"
#include "platform/View.h"
#include <QString>
#include <functional>

namespace labshell {

// What a laboratory program asks of its demonstration command.
enum class DemoGuard {
    None,                // launches every time
    KeyboardEntry,       // ignored while the view takes keyboard entry
    RefuseWhileRunning,  // refuses while the last demonstration still runs
};

// Everything that makes one laboratory program out of the shared shell.
struct LabProgram {
    int labNumber = 0;
    QString title;      // application title (string 57344): the caption of plain message boxes
    QString docString;  // document-type string (string 128)
    QString caption;    // the main window's caption

    QString demoProgram;  // started by bare name
    int demoCommand = 0;
    DemoGuard demoGuard = DemoGuard::None;
    bool terminateDemoAtExit = false;

    // The program's guide in its Qt resources (":/help/..."), opened by "Справка" and F1,
    // and the help window's caption. No page: the help commands do nothing.
    QString helpPage;
    QString helpTitle;

    // 800 x 700 at (0, 0) without sizing border or maximise box (still shown maximised).
    bool fixedPlacement = false;

    platform::MenuTemplate menu;
    platform::ToolbarTemplate toolbar;
    platform::StringTable strings;
    platform::AcceleratorTable accelerators;
    platform::DialogTemplate intro;  // resource 130
    platform::DialogTemplate about;  // resource 100

    std::function<platform::View*()> makeView;
    // Whether the view is in keyboard entry (for DemoGuard::KeyboardEntry).
    std::function<bool(platform::View&)> inKeyboardEntry;
};

}  // namespace labshell
