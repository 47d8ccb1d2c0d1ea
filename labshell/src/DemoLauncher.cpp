/*
 * Starts an external demonstration program when its command arrives. OnDemonstration applies the
 * guard chosen at construction and then calls Launch, which keeps the process in m_processInfo;
 * the refusing rule and the destructor later ask that object whether it still runs.
 */
#include "labshell/DemoLauncher.h"
#include "platform/Modal.h"
#include "platform/Sound.h"

namespace labshell {

CDemoLauncher::CDemoLauncher(QString program, int commandId, DemoGuard guard, bool terminateAtExit,
                             std::function<bool()> inKeyboardEntry)
    : m_program(std::move(program)), m_guard(guard), m_bTerminateAtExit(terminateAtExit),
      m_inKeyboardEntry(std::move(inKeyboardEntry))
{
    OnCommandId(commandId, [this] { OnDemonstration(); });
}

CDemoLauncher::~CDemoLauncher()
{
    // Within this class only the refusing rule sets m_bDemoStarted, so under the other rules
    // nothing is ended here.
    if (m_bTerminateAtExit && m_bDemoStarted == 1 && m_processInfo.IsRunning())
        m_processInfo.Terminate();
}

void CDemoLauncher::Launch()
{
    // A program that cannot be started gives no message; the next request tries again.
    m_processInfo.Start(m_program);
}

void CDemoLauncher::OnDemonstration()
{
    switch (m_guard) {
    case DemoGuard::None: Launch(); return;
    case DemoGuard::KeyboardEntry:
        // With no callback given, the command launches as if no entry were going on.
        if (m_inKeyboardEntry && m_inKeyboardEntry())
            return;
        Launch();
        return;
    case DemoGuard::RefuseWhileRunning:
        // The first request skips the exit code, as no process has been started yet.
        if (m_bDemoStarted == 0) {
            Launch();
            m_bDemoStarted = 1;
            return;
        }
        if (m_processInfo.ExitCode() == platform::Process::kStillActive) {
            platform::DefaultBeep();
            platform::Modal::MessageBox(QStringLiteral(" Демонстрация уже запущена ."), QStringLiteral("Внимание"),
                                        platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
            return;
        }
        Launch();
        return;
    }
}

}  // namespace labshell
