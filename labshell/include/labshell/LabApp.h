#pragma once
#include "labshell/DemoLauncher.h"
#include "labshell/LabProgram.h"
#include "labshell/MainFrm.h"
#include "platform/CommandLine.h"
#include "platform/Commands.h"
#include <functional>
#include <memory>

namespace labshell {

// The application of a laboratory program: one frame, one view, the about box and the
// demonstration launcher. It stores nothing and saves nothing.
class CLabApp : public platform::CommandTarget {
public:
    explicit CLabApp(LabProgram program);
    ~CLabApp() override;
    CLabApp(const CLabApp&) = delete;
    CLabApp& operator=(const CLabApp&) = delete;

    // Start-up up to the introduction: frame, view, maximised main window, caption.
    // False when the frame could not be created (the program then ends).
    bool InitInstance();
    // The last start-up step: the introduction dialog, modal, once.
    void ShowIntroduction();

    void OnAppAbout();

    const LabProgram& Program() const { return m_program; }
    CMainFrame* MainFrame() const { return m_frame.get(); }
    platform::View* View() const { return m_view; }
    CDemoLauncher& Demo() { return m_demo; }

private:
    LabProgram m_program;
    CDemoLauncher m_demo;  // declared before the frame: it outlives the view
    std::unique_ptr<CMainFrame> m_frame;
    platform::View* m_view = nullptr;
};

// Answers --help and --version, sets up the process (fonts, icon, title, Qt's
// translations) and runs the program to its end. The program is made once the
// application exists, since its pictures are drawn.
int RunLabProgram(int argc, char** argv, const platform::ProgramIdentity& identity,
                  const std::function<LabProgram()>& makeProgram);

// Set-up shared by the program and the tests: font substitutes, application title
// and the program's icon.
void PrepareApplication(const LabProgram& program);

}  // namespace labshell
