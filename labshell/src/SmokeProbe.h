#pragma once

namespace labshell {

class CLabApp;

// For the smoke tests of the real programs, which run them offscreen where nobody can
// click: with LABS_SMOKE_TEST set, the program reports its main window and introduction
// dialog on standard output, presses OK on the dialog and then gives the exit command,
// the same ways a user would. Without the variable nothing happens.
void InstallSmokeProbe(CLabApp& app);

}  // namespace labshell
