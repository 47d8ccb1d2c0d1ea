#pragma once
// The help check of a laboratory program, started as the user starts it.
#include "labshell/LabApp.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "support/HelpCheck.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <string>

namespace labtest {

// Opens the program's guide by "Справка" and then by each key, and checks it every time
// (helpcheck::HelpOpeningProblems): the problems seen, one a line; empty when every way
// opened the sound guide with this caption and nothing went through the modal door (the
// guide is modeless).
inline std::string LabHelpProblems(labshell::LabProgram program, const QList<QKeySequence>& keys,
                                   const QStringList& headings, const QString& title)
{
    platform::ScriptedModal modal;
    labshell::CLabApp app(std::move(program));
    if (!app.InitInstance())
        return "the program did not start";
    labshell::CMainFrame& frame = *app.MainFrame();
    std::string problems = helpcheck::HelpOpeningProblems(
        frame, [&] { return frame.Commands().Execute(platform::ID_HELP_FINDER); }, keys, headings, title);
    if (!modal.Log().isEmpty())
        problems += "through the modal door: " + modal.Log().join(QStringLiteral(" | ")).toStdString() + "\n";
    return problems;
}

}  // namespace labtest
