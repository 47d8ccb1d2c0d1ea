#pragma once
#include "labshell/LabProgram.h"
#include "platform/Commands.h"
#include "platform/Process.h"
#include <functional>

namespace labshell {

// The demonstration command: starts the laboratory work's demonstration program by its
// bare name (found next to the program, then on the search path, never in the current
// folder) under the program's rule, and ends it at exit when the rule says so.
class CDemoLauncher : public platform::CommandTarget {
public:
    CDemoLauncher(QString program, int commandId, DemoGuard guard, bool terminateAtExit,
                  std::function<bool()> inKeyboardEntry = {});
    ~CDemoLauncher() override;
    CDemoLauncher(const CDemoLauncher&) = delete;
    CDemoLauncher& operator=(const CDemoLauncher&) = delete;

    void OnDemonstration();

    platform::Process m_processInfo;  // the last demonstration started
    int m_bDemoStarted = 0;           // set by the first launch request (refusing rule only)

private:
    void Launch();

    QString m_program;
    DemoGuard m_guard;
    bool m_bTerminateAtExit;
    std::function<bool()> m_inKeyboardEntry;
};

}  // namespace labshell
