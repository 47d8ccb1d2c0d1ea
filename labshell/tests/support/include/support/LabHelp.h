#pragma once
// The help check of a laboratory program.
#include "platform/Ids.h"
#include "support/HelpCheck.h"
#include "support/StartedLab.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <string>

namespace labshell::test {

// Starts the program and opens its guide by "Справка" and then by each key, and checks it every time
// (platform::test::HelpOpeningProblems): the problems seen, one a line; empty when every way
// opened the sound guide with this caption and nothing went through the modal door (the
// guide is modeless).
inline std::string LabHelpProblems(labshell::LabProgram program, const QList<QKeySequence>& keys,
                                   const QStringList& headings, const QString& title)
{
    StartedLab lab(std::move(program));
    if (!lab.started)
        return "the program did not start";
    labshell::CMainFrame& frame = lab.Frame();
    std::string problems = platform::test::HelpOpeningProblems(
        frame, [&] { return frame.Commands().Execute(platform::ID_HELP_FINDER); }, keys, headings, title);
    if (!lab.modal.Log().isEmpty())
        problems += "through the modal door: " + lab.modal.Log().join(QStringLiteral(" | ")).toStdString() + "\n";
    return problems;
}

}  // namespace labshell::test
