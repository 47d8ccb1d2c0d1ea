#pragma once
#include "labshell/LabProgram.h"

namespace tovel3 {

// The whole of tovel3: the shell's resources with the program's view.
labshell::LabProgram Tovel3Program();

// The mailbox between the coordinates dialog and the view's timer. Posting and
// taking happen on the window's thread, in different messages, so no lock.
extern int g_nCurrentIndex;
extern int g_bCurrentPending;
extern int g_bClearPending;
extern int g_bSelectAllPending;

// A request of a kind already pending is merged with it; the later index wins.
void PostRequests(int index, int clear, int selectAll);
void TakeRequests(int& currentTaken, int& index, int& clearTaken, int& selectAllTaken);

}  // namespace tovel3
