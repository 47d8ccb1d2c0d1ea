#include "ludra/TermSignal.h"

namespace ludra {

// Windows has no SIGTERM: the laboratory program asks with WM_CLOSE to the window,
// which Qt turns into a close event, and the last window closed ends the program.
void InstallTermHandler() {}
void QuitOnTerm(QCoreApplication&) {}

}  // namespace ludra
