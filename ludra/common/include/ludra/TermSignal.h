#pragma once

class QCoreApplication;

namespace ludra {

// The laboratory program ends its demonstration with SIGTERM (then SIGKILL when it
// lingers). The handler only writes a byte into a pipe; the event loop reads it
// and quits, so the program ends through its normal path with exit status 0.
//
// Call InstallTermHandler first thing in main, before Qt starts: a signal that
// arrives before the loop runs waits in the pipe. QuitOnTerm then connects the pipe
// to the application once it exists. On Windows both do nothing: the program asks with
// WM_CLOSE to the window, and closing the last window ends the demonstration.
void InstallTermHandler();
void QuitOnTerm(QCoreApplication& app);

}  // namespace ludra
