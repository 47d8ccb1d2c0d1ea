#pragma once
#include <QStringList>
#include <memory>

#include "platform/Commands.h"

namespace morvek2 {

class CMainFrame;
class CMorvekDoc;
class CMorvekView;

// The application: one document, one main frame, one view; the about box. It stores
// no settings and saves nothing.
class CMorvekApp : public platform::CommandTarget {
public:
    CMorvekApp();
    ~CMorvekApp() override;
    CMorvekApp(const CMorvekApp&) = delete;
    CMorvekApp& operator=(const CMorvekApp&) = delete;

    // Frame, view and document, then the command line (a file named there is opened as
    // the document and loaded as the frame), then the maximised main window. False
    // ends the program.
    bool InitInstance(const QStringList& arguments = {});

    void OnAppAbout();

    CMainFrame* MainFrame() const { return m_frame.get(); }
    CMorvekView* View() const { return m_view; }
    CMorvekDoc* Document() const { return m_doc.get(); }

private:
    std::unique_ptr<CMainFrame> m_frame;
    CMorvekView* m_view = nullptr;  // owned by the frame
    std::unique_ptr<CMorvekDoc> m_doc;
};

// Set-up shared by the program and the tests: font substitutes, the application title
// every plain message box shows, and the icon.
void PrepareMorvekApplication();

// Runs the program to its end; the exit code.
int RunMorvekProgram(int argc, char** argv);

}  // namespace morvek2
